// Things: the treasure map, books, dog, swordfish, bell, stone figure and the creature.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace pic {

namespace {

// A sheet edge that wanders a little, as torn paper does.
std::vector<P> WavyEdge(P from, P to, float amplitude, float waves)
{
    std::vector<P> out;
    // Seventeen points, with both ends included, since t runs from 0 to exactly 1.
    for (int i = 0; i <= 16; ++i) {
        const float t = i / 16.0f;
        // The shift is sideways only, so this suits edges that run up or down. A whole number of
        // half waves brings it back to about zero at the end: with 1.5 waves the sine's argument
        // ends at three times pi, and the edge meets `to`.
        const float off = amplitude * std::sin(t * waves * 6.2832f);
        out.push_back({from.x + (to.x - from.x) * t + off, from.y + (to.y - from.y) * t});
    }
    return out;
}

// Horizontal metal lit from the upper left: brightest a third of the way across.
Paint Metal(Rgb light, Rgb base, Rgb dark, float x0, float x1)
{
    // The paint is called after this function has returned, so it captures its colours and bounds
    // by value. x0 and x1 must differ because their distance is the divisor.
    return [=](float x, float y) {
        // The second term tilts the bands: every unit below y = 16 adds 0.008. With x0 = 4 and x1
        // = 28 the brightest line, t = 0.3, is at x = 11.2 for y = 16 and near 13.1 for y = 6.
        // Both branches give `light` at 0.3, so no seam shows, and the clamps hold the end colours
        // outside the range.
        const float t = (x - x0) / (x1 - x0) + (y - 16) * 0.008f;
        if (t < 0.3f)
            return Mix(base, light, std::clamp(t / 0.3f, 0.0f, 1.0f));
        return Mix(light, dark, std::clamp((t - 0.3f) / 0.7f, 0.0f, 1.0f));
    };
}

const Rgb kBlack = Hex(0x000000);

} // namespace

Image TreasureMap(int size)
{
    Image img(size, size);
    // The sheet spans y = 6 to 26, and the rolls, painted last, cover 3 to 8 and 24 to 29, which
    // hides its straight-cut ends. Its right edge is listed from bottom to top so that the joined
    // outline goes round without crossing itself.
    const Rgb paper = Hex(0xf2dca8), roll = Hex(0xdcb878);
    Fill(img,
         Polygon(Join(
             {WavyEdge({5, 6}, {5, 26}, 0.7f, 1.5f), WavyEdge({27, 26}, {27, 6}, 0.7f, 1.5f)})),
         Lit(paper, 5, 6, 27, 26, 0.25f));
    // An island with an inked coast, a wave or two, the dashed way and the red cross.
    Image land(size, size);
    // Each curve starts where the one before it ended, and the last returns to {7, 19}, so the
    // coast is closed.
    Fill(land,
         Polygon(Join({Cubic({7, 19}, {6, 12}, {12, 8}, {16, 11}, 8),
                       Cubic({16, 11}, {19, 8}, {27, 10}, {25, 17}, 8),
                       Cubic({25, 17}, {24, 23}, {17, 21}, {15, 23.5f}, 8),
                       Cubic({15, 23.5f}, {11, 25}, {8, 23}, {7, 19}, 8)})),
         Linear(Hex(0xd4cc88), Hex(0xb0a864), {8, 9}, {24, 24}));
    // The island has its own image until here so that the brown ink follows the coast and not the
    // sheet of paper.
    OutlineWith(land, Hex(0x8a6a3a));
    Over(img, land);
    const Rgb wave = Hex(0x9aa8a8);
    Fill(img, Rect(22, 21, 24, 22) | Rect(24, 20, 26, 21) | Rect(6, 9, 8, 10) | Rect(8, 8, 10, 9),
         wave, Edge::hard);
    const std::vector<P> way = Cubic({9, 20.5f}, {11, 14}, {14, 20}, {18.5f, 15}, 12);
    // Draws one step of the curve and skips two, which makes the dashes. Testing i + 1 against the
    // size keeps way[i + 1] in range, and would also hold for an empty list, where size() - 1
    // would wrap round.
    for (size_t i = 0; i + 1 < way.size(); i += 3)
        Fill(img, Segment(way[i], way[i + 1], 0.7f), Hex(0x6a3a1a), Edge::hard);
    // Painted after the path, whose end at {18.5, 15} lies under the cross's lower left arm.
    Fill(img,
         Segment({17.8f, 10.3f}, {22.7f, 15.2f}, 1.05f) |
             Segment({22.7f, 10.3f}, {17.8f, 15.2f}, 1.05f),
         Hex(0xe02818), Edge::hard);
    // Rolled ends at the top and bottom.
    DrawOutlined(img, RoundRect(3, 3, 29, 8, 2.4f),
                 Linear(Lighter(roll, 0.4f), Darker(roll, 0.35f), {0, 3.5f}, {0, 8}));
    DrawOutlined(img, RoundRect(3, 24, 29, 29, 2.4f),
                 Linear(Lighter(roll, 0.4f), Darker(roll, 0.35f), {0, 24.5f}, {0, 29}));
    Outline(img);
    return img;
}

