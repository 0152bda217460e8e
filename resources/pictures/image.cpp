/*
 * Draws small pictures by asking functions about points: a Shape tells whether a point is inside,
 * a Paint gives its colour, and both work in the 32-unit design space. Shapes are built from
 * primitives and combined by operators that wrap other shapes. Fill is where they meet the pixels,
 * sampling the shape and writing colour and opacity. Outlining then reads that opacity to find the
 * rim, so it has to follow the fills it should enclose. Pixels are either opaque or transparent,
 * with no partial alpha.
 */
#include "image.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace pic {

namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float t)
{
    return std::clamp(t, 0.0f, 1.0f);
}

// Projects p onto the line and clamps t to the segment, so points beyond an end measure to that
// end and strokes get round caps. When a and b coincide, t stays 0 and the result is the distance
// to a.
float DistanceToSegment(P p, P a, P b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? Clamp01(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2) : 0.0f;
    const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace

Rgb Hex(std::uint32_t rgb)
{
    return {static_cast<float>((rgb >> 16) & 255), static_cast<float>((rgb >> 8) & 255),
            static_cast<float>(rgb & 255)};
}

// t is not clamped here; values outside 0..1 overshoot the two colours, so the gradients clamp
// before calling.
Rgb Mix(Rgb a, Rgb b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, float t)
{
    return Mix(c, {255, 255, 255}, t);
}
Rgb Darker(Rgb c, float t)
{
    return Mix(c, {0, 0, 0}, t);
}

// Pixels start transparent, which Fill and Outline depend on.
Image::Image(int width, int height)
    : width_(width)
    , height_(height)
    , pixels_(static_cast<size_t>(width * height))
{
}

Shape Circle(P c, float r)
{
    return [=](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; };
}

Shape Ellipse(P c, float rx, float ry)
{
    return [=](float x, float y) {
        const float u = (x - c.x) / rx, v = (y - c.y) / ry;
        return u * u + v * v <= 1.0f;
    };
}

// The right and bottom edges are excluded, so rectangles that share an edge never both claim a
// point.
Shape Rect(float x0, float y0, float x1, float y1)
{
    return [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Shape RoundRect(float x0, float y0, float x1, float y1, float r)
{
    return [=](float x, float y) {
        // The nearest point of the rectangle shrunk by r; only near a corner does it differ in
        // both axes, which rounds the corner. std::clamp needs its bounds in order, so r may be at
        // most half of either side: a height of 7 with r = 3.5 is the limit and gives round ends.
        const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return x >= x0 && x < x1 && y >= y0 && y < y1 &&
            (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}

Shape Polygon(std::vector<P> points)
{
    return [pts = std::move(points)](float x, float y) {
        bool in = false;
        // Each edge crossed to the right of the point flips the result; starting j at the last
        // point closes the ring. The two y tests differ only for edges that are not horizontal, so
        // the division never meets zero. An empty list skips the loop.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const P a = pts[i], b = pts[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
        return in;
    };
}

Shape Segment(P a, P b, float halfWidth)
{
    return [=](float x, float y) { return DistanceToSegment({x, y}, a, b) <= halfWidth; };
}

// Needs two points to draw anything. Round segment ends overlap at the joints and leave no
// notches.
Shape Polyline(const std::vector<P>& points, float halfWidth)
{
    return [points, halfWidth](float x, float y) {
        for (size_t i = 1; i < points.size(); ++i)
            if (DistanceToSegment({x, y}, points[i - 1], points[i]) <= halfWidth)
                return true;
        return false;
    };
}

Shape operator|(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) || b(x, y); };
}

Shape operator&(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && b(x, y); };
}

Shape operator-(Shape a, Shape b)
{
    return [a = std::move(a), b = std::move(b)](float x, float y) { return a(x, y) && !b(x, y); };
}

// Turns the sample point backwards instead of the shape, hence the negated angle. With y
// downwards, a positive angle turns the shape clockwise on screen.
Shape Rotated(Shape s, P centre, float degrees)
{
    const float c = std::cos(-degrees * kPi / 180), sn = std::sin(-degrees * kPi / 180);
    return [s = std::move(s), centre, c, sn](float x, float y) {
        const float dx = x - centre.x, dy = y - centre.y;
        return s(centre.x + dx * c - dy * sn, centre.y + dx * sn + dy * c);
    };
}

// Gives steps + 1 points, so 4 steps yield 5; steps must be at least 1, as t divides by it.
std::vector<P> Quadratic(P a, P control, P b, int steps)
{
    std::vector<P> out;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, u = 1 - t;
        out.push_back({u * u * a.x + 2 * u * t * control.x + t * t * b.x,
                       u * u * a.y + 2 * u * t * control.y + t * t * b.y});
    }
    return out;
}

std::vector<P> Cubic(P a, P c1, P c2, P b, int steps)
{
    std::vector<P> out;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps, u = 1 - t;
        // The weights sum to 1; halfway along they are 1/8, 3/8, 3/8 and 1/8.
        const float wa = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, wb = t * t * t;
        out.push_back({wa * a.x + w1 * c1.x + w2 * c2.x + wb * b.x,
                       wa * a.y + w1 * c1.y + w2 * c2.y + wb * b.y});
    }
    return out;
}

