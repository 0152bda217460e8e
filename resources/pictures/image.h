// Drawing primitives for the generated pictures.
// Pictures are drawn in a 32 x 32 design space; an image of another size
// (the 16 px icon) scales the same geometry.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace pic {

struct Rgb {
    float r = 0, g = 0, b = 0; // 0..255
};

Rgb Hex(std::uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, float t); // t = 0 gives a, t = 1 gives b
Rgb Lighter(Rgb c, float t); // towards white
Rgb Darker(Rgb c, float t); // towards black

struct Pixel {
    Rgb colour;
    bool opaque = false;
};

class Image {
public:
    Image(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y * width_ + x)]; }
    const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
    // Design units per pixel is 32 / width.
    float Scale() const { return static_cast<float>(width_) / 32.0f; }

private:
    int width_, height_;
    std::vector<Pixel> pixels_;
};

struct P {
    float x, y;
};

using Shape = std::function<bool(float x, float y)>;
using Paint = std::function<Rgb(float x, float y)>;

Shape Circle(P c, float r);
Shape Ellipse(P c, float rx, float ry);
Shape Rect(float x0, float y0, float x1, float y1);
Shape RoundRect(float x0, float y0, float x1, float y1, float r);
Shape Polygon(std::vector<P> points); // even-odd rule, so one list may hold several rings
Shape Segment(P a, P b, float halfWidth);
Shape Polyline(const std::vector<P>& points, float halfWidth);
Shape operator|(Shape a, Shape b);
Shape operator&(Shape a, Shape b);
Shape operator-(Shape a, Shape b);
Shape Rotated(Shape s, P centre, float degrees);

std::vector<P> Quadratic(P a, P control, P b, int steps); // includes both ends
std::vector<P> Cubic(P a, P c1, P c2, P b, int steps);
std::vector<P> Join(std::initializer_list<std::vector<P>> parts);

Paint Solid(Rgb c);
Paint Linear(Rgb from, Rgb to, P a, P b); // clamped gradient along a -> b
Paint Radial(Rgb centre, Rgb edge, P c, float r);
// Light from the top left: lighter towards (x0,y0), darker towards (x1,y1).
Paint Lit(Rgb base, float x0, float y0, float x1, float y1, float amount = 0.35f);
// Two flat tones split along a diagonal (x + y < sum is lit): for the 16-colour icon.
Paint Split(Rgb litTone, Rgb shadeTone, float sum);
// A ball lit from the top left with a soft highlight; the unlit side turns to `shadow`.
Paint Sphere(Rgb base, Rgb shadow, P c, float r);
Paint Sphere(Rgb base, P c, float r);

enum class Edge {
    soft, // blends with colours already drawn below (never with the transparent background)
    hard, // whole pixels only: for crisp details such as eyes and stripes
};

// Draws a shape. Where nothing is drawn yet a pixel becomes opaque only when at
// least half of it is covered, so the shape's rim never blends into the
// transparent background.
void Fill(Image& img, const Shape& shape, const Paint& paint, Edge edge = Edge::soft);
void Fill(Image& img, const Shape& shape, Rgb colour, Edge edge = Edge::soft);

// Darkens the opaque pixels that touch transparency: the set's dark outline.
void Outline(Image& img);
void OutlineWith(Image& img, Rgb ink);
// Colour an outline pixel gets over a given fill colour.
Rgb InkFor(Rgb c);

// Draws a detail with its own dark rim onto what is already drawn.
void DrawOutlined(Image& img, const Shape& shape, const Paint& paint);
void DrawOutlined(Image& img, const Shape& shape, Rgb colour);

// Copies the opaque pixels of src onto dst.
void Over(Image& dst, const Image& src);

// Hand-drawn pixels in image pixels (not design units); characters without a colour
// leave a pixel as it is.
void Stamp(Image& img, int x, int y, std::initializer_list<const char*> rows,
           const std::map<char, Rgb>& colours);

} // namespace pic
