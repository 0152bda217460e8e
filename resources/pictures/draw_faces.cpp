// Faces and signs: eye, smiling faces, light bulb and warning triangle.
#include "pictures.h"

namespace pic {

namespace {

// Builds each picture from simple shapes filled one after another on a transparent square, in
// 32-unit coordinates with y running downwards. What is filled later covers what came before, so
// backgrounds come first and ink marks late. Every function ends with an outline of the finished
// picture, which must stay last to take in all the parts. Apart from this ink colour nothing is
// shared between them, so they can be called in any order.
const Rgb kInk = Hex(0x2a1a14);

// A thick arc along a quadratic curve.
Shape Stroke(P a, P control, P b, float halfWidth)
{
    return Polyline(Quadratic(a, control, b, 12), halfWidth);
}

} // namespace

Image Eye(int size)
{
    Image img(size, size);
    const auto almond = Polygon(Join({Quadratic({1.5f, 16.5f}, {16, 1}, {30.5f, 16.5f}, 16),
                                      Quadratic({30.5f, 16.5f}, {16, 30}, {1.5f, 16.5f}, 16)}));
    Fill(img, almond, Radial(Hex(0xffffff), Hex(0xd8c8c8), {15, 14}, 14));
    // The iris is drawn apart because its outline works on pixels and cannot be cut with a shape
    // operation. The loop below then copies only pixels that also lie on the almond; there is
    // little slack, as the iris spans y = 9 to 23 and the almond 8.75 to 23.25 at the centre.
    Image iris(size, size);
    Fill(iris, Circle({16, 16}, 7), Radial(Hex(0x78c0f0), Hex(0x1c5cb0), {15, 15}, 7));
    Fill(iris, Circle({16, 16}, 3), Hex(0x101018), Edge::hard);
    Fill(iris, Circle({13.4f, 13.2f}, 1.5f), Hex(0xffffff), Edge::hard);
    Outline(iris);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (iris.At(x, y).opaque && img.At(x, y).opaque)
                img.At(x, y) = iris.At(x, y);
    // The upper lid is heavier than the lower, with three lashes.
    Fill(img, Stroke({1.5f, 16.5f}, {16, 1}, {30.5f, 16.5f}, 1.1f), kInk, Edge::hard);
    // Each lash starts 15% of the way from its tip towards the middle, so the outer two lean
    // outwards: the tip at x = 8 has its root at 9.2, the one at 24 at 22.8, and the middle one
    // stands upright.
    for (P tip : {P{8, 4.5f}, P{16, 2}, P{24, 4.5f}})
        Fill(img, Segment({tip.x + (16 - tip.x) * 0.15f, 8.5f}, tip, 0.7f), kInk, Edge::hard);
    Outline(img);
    return img;
}

Image SmilingFace(int variant, int size)
{
    Image img(size, size);
    // Both tables and the switch use the same remainder, so skin and expression stay paired;
    // variant 4 gives the same face as 1.
    const Rgb skins[] = {Hex(0xffd838), Hex(0xffac40), Hex(0xffd8b8)};
    const Rgb shadows[] = {Hex(0xf09818), Hex(0xe06818), Hex(0xd89878)};
    Fill(img, Circle({16, 16.5f}, 14),
         Sphere(skins[variant % 3], shadows[variant % 3], {16, 16.5f}, 14));
    const Rgb mouthInk = Hex(0x5a2810);
    switch (variant % 3) {
    case 0: // the plain smile
        Fill(img, Ellipse({11.5f, 12.5f}, 1.6f, 2.6f) | Ellipse({20.5f, 12.5f}, 1.6f, 2.6f), kInk,
             Edge::hard);
        // A control point below the ends bends the stroke down into a smile: ends at 18.5 and
        // control at 27 put its lowest point at 22.75. The closed eyes of the next case do the
        // opposite.
        Fill(img, Stroke({8, 18.5f}, {16, 27}, {24, 18.5f}, 1.1f), mouthInk, Edge::hard);
        break;
    case 1: // laughing: closed eyes and an open mouth with a tongue
        Fill(img,
             Stroke({8.5f, 14}, {11.5f, 8}, {14.5f, 14}, 0.9f) |
                 Stroke({17.5f, 14}, {20.5f, 8}, {23.5f, 14}, 0.9f),
             kInk, Edge::hard);
        Fill(img,
             Polygon(Join({{{8, 17.5f}, {24, 17.5f}},
                           Quadratic({24, 17.5f}, {24, 28}, {16, 27.5f}, 8),
                           Quadratic({16, 27.5f}, {8, 28}, {8, 17.5f}, 8)})),
             Hex(0x7a1818), Edge::hard);
        // The tongue would reach y = 27.7, below the mouth's floor at 27.5; the box cuts it off at
        // 27.
        Fill(img,
             Ellipse({16, 25.5f}, 4.2f, 2.2f) &
                 Polygon({{8, 17.5f}, {24, 17.5f}, {24, 27}, {8, 27}}),
             Hex(0xf06878), Edge::hard);
        Fill(img, Rect(9.5f, 18, 22.5f, 19.5f), Hex(0xffffff), Edge::hard);
        break;
    default: // a person: hair, rosy cheeks and a wink
        // Cutting the hair with the very circle of the head keeps it from sticking out past the
        // skin.
        Fill(img,
             Polygon(Join({Quadratic({2.5f, 15}, {2, 2}, {16, 2.5f}, 10),
                           Quadratic({16, 2.5f}, {30, 2}, {29.5f, 15}, 10),
                           {{27, 10}, {20, 8.5f}, {15, 6.5f}, {10, 9}, {5, 10}}})) &
                 Circle({16, 16.5f}, 14),
             Linear(Hex(0xa05a28), Hex(0x5a2c10), {8, 2}, {24, 12}), Edge::hard);
        Fill(img, Ellipse({9, 19}, 2.4f, 1.6f) | Ellipse({23, 19}, 2.4f, 1.6f), Hex(0xf4a0a0));
        Fill(img, Ellipse({11.5f, 14.5f}, 1.5f, 2.2f), kInk, Edge::hard);
        Fill(img, Stroke({18, 14.5f}, {20.5f, 12.5f}, {23, 14.5f}, 0.8f), kInk, Edge::hard);
        Fill(img, Stroke({10, 20.5f}, {16, 26.5f}, {22, 20.5f}, 1.0f), mouthInk, Edge::hard);
        break;
    }
    Outline(img);
    return img;
}

Image LightBulb(int size)
{
    Image img(size, size);
    const auto metal = Linear(Hex(0xe8e8ec), Hex(0x70727c), {11, 0}, {21, 0});
    // Painted from the bottom up: the screw base covers the top of the contact, and the glass,
    // reaching y = 21.5, covers the upper edge of the base at 21.
    DrawOutlined(img, RoundRect(13.5f, 27, 18.5f, 31, 1.2f), Hex(0x505058));
    DrawOutlined(img, RoundRect(11, 21, 21, 28, 1.2f), metal);
    for (float y : {23.5f, 26.0f})
        Fill(img, Segment({11.5f, y}, {20.5f, y - 0.8f}, 0.4f), Hex(0x60626c), Edge::hard);
    // Circle and tapering neck are joined into one shape, so a single rim runs round both with no
    // line between them.
    const auto glass =
        Circle({16, 11.5f}, 10) | Polygon({{8, 15}, {24, 15}, {20.5f, 21.5f}, {11.5f, 21.5f}});
    DrawOutlined(img, glass, Radial(Hex(0xfffff0), Hex(0xffc830), {13.5f, 9}, 13));
    // Filament on its two wires, and a glint on the glass.
    Fill(img,
         Polyline({{14, 21},
                   {14, 15},
                   {12.5f, 12},
                   {14.5f, 10.5f},
                   {16, 12.5f},
                   {17.5f, 10.5f},
                   {19.5f, 12},
                   {18, 15},
                   {18, 21}},
                  0.45f),
         Hex(0xc86010), Edge::hard);
    Fill(img, Stroke({7.5f, 12}, {7.5f, 5}, {13, 4}, 0.8f), Hex(0xffffff));
    Outline(img);
    return img;
}

Image WarningSign(int size)
{
    Image img(size, size);
    // A rounded triangle: the corner points widened by a round pen.
    auto rounded = [](std::vector<P> c, float r) {
        // The pen line must return to c[0], or one side would stay thin. It widens the triangle by
        // r all round: the outer sign, with its base at 26.5 and r = 2.5, reaches down to 29, the
        // yellow one to 26.2, leaving a dark border of 2.8 there.
        return Polygon(c) | Polyline({c[0], c[1], c[2], c[0]}, r);
    };
    Fill(img, rounded({{16, 4}, {28.5f, 26.5f}, {3.5f, 26.5f}}, 2.5f), Hex(0x201810));
    Fill(img, rounded({{16, 8}, {25.5f, 25}, {6.5f, 25}}, 1.2f),
         Linear(Hex(0xffe870), Hex(0xf0a810), {8, 6}, {24, 28}));
    Fill(img,
         Polygon({{14.3f, 11}, {17.7f, 11}, {16.9f, 19.5f}, {15.1f, 19.5f}}) |
             Circle({16, 22.6f}, 1.7f),
         kInk, Edge::hard);
    Outline(img);
    return img;
}

} // namespace pic