// Shared ends stay in twice. In a Polygon that adds an edge of no length, which never counts as a
// crossing.
std::vector<P> Join(std::initializer_list<std::vector<P>> parts)
{
    std::vector<P> out;
    for (const auto& piece : parts)
        out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

Paint Solid(Rgb c)
{
    return [c](float, float) { return c; };
}

// Projects the point onto a -> b, so colour is constant across that direction. From y = 4 to y =
// 20, a point at y = 12 gives 8 * 16 / 256 = 0.5. The two points must differ, or len2 is zero.
Paint Linear(Rgb from, Rgb to, P a, P b)
{
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    return [=](float x, float y) {
        return Mix(from, to, Clamp01(((x - a.x) * dx + (y - a.y) * dy) / len2));
    };
}

Paint Radial(Rgb centre, Rgb edge, P c, float r)
{
    return [=](float x, float y) {
        return Mix(centre, edge, Clamp01(std::hypot(x - c.x, y - c.y) / r));
    };
}

Paint Lit(Rgb base, float x0, float y0, float x1, float y1, float amount)
{
    return Linear(Lighter(base, amount), Darker(base, amount), {x0, y0}, {x1, y1});
}

Paint Split(Rgb litTone, Rgb shadeTone, float sum)
{
    return [=](float x, float y) { return x + y < sum ? litTone : shadeTone; };
}

Paint Sphere(Rgb base, P c, float r)
{
    return Sphere(base, Darker(base, 0.45f), c, r);
}

Paint Sphere(Rgb base, Rgb shadow, P c, float r)
{
    return [=](float x, float y) {
        // The surface normal of a unit ball at this point. Outside the circle the root's argument
        // would be negative, so it is held at 0.
        const float nx = (x - c.x) / r, ny = (y - c.y) / r;
        const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
        // Light from the upper left, towards the viewer.
        const float lx = -0.5f, ly = -0.6f, lz = 0.62f;
        const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
        // Full base colour is reached at a diffuse value of 0.8. The twelfth power below keeps the
        // highlight small: 0.9 still gives 0.28, but 0.5 almost nothing.
        Rgb col = Mix(shadow, base, std::min(1.0f, diffuse * 1.25f));
        const float glint = std::pow(std::max(0.0f, diffuse), 12.0f);
        return Lighter(col, glint * 0.8f);
    };
}

void Fill(Image& img, const Shape& shape, const Paint& paint, Edge edge)
{
    constexpr int kSamples = 4; // 4 x 4 samples per pixel
    const float s = img.Scale();
    for (int py = 0; py < img.Height(); ++py) {
        for (int px = 0; px < img.Width(); ++px) {
            int hits = 0;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i)
                    if (shape((px + (i + 0.5f) / kSamples) / s, (py + (j + 0.5f) / kSamples) / s))
                        ++hits;
            if (hits == 0)
                continue;
            const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
            Pixel& p = img.At(px, py);
            // Colour is taken once at the pixel centre; only the shape is sampled 16 times.
            const Rgb c = paint((px + 0.5f) / s, (py + 0.5f) / s);
            // With 7 of 16 samples hit, an empty pixel stays empty and a hard edge changes
            // nothing, while a soft edge over an opaque pixel mixes in 44 percent. From 8 hits on,
            // the first two cases take the full colour.
            if (!p.opaque || edge == Edge::hard) {
                if (coverage >= 0.5f)
                    p = {c, true};
            } else {
                p.colour = Mix(p.colour, c, coverage);
            }
        }
    }
}