Image OpenBook(int variant, int size)
{
    Image img(size, size);
    const Rgb covers[] = {Hex(0x3a6ec8), Hex(0x3c9a4a), Hex(0x8a3c9a)};
    // The same remainder picks the cover colour here and the page contents below, so the two stay
    // paired; variant 3 is variant 0 again.
    const Rgb cover = covers[variant % 3];
    const Rgb page = Hex(0xfffaec), pageShade = Hex(0xd8ceb4), ink = Hex(0x78706a);

    Fill(img, Polygon({{0.5f, 9}, {16, 11.5f}, {31.5f, 9}, {31.5f, 27}, {16, 30}, {0.5f, 27}}),
         Lit(cover, 1, 9, 31, 30, 0.3f));
    // The edges of the pages under the open spread.
    Fill(img, Polygon({{2, 7.5f}, {16, 10}, {30, 7.5f}, {30, 25}, {16, 28}, {2, 25}}), pageShade);
    // The upper edge runs from the outer corner to the fold and the lower edge back again; the
    // polygon supplies the straight sides between them. The right page mirrors these points about
    // x = 16.
    const auto left = Polygon(Join({Quadratic({2.5f, 5}, {10, 3}, {16, 7.5f}, 10),
                                    Quadratic({16, 25.5f}, {10, 21.5f}, {2.5f, 23}, 10)}));
    const auto right = Polygon(Join({Quadratic({16, 7.5f}, {22, 3}, {29.5f, 5}, 10),
                                     Quadratic({29.5f, 23}, {22, 21.5f}, {16, 25.5f}, 10)}));
    // The pages darken into the fold.
    Fill(img, left, Linear(page, Darker(pageShade, 0.05f), {10, 0}, {16, 0}));
    // This page runs from the darkest tone at the fold to plain pageShade at x = 23 and does not
    // reach the bright paper colour, so the light seems to fall on the left page.
    Fill(img, right, Linear(Darker(pageShade, 0.1f), pageShade, {16, 0}, {23, 0}));
    Fill(img, Segment({16, 8}, {16, 25}, 0.5f), Darker(pageShade, 0.35f), Edge::hard);

    // Lines of text, one pixel high.
    auto textLine = [&](float x0, float x1, int row) {
        // Whole-number rows keep the hard edges on pixel borders: one row of pixels at size 32,
        // two at 64.
        Fill(img, Rect(x0, static_cast<float>(row), x1, row + 1.0f), ink, Edge::hard);
    };
    switch (variant % 3) {
    case 0: // text on both pages
        // The rows start at 8, 11, 14, 17 and 20, and the last one stops four units short, like
        // the end of a paragraph.
        for (int i = 0; i < 5; ++i) {
            textLine(5, i == 4 ? 10 : 14, 8 + 3 * i);
            textLine(18, i == 4 ? 23 : 27, 8 + 3 * i);
        }
        break;
    case 1: { // a picture of a sun over a hill on the left, text on the right
        const auto frame = Rect(5, 8, 14, 17);
        Fill(img, frame, Hex(0x9ad0f0), Edge::hard);
        // The hill is the cap of an ellipse centred below the frame: it reaches from 14 to 22, and
        // the intersection keeps only the part down to 17.
        Fill(img, Ellipse({8.5f, 18}, 6, 4) & frame, Hex(0x5aa848), Edge::hard);
        Fill(img, Circle({11.2f, 11.4f}, 1.9f), Hex(0xf8c020), Edge::hard);
        textLine(5, 14, 19);
        for (int i = 0; i < 5; ++i)
            textLine(18, i == 4 ? 23 : 27, 8 + 3 * i);
        break;
    }
    default: // a star sign, a few lines and a ribbon marker
        // Ten points, alternating between tip and inner corner, go round a star that is symmetric
        // about x = 9.5.
        DrawOutlined(img,
                     Polygon({{9.5f, 6.5f},
                              {10.8f, 10.3f},
                              {14.6f, 10.5f},
                              {11.6f, 12.9f},
                              {12.6f, 16.6f},
                              {9.5f, 14.4f},
                              {6.4f, 16.6f},
                              {7.4f, 12.9f},
                              {4.4f, 10.5f},
                              {8.2f, 10.3f}}),
                     Linear(Hex(0xffe070), Hex(0xe09010), {6, 7}, {13, 16}));
        textLine(5, 14, 19);
        for (int i = 0; i < 5; ++i)
            textLine(18, i == 4 ? 23 : 27, 8 + 3 * i);
        // Painted over page and cover, so the ribbon hangs out at the bottom to y = 31.5; the
        // point at {20.5, 30} cuts the notch in its tail.
        Fill(img, Polygon({{19, 24}, {22, 23.2f}, {22, 31.5f}, {20.5f, 30}, {19, 31.5f}}),
             Hex(0xd83030), Edge::hard);
        break;
    }
    Outline(img);
    return img;
}

