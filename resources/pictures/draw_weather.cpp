// Weather and sky: lightning bolt, rain cloud, snowflake and sun.
#include <cmath>

#include "pictures.h"

namespace pic {

namespace {

constexpr float kDegree = 3.14159265f / 180;

// Design y grows downwards, so rising angles turn clockwise: 0 degrees points right, 90 down and
// 270 up.
P Polar(P c, float r, float degrees)
{
    return {c.x + r * std::cos(degrees * kDegree), c.y + r * std::sin(degrees * kDegree)};
}

} // namespace

Image Lightning(int size)
{
    Image img(size, size);
    Fill(img,
         Polygon(
             {{17.5f, 1}, {7.5f, 17.5f}, {14.5f, 17.5f}, {10, 31}, {25, 12}, {17.5f, 12}, {24, 1}}),
         Linear(Hex(0xfff6a0), Hex(0xf08a10), {10, 2}, {22, 28}));
    // A lit edge along the upper left strokes of the bolt.
    Fill(img, Segment({17.8f, 2.6f}, {10.2f, 15.8f}, 0.55f), Hex(0xfffce0));
    // Comes last because it recolours the opaque pixels at the edge; a soft fill drawn afterwards
    // could blend over the ink.
    Outline(img);
    return img;
}

Image RainCloud(int size)
{
    Image img(size, size);
    const Rgb drop = Hex(0x3c8ee8);
    // Drops go down before the cloud, which covers the tips of the outer two: they start at 24 -
    // 4.5 = 19.5, above the cloud's bottom at 21. The middle one starts at 22.
    for (P d : {P{9, 24}, P{16, 26.5f}, P{23, 24}}) {
        DrawOutlined(
            img,
            Circle({d.x, d.y + 1.5f}, 2.9f) |
                Polygon({{d.x - 2.75f, d.y + 0.7f}, {d.x, d.y - 4.5f}, {d.x + 2.75f, d.y + 0.7f}}),
            Linear(Hex(0xa8dcff), drop, {d.x - 2, d.y - 2}, {d.x + 2, d.y + 3}));
    }
    // One joined shape gets one rim; puffs outlined separately would show ink where they overlap.
    const auto cloud = Circle({9.5f, 14}, 5) | Circle({17, 10}, 6.8f) | Circle({24, 14.5f}, 4.6f) |
        RoundRect(4, 14, 29, 21, 3.5f);
    DrawOutlined(img, cloud, Linear(Hex(0xf4f8fc), Hex(0x8c98b0), {0, 4}, {0, 20}));
    Outline(img);
    return img;
}

Image Snowflake(int size)
{
    Image img(size, size);
    const P c{16, 16};
    Shape flake = Circle(c, 3);
    for (int k = 0; k < 6; ++k) {
        const float a = 90.0f + 60.0f * k;
        flake = flake | Segment(c, Polar(c, 14, a), 1.5f);
        const P fork = Polar(c, 8.5f, a);
        flake = flake | Segment(fork, Polar(fork, 4.5f, a + 50), 1.25f) |
            Segment(fork, Polar(fork, 4.5f, a - 50), 1.25f);
    }
    Fill(img, flake, Linear(Hex(0xffffff), Hex(0x8cc4f0), {4, 4}, {28, 28}));
    Outline(img);
    return img;
}

Image Sun(int size)
{
    Image img(size, size);
    // The base of a ray is a chord whose middle lies 9.5 * cos 19 = 8.98 from the centre, just
    // inside the disc's radius of 9, so no gap opens between ray and disc.
    for (int k = 0; k < 8; ++k) {
        const float a = 45.0f * k;
        Fill(img,
             Polygon({Polar({16, 16}, 9.5f, a - 19), Polar({16, 16}, 16, a),
                      Polar({16, 16}, 9.5f, a + 19)}),
             Linear(Hex(0xffd848), Hex(0xf07818), {4, 4}, {28, 28}));
    }
    Outline(img);
    DrawOutlined(img, Circle({16, 16}, 9), Sphere(Hex(0xffe040), Hex(0xf09010), {16, 16}, 9));
    Outline(img);
    return img;
}

} // namespace pic