void Fill(Image& img, const Shape& shape, Rgb colour, Edge edge)
{
    Fill(img, shape, Solid(colour), edge);
}

Rgb InkFor(Rgb c)
{
    return Mix(Hex(0x1c1418), c, 0.22f);
}

namespace {

// Pixels near transparency (or the image border) get ink, or their own colour
// darkened. The rim is one pixel wide at 32 px and grows with the picture.
void OutlineImpl(Image& img, const std::optional<Rgb>& ink)
{
    const Image src = img;
    // Scale rounded to whole pixels, at least one: 16 px gives 1 and 48 px gives 2.
    const int reach = std::max(1, static_cast<int>(img.Scale() + 0.5f));
    auto clear = [&](int x, int y) { return !src.Contains(x, y) || !src.At(x, y).opaque; };
    // Looks only along the row and column, so a pixel that touches transparency just at a corner
    // gets no ink.
    auto nearClear = [&](int x, int y) {
        for (int d = 1; d <= reach; ++d)
            if (clear(x - d, y) || clear(x + d, y) || clear(x, y - d) || clear(x, y + d))
                return true;
        return false;
    };
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (src.At(x, y).opaque && nearClear(x, y))
                img.At(x, y).colour = ink ? *ink : InkFor(src.At(x, y).colour);
}

} // namespace

void Outline(Image& img)
{
    OutlineImpl(img, std::nullopt);
}

void OutlineWith(Image& img, Rgb ink)
{
    OutlineImpl(img, ink);
}

void DrawOutlined(Image& img, const Shape& shape, const Paint& paint)
{
    // On an empty layer the shape's whole edge borders transparency and gets ink, even where it
    // will lie over opaque parts of img.
    Image layer(img.Width(), img.Height());
    Fill(layer, shape, paint);
    Outline(layer);
    Over(img, layer);
}

void DrawOutlined(Image& img, const Shape& shape, Rgb colour)
{
    DrawOutlined(img, shape, Solid(colour));
}

// src must be at least as large as dst, because the loop follows dst and At does not check bounds.
void Over(Image& dst, const Image& src)
{
    for (int y = 0; y < dst.Height(); ++y)
        for (int x = 0; x < dst.Width(); ++x)
            if (src.At(x, y).opaque)
                dst.At(x, y) = src.At(x, y);
}

void Stamp(Image& img, int x, int y, std::initializer_list<const char*> rows,
           const std::map<char, Rgb>& colours)
{
    int row = 0;
    for (const char* line : rows) {
        for (int col = 0; line[col] != '\0'; ++col) {
            const auto it = colours.find(line[col]);
            // Parts outside the image are clipped, so a stamp may hang over any edge. Hits replace
            // the pixel and make it opaque.
            if (it != colours.end() && img.Contains(x + col, y + row))
                img.At(x + col, y + row) = {it->second, true};
        }
        ++row;
    }
}

} // namespace pic