Image ClosedBook(int size)
{
    Image img(size, size);
    const Rgb red = Hex(0xc8282c), gold = Hex(0xf0c040);
    // Page block seen past the front cover's right and bottom edges, then the back cover.
    Fill(img, Polygon({{8, 6}, {28, 5}, {28, 29}, {9, 30}}), Darker(red, 0.35f));
    // The layers go from back to front, each ending further left: back cover at x = 28, pages at
    // 26.5, front cover at 24. That leaves 1.5 units of back cover and 2.5 of pages in view.
    Fill(img, Polygon({{8, 5}, {26.5f, 4}, {26.5f, 27.5f}, {8, 28.5f}}),
         Linear(Hex(0xfffaf0), Hex(0xd8ccb0), {8, 0}, {27, 0}));
    // The lines lie between x = 24.8 and 26.4, inside the strip of pages that the front cover
    // leaves free. Steps of 2.5 are exact in binary, so the float counter does not drift: it gives
    // eight lines, from 9 to 26.5.
    for (float y = 9; y < 27; y += 2.5f)
        Fill(img, Segment({24.8f, y}, {26.4f, y - 0.1f}, 0.3f), Hex(0xc8bca0), Edge::hard);
    const std::vector<P> coverPts{{4, 3}, {24, 2}, {24, 26}, {4, 27}};
    DrawOutlined(img, Polygon(coverPts), Lit(red, 4, 2, 24, 27, 0.25f));
    // Spine with raised bands, and a gold frame and plate on the cover.
    Fill(img, Polygon({{5, 3.5f}, {8, 3.3f}, {8, 26.3f}, {5, 26.5f}}), Darker(red, 0.3f));
    // The small tilt follows the cover, whose upper edge rises one unit over its width of 20.
    for (float y : {6.0f, 12.0f, 18.0f, 23.5f})
        Fill(img, Segment({5, y}, {8, y - 0.1f}, 0.55f), gold, Edge::hard);
    // The list repeats its first point because a polyline does not join its ends by itself.
    Fill(img, Polyline({{10, 5.5f}, {21.5f, 5}, {21.5f, 23.5f}, {10, 24}, {10, 5.5f}}, 0.45f), gold,
         Edge::hard);
    DrawOutlined(img, RoundRect(11.5f, 8, 20.5f, 14.5f, 1.2f),
                 Linear(Hex(0xfff0a0), Hex(0xc8901c), {12, 8}, {20, 14}));
    Fill(img, Rect(13, 10, 19, 11) | Rect(14, 12, 18, 13), Darker(red, 0.2f), Edge::hard);
    Outline(img);
    return img;
}

Image Dog(int size)
{
    Image img(size, size);
    const Rgb white = Hex(0xfafafa), shade = Hex(0xc8ccd8);
    // Every part passes its own box, so each runs from white to shade across itself; one gradient
    // for the whole dog would leave the small parts almost flat.
    auto fur = [&](float x0, float y0, float x1, float y1) {
        return Linear(white, shade, {x0, y0}, {x1, y1});
    };
    // The tail comes first so that the body covers its root at {23, 23.5}.
    DrawOutlined(img, Polyline(Cubic({23, 23.5f}, {29, 24}, {30.5f, 18}, {28, 13.5f}, 10), 1.6f),
                 fur(26, 14, 30, 24));
    // Haunch and chest are one shape, so no rim is drawn where they overlap. The legs below are
    // filled one by one for the opposite reason: their rims keep them apart.
    DrawOutlined(img, Ellipse({21, 22.5f}, 7, 6.5f) | Ellipse({16, 18}, 5.5f, 7),
                 fur(12, 12, 26, 29));
    DrawOutlined(img, Ellipse({23, 28}, 5, 2.2f), fur(18, 26, 28, 30));
    DrawOutlined(img, RoundRect(10.5f, 19, 14.5f, 30, 1.5f), fur(10, 19, 15, 30));
    DrawOutlined(img, RoundRect(14.5f, 20, 18.5f, 30, 1.5f), fur(14, 20, 19, 30));
    // Head with muzzle, then the drooping ear and the collar.
    DrawOutlined(img, Circle({12, 10}, 5.8f) | Ellipse({6, 12.2f}, 4.5f, 3.2f), fur(4, 5, 16, 16));
    Fill(img, Segment({9.5f, 16.2f}, {17, 15.5f}, 1.1f), Hex(0xd83030), Edge::hard);
    Fill(img, Circle({13.2f, 16.4f}, 0.9f), Hex(0xf0c040), Edge::hard);
    // The pivot {15.5, 6.5} is close to the ellipse's upper end at y = 6, so the ear swings from
    // its root instead of turning about its middle.
    DrawOutlined(img, Rotated(Ellipse({15.5f, 10.5f}, 2.5f, 4.5f), {15.5f, 6.5f}, 20),
                 Linear(Hex(0xd09868), Hex(0x9a6438), {13, 6}, {18, 15}));
    Fill(img, Rect(8, 8, 10, 10), Hex(0x202020), Edge::hard);
    // The nose reaches x = 1.0, half a unit beyond the muzzle, so it has to be there before the
    // final outline.
    Fill(img, Ellipse({2.4f, 11.2f}, 1.4f, 1.2f), Hex(0x202020), Edge::hard);
    Fill(img, Segment({3.5f, 14}, {7, 14.4f}, 0.4f), Hex(0x707480), Edge::hard);
    Outline(img);
    return img;
}

Image Swordfish(int size)
{
    Image img(size, size);
    const Rgb back = Hex(0x2c4c9c), belly = Hex(0xd8e4f0);
    // The gradient spans roughly the height of the body, which is about 11.2 to 21.6 at its
    // thickest, so the back stays blue and the belly turns pale.
    const Paint body = Linear(Lighter(back, 0.15f), belly, {0, 11.5f}, {0, 21});
    // Fins first so the body's rim separates them.
    const Paint fin = Linear(Hex(0x5a7cd0), Hex(0x1c3478), {12, 4}, {20, 26});
    // The fin's foot at y = 12.5 lies inside the body, which is painted later and hides it; the
    // tail's root at x = 23 is covered in the same way.
    DrawOutlined(img, Polygon({{10.5f, 12.5f}, {13.5f, 2.5f}, {16.5f, 3}, {19.5f, 12.5f}}), fin);
    DrawOutlined(
        img,
        Polygon(
            {{23, 16.2f}, {29.5f, 6}, {31.8f, 7}, {28.3f, 16.3f}, {31.8f, 25.5f}, {29.5f, 26.5f}}),
        fin);
    DrawOutlined(img, Polygon({{13, 19}, {19, 19.5f}, {14.5f, 25}}), Hex(0x4868b8));
    // The sword overlaps the head between x = 6.5 and 8 and is joined to it, so one rim encloses
    // both and none crosses the snout.
    DrawOutlined(img,
                 Polygon(Join({Cubic({6.5f, 16}, {10, 9.5f}, {19, 10}, {26, 15}, 10),
                               Cubic({26, 17.5f}, {19, 23}, {10, 23}, {6.5f, 17.5f}, 10)})) |
                     Polygon({{0.3f, 16.3f}, {8, 14.6f}, {8, 18}}),
                 body);
    Fill(img, Rect(9, 14, 11, 16), Hex(0x101830), Edge::hard);
    Fill(img, Segment({13, 14.5f}, {13.8f, 19}, 0.45f), Darker(back, 0.2f), Edge::hard);
    Outline(img);
    return img;
}

Image Bell(int size)
{
    Image img(size, size);
    const Rgb light = Hex(0xffeca0), base = Hex(0xe8a828), dark = Hex(0x8a500c);
    // Subtracting the inner circle leaves a real hole, so the background shows through the ring.
    DrawOutlined(img, Circle({16, 4.5f}, 2.6f) - Circle({16, 4.5f}, 1.1f),
                 Metal(light, base, dark, 13, 19));
    // Filled before the body, whose lip reaches y = 26.5 and hides the top of the clapper; only
    // the part down to 30.2 hangs out.
    DrawOutlined(img, Circle({16, 27.5f}, 2.7f), Sphere(Hex(0xe0a020), {16, 27.5f}, 2.7f));
    const auto body = Polygon(Join({Cubic({4, 24}, {8, 22}, {8, 18}, {8.5f, 13}, 10),
                                    Cubic({8.5f, 13}, {9, 5}, {23, 5}, {23.5f, 13}, 12),
                                    Cubic({23.5f, 13}, {24, 18}, {24, 22}, {28, 24}, 10)})) |
        RoundRect(3.5f, 22.5f, 28.5f, 26.5f, 2);
    DrawOutlined(img, body, Metal(light, base, dark, 4, 28));
    // The lip catches a band of light.
    Fill(img, Segment({6, 24.6f}, {26, 24.6f}, 0.5f), Mix(base, dark, 0.45f), Edge::hard);
    // This glint follows the brightest line of Metal, which leans the same way: about x = 12.4 at
    // y = 10 and 10.6 at y = 19. Changing the bounds given to Metal means moving it too.
    Fill(img, Segment({11.5f, 10}, {10.5f, 19}, 0.7f), Lighter(light, 0.5f));
    Outline(img);
    return img;
}

Image StoneFigure(int size)
{
    Image img(size, size);
    const Rgb stone = Hex(0x9c9890), deep = Hex(0x4c4844);
    // The plinth goes first so that the head, ending at y = 26, overlaps its top edge at 25 and
    // seems to stand on it.
    DrawOutlined(img, RoundRect(5, 25, 27, 31, 1), Lit(Darker(stone, 0.1f), 5, 25, 27, 31, 0.25f));
    // A long head with a heavy brow and a long nose.
    const auto head = Polygon(Join({Cubic({9, 26}, {8, 18}, {7, 8}, {10, 4}, 8),
                                    Cubic({10, 4}, {14, 1.5f}, {19, 1.5f}, {22, 4}, 8),
                                    Cubic({22, 4}, {25, 8}, {24, 18}, {23, 26}, 8)}));
    DrawOutlined(img, head, Lit(stone, 8, 3, 24, 26, 0.3f));
    // The brow must precede the eyes and nose: the sockets start at 10.8 and the nose at 10, both
    // within the brow's band from 9 to 12.5, and would otherwise be partly covered.
    Fill(img, RoundRect(9, 9, 23, 12.5f, 1.5f), Darker(stone, 0.3f));
    Fill(img, RoundRect(10, 10.8f, 14.5f, 13.5f, 1.2f) | RoundRect(17.5f, 10.8f, 22, 13.5f, 1.2f),
         deep, Edge::hard);
    Fill(img, Polygon({{14.6f, 10}, {17.4f, 10}, {18.8f, 19.5f}, {13.2f, 19.5f}}),
         Linear(Lighter(stone, 0.25f), Darker(stone, 0.15f), {13, 0}, {19, 0}));
    Fill(img, Segment({13.5f, 19.6f}, {18.5f, 19.6f}, 0.55f), Darker(stone, 0.45f), Edge::hard);
    Fill(img, Segment({12.5f, 22.5f}, {19.5f, 22.5f}, 0.55f), deep, Edge::hard);
    // Weathering: a crack and a few pits.
    Fill(img, Polyline({{20.5f, 4}, {19.5f, 6.5f}, {20.8f, 8}}, 0.35f), Darker(stone, 0.35f),
         Edge::hard);
    // The last two pits fall on the plinth, the others on the head.
    for (P p : std::vector<P>{{11, 17}, {21, 17.5f}, {10, 6.5f}, {20.5f, 24}, {9, 28}, {23, 29}})
        Fill(img, Rect(p.x, p.y, p.x + 1, p.y + 1), Darker(stone, 0.25f), Edge::hard);
    Outline(img);
    return img;
}

Image CreatureOnBlack(int size)
{
    Image img(size, size);
    Fill(img, Rect(0, 0, 32, 32), kBlack);
    // No dark rim here: it would vanish into the black; light from the top left shapes it.
    Image bug(size, size);
    const Rgb grey = Hex(0xa8a8b0);
    // One pass for each side: s mirrors every x about 16, so the first knee lies at 9 on the left
    // and 23 on the right. The gradient's end is mirrored too, which makes both sets of legs
    // darken outwards.
    for (int side : {-1, 1}) {
        const float s = static_cast<float>(side);
        const P knees[] = {{16 + s * 7, 5}, {16 + s * 9, 9}, {16 + s * 9, 15}, {16 + s * 7.5f, 19}};
        const P feet[] = {{16 + s * 9, 1}, {16 + s * 14, 6}, {16 + s * 14, 22}, {16 + s * 11, 28}};
        const P hips[] = {
            {16 + s * 1.5f, 11}, {16 + s * 2, 12}, {16 + s * 2, 13.5f}, {16 + s * 1.5f, 14.5f}};
        // The three tables are read with the same index, so each needs one entry per leg, in the
        // same order.
        for (int i = 0; i < 4; ++i)
            Fill(bug, Polyline({hips[i], knees[i], feet[i]}, 0.75f),
                 Linear(Hex(0xc8c8d0), Hex(0x707078), {16, 6}, {16 + s * 14, 26}));
    }
    // Filled after the legs to cover the hips, which all lie within two units of the middle. The
    // abdomen then starts at y = 15 and overlaps this circle, which ends at 16.3.
    Fill(bug, Circle({16, 12.5f}, 3.8f), Sphere(grey, {16, 12.5f}, 3.8f));
    Fill(bug, Ellipse({16, 21.5f}, 5.6f, 6.5f), Sphere(grey, {16, 21.5f}, 6.5f));
    Fill(bug,
         Segment({14, 18}, {18, 18}, 0.4f) | Segment({13.5f, 21}, {18.5f, 21}, 0.4f) |
             Segment({14, 24}, {18, 24}, 0.4f),
         Hex(0x6a6a74));
    Fill(bug, Circle({14.8f, 10.8f}, 0.7f) | Circle({17.2f, 10.8f}, 0.7f), Hex(0xe04040),
         Edge::hard);
    Over(img, bug);
    return img;
}

} // namespace pic
