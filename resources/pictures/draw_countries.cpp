// Country outlines filled with their flags. The outlines are coarse longitude /
// latitude traces, enough for a recognisable silhouette at 32 px.
#include <algorithm>
#include <cmath>
#include <limits>

#include "pictures.h"

namespace pic {

namespace {

using Ring = std::vector<P>; // (longitude, latitude) in degrees

// Each ring lists its corners once, without repeating the first at the end; CountryFlag adds the
// closing point where it needs one. A land needs at least one ring, since CountryFlag starts its
// shape from rings.front().
struct Land {
    std::vector<Ring> rings; // the mainland first, then islands big enough to show
};

// The trace runs clockwise on a map: along the north coast, down the eastern border, west along
// the Alps and back up the Rhine side.
Land Germany()
{
    return {{{{7.0f, 53.5f},  {8.0f, 53.6f},  {8.6f, 53.9f},  {8.9f, 54.1f},  {8.6f, 54.9f},
              {9.4f, 54.8f},  {10.0f, 54.5f}, {10.9f, 54.1f}, {11.5f, 54.1f}, {12.3f, 54.3f},
              {13.1f, 54.6f}, {13.7f, 54.5f}, {14.2f, 53.9f}, {14.4f, 53.3f}, {14.6f, 52.6f},
              {14.7f, 52.0f}, {15.0f, 51.1f}, {14.3f, 50.9f}, {13.5f, 50.6f}, {12.3f, 50.3f},
              {12.1f, 50.0f}, {12.5f, 49.7f}, {13.0f, 49.3f}, {13.8f, 48.8f}, {13.4f, 48.5f},
              {13.0f, 48.2f}, {12.8f, 47.7f}, {13.0f, 47.5f}, {12.2f, 47.6f}, {11.2f, 47.4f},
              {10.4f, 47.3f}, {9.6f, 47.55f}, {8.6f, 47.6f},  {7.6f, 47.6f},  {7.6f, 48.2f},
              {8.2f, 49.0f},  {7.0f, 49.2f},  {6.4f, 49.5f},  {6.4f, 49.8f},  {6.1f, 50.2f},
              {6.0f, 50.8f},  {6.1f, 51.2f},  {5.9f, 51.8f},  {6.8f, 51.9f},  {7.0f, 52.4f},
              {7.1f, 53.0f},  {7.2f, 53.3f}}}};
}

// Great Britain comes first, the north of Ireland second. The second ring reaches longitude -8.1,
// further west than the first, so it sets the left edge of the common box.
Land UnitedKingdom()
{
    return {{{{-5.0f, 58.6f}, {-3.0f, 58.65f}, {-3.1f, 58.4f}, {-4.0f, 57.6f},  {-3.0f, 57.7f},
              {-1.8f, 57.6f}, {-2.1f, 57.1f},  {-2.5f, 56.6f}, {-2.8f, 56.3f},  {-3.2f, 56.05f},
              {-2.6f, 56.0f}, {-2.0f, 55.8f},  {-1.6f, 55.3f}, {-1.3f, 54.7f},  {-0.5f, 54.4f},
              {-0.1f, 54.1f}, {0.1f, 53.6f},   {0.3f, 53.1f},  {0.0f, 52.9f},   {0.6f, 52.95f},
              {1.7f, 52.7f},  {1.75f, 52.4f},  {1.6f, 52.0f},  {0.9f, 51.8f},   {1.4f, 51.35f},
              {1.4f, 51.15f}, {0.9f, 50.95f},  {0.2f, 50.75f}, {-1.0f, 50.75f}, {-2.0f, 50.6f},
              {-3.4f, 50.6f}, {-4.2f, 50.35f}, {-5.0f, 50.0f}, {-5.7f, 50.05f}, {-5.0f, 50.5f},
              {-4.2f, 51.2f}, {-3.0f, 51.2f},  {-2.7f, 51.5f}, {-3.3f, 51.4f},  {-4.3f, 51.6f},
              {-5.2f, 51.7f}, {-4.5f, 52.1f},  {-4.1f, 52.5f}, {-4.7f, 52.8f},  {-4.6f, 53.3f},
              {-3.6f, 53.3f}, {-3.0f, 53.4f},  {-3.0f, 54.0f}, {-3.6f, 54.5f},  {-3.2f, 54.9f},
              {-3.9f, 54.8f}, {-5.0f, 54.7f},  {-5.1f, 55.0f}, {-4.7f, 55.5f},  {-4.9f, 55.9f},
              {-5.6f, 55.3f}, {-5.7f, 56.0f},  {-6.2f, 56.7f}, {-5.8f, 57.3f},  {-5.7f, 58.0f},
              {-5.1f, 58.4f}},
             {{-7.3f, 55.2f},
              {-6.2f, 55.25f},
              {-5.5f, 54.6f},
              {-5.9f, 54.1f},
              {-6.6f, 54.05f},
              {-7.3f, 54.1f},
              {-8.1f, 54.4f},
              {-7.6f, 54.8f}}}};
}

// Mainland only. Its 12.5 degrees of longitude still outweigh its 7.7 of latitude after
// projection, so the width decides the scale.
Land Spain()
{
    return {{{{-9.3f, 43.0f},  {-8.0f, 43.7f},  {-7.0f, 43.55f}, {-5.5f, 43.55f}, {-3.8f, 43.45f},
              {-1.8f, 43.35f}, {-1.4f, 43.05f}, {0.7f, 42.8f},   {1.7f, 42.5f},   {3.2f, 42.4f},
              {3.2f, 41.9f},   {2.2f, 41.35f},  {0.9f, 41.0f},   {0.8f, 40.7f},   {0.0f, 40.0f},
              {-0.3f, 39.4f},  {0.2f, 38.8f},   {-0.5f, 38.3f},  {-0.8f, 37.6f},  {-1.6f, 37.3f},
              {-2.1f, 36.7f},  {-3.0f, 36.75f}, {-4.4f, 36.7f},  {-5.6f, 36.0f},  {-6.3f, 36.5f},
              {-6.4f, 36.8f},  {-7.4f, 37.2f},  {-7.5f, 37.6f},  {-7.0f, 38.2f},  {-7.3f, 38.8f},
              {-7.0f, 39.1f},  {-7.5f, 39.7f},  {-6.9f, 40.2f},  {-6.9f, 41.0f},  {-6.2f, 41.6f},
              {-6.6f, 42.0f},  {-8.2f, 41.9f},  {-8.9f, 41.9f},  {-8.9f, 42.5f}}}};
}

// Sicily and Sardinia follow the mainland. Sicily's southern tip at 36.7 is the lowest latitude of
// the land, so leaving it out would change both the scale and the position of everything else.
Land Italy()
{
    return {{{{7.0f, 45.9f},  {7.9f, 45.9f},  {8.4f, 46.45f},  {9.0f, 45.85f},  {9.3f, 46.5f},
              {10.1f, 46.4f}, {10.5f, 46.9f}, {11.0f, 46.75f}, {12.2f, 47.05f}, {13.7f, 46.5f},
              {13.5f, 46.2f}, {13.7f, 45.7f}, {12.4f, 45.4f},  {12.3f, 44.8f},  {12.6f, 44.0f},
              {13.6f, 43.5f}, {14.2f, 42.5f}, {15.0f, 42.0f},  {16.2f, 41.9f},  {15.9f, 41.5f},
              {17.0f, 41.1f}, {18.0f, 40.6f}, {18.5f, 40.15f}, {18.35f, 39.8f}, {17.2f, 40.45f},
              {16.5f, 39.7f}, {17.1f, 39.0f}, {16.5f, 38.4f},  {16.1f, 37.95f}, {15.65f, 38.0f},
              {15.9f, 38.6f}, {16.2f, 38.9f}, {15.7f, 39.9f},  {14.8f, 40.3f},  {14.4f, 40.6f},
              {14.0f, 40.8f}, {13.0f, 41.2f}, {12.0f, 41.8f},  {11.1f, 42.4f},  {10.5f, 43.0f},
              {10.3f, 43.8f}, {9.8f, 44.1f},  {8.8f, 44.4f},   {8.0f, 43.9f},   {7.5f, 43.8f},
              {7.6f, 44.2f},  {7.0f, 44.2f},  {6.9f, 44.8f}},
             {{12.4f, 37.8f},
              {13.3f, 38.2f},
              {15.6f, 38.25f},
              {15.1f, 37.5f},
              {15.1f, 36.7f},
              {14.5f, 36.8f},
              {12.6f, 37.6f}},
             {{8.2f, 41.1f},
              {9.3f, 41.2f},
              {9.8f, 40.5f},
              {9.6f, 39.2f},
              {9.0f, 39.0f},
              {8.4f, 38.9f},
              {8.4f, 39.9f},
              {8.2f, 40.6f}}}};
}

// Corsica is left out, so the box, and with it the three stripes, spans the mainland alone.
Land France()
{
    return {{{{2.5f, 51.1f},   {3.2f, 50.8f},   {4.2f, 50.3f},   {4.8f, 50.15f}, {4.9f, 49.8f},
              {5.4f, 49.6f},   {6.4f, 49.45f},  {7.6f, 49.1f},   {8.2f, 48.97f}, {7.8f, 48.5f},
              {7.6f, 47.6f},   {7.0f, 47.45f},  {6.1f, 46.4f},   {6.8f, 46.0f},  {7.0f, 45.9f},
              {6.6f, 45.1f},   {7.0f, 44.2f},   {7.5f, 43.8f},   {6.2f, 43.1f},  {5.0f, 43.4f},
              {4.2f, 43.5f},   {3.1f, 43.1f},   {3.1f, 42.45f},  {1.7f, 42.5f},  {0.7f, 42.8f},
              {-1.4f, 43.05f}, {-1.8f, 43.4f},  {-1.25f, 44.6f}, {-1.1f, 45.5f}, {-1.2f, 46.2f},
              {-2.2f, 47.1f},  {-3.0f, 47.5f},  {-4.4f, 47.8f},  {-4.8f, 48.4f}, {-4.0f, 48.7f},
              {-3.0f, 48.8f},  {-1.6f, 48.65f}, {-1.9f, 49.7f},  {-1.2f, 49.4f}, {0.2f, 49.45f},
              {1.6f, 50.2f},   {1.6f, 50.9f}}}};
}

// Only the contiguous states: Alaska or Hawaii would stretch the box and leave the mainland,
// already the flattest of these lands, fewer pixels for its stripes.
Land UnitedStates()
{
    return {
        {{{-124.7f, 48.4f}, {-123.1f, 49.0f}, {-95.2f, 49.0f},  {-95.0f, 49.4f},  {-94.8f, 48.8f},
          {-89.5f, 48.0f},  {-84.8f, 46.5f},  {-82.4f, 43.0f},  {-83.0f, 42.0f},  {-79.0f, 42.8f},
          {-79.0f, 43.2f},  {-76.5f, 44.2f},  {-75.0f, 45.0f},  {-71.5f, 45.0f},  {-70.7f, 45.4f},
          {-70.0f, 46.7f},  {-69.2f, 47.45f}, {-68.3f, 47.3f},  {-67.8f, 47.0f},  {-67.8f, 45.7f},
          {-67.0f, 44.8f},  {-68.5f, 44.3f},  {-70.2f, 43.6f},  {-70.8f, 42.8f},  {-70.0f, 41.8f},
          {-71.9f, 41.3f},  {-73.7f, 40.8f},  {-74.0f, 40.5f},  {-74.9f, 38.9f},  {-75.1f, 38.3f},
          {-75.9f, 37.1f},  {-75.5f, 35.2f},  {-76.5f, 34.7f},  {-77.9f, 33.9f},  {-79.2f, 33.2f},
          {-80.9f, 32.0f},  {-81.4f, 30.7f},  {-80.6f, 28.5f},  {-80.0f, 26.7f},  {-80.4f, 25.2f},
          {-81.1f, 25.1f},  {-81.8f, 26.1f},  {-82.6f, 27.5f},  {-83.7f, 29.9f},  {-85.3f, 29.7f},
          {-86.5f, 30.4f},  {-88.0f, 30.6f},  {-89.6f, 30.2f},  {-89.4f, 29.2f},  {-90.5f, 29.1f},
          {-92.0f, 29.6f},  {-93.8f, 29.7f},  {-94.8f, 29.3f},  {-96.4f, 28.4f},  {-97.2f, 27.6f},
          {-97.2f, 26.0f},  {-99.1f, 26.4f},  {-99.5f, 27.5f},  {-100.3f, 28.6f}, {-101.0f, 29.7f},
          {-102.4f, 29.8f}, {-103.2f, 29.0f}, {-104.5f, 29.6f}, {-106.5f, 31.8f}, {-108.2f, 31.8f},
          {-108.2f, 31.3f}, {-111.1f, 31.3f}, {-114.8f, 32.5f}, {-117.1f, 32.5f}, {-118.5f, 34.0f},
          {-120.6f, 34.6f}, {-121.9f, 36.5f}, {-122.5f, 37.8f}, {-123.8f, 39.5f}, {-124.4f, 40.4f},
          {-124.2f, 42.0f}, {-124.0f, 46.3f}}}};
}

// The bounds of the fitted land in cell coordinates, with y growing downwards. u and v turn a
// point into its share of the width and height, 0 at the left or top edge and 1 at the right or
// bottom one. Points outside give values below 0 or above 1, and both sides must be longer than
// zero.
struct Box {
    float x0, y0, x1, y1;
    float u(float x) const { return (x - x0) / (x1 - x0); }
    float v(float y) const { return (y - y0) / (y1 - y0); }
};

// Projects the rings (equal-area enough at these sizes: longitude shrunk by the
// cosine of the middle latitude) and fits them centred into the 32 px cell.
std::vector<Ring> Fitted(const Land& land, float margin, Box& box)
{
    // The latitude range needs a pass of its own, because the shrink factor must be known before
    // any point is projected. Starting from the opposite extremes lets the first point replace
    // both limits.
    float lo = std::numeric_limits<float>::max(), hi = -lo;
    for (const Ring& r : land.rings)
        for (P p : r)
            lo = std::min(lo, p.y), hi = std::max(hi, p.y);
    // Germany runs from 47.3 to 54.9, so the middle is 51.1 and k about 0.63: its 9.1 degrees of
    // longitude count as about 5.7 of latitude.
    const float k = std::cos((lo + hi) / 2 * 3.14159265f / 180);
    std::vector<Ring> out;
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Ring& r : land.rings) {
        Ring proj;
        for (P p : r) {
            // Latitude grows northwards but image rows grow downwards, so the sign is turned to
            // put north at the top.
            proj.push_back({p.x * k, -p.y});
            x0 = std::min(x0, p.x * k), x1 = std::max(x1, p.x * k);
            y0 = std::min(y0, -p.y), y1 = std::max(y1, -p.y);
        }
        out.push_back(proj);
    }
    const float size = 32 - 2 * margin;
    // One factor for both axes keeps the proportions, and the longer side fills the space between
    // the margins. For Germany with margin 1 that is 30 / 7.6, about 3.95 pixels per degree,
    // giving a land about 22.6 wide and 30 high.
    const float s = size / std::max(x1 - x0, y1 - y0);
    const float ox = 16 - (x1 - x0) * s / 2, oy = 16 - (y1 - y0) * s / 2;
    for (Ring& r : out)
        for (P& p : r)
            p = {ox + (p.x - x0) * s, oy + (p.y - y0) * s};
    // The flags are laid out over this box and not over the whole cell, so that their bands divide
    // the land itself.
    box = {ox, oy, ox + (x1 - x0) * s, oy + (y1 - y0) * s};
    return out;
}

// Flag colours lit from the top left like the rest of the set.
Paint Shaded(Paint flag)
{
    // The closure owns its copy of the flag, as it is used after this function has returned. t is
    // 0 up to x + y = 8, 0.5 on the diagonal x + y = 32 and 1 from 56 on. Both amounts are zero at
    // 0.5, so no seam shows there; they reach 0.175 lighter and 0.15 darker at the ends.
    return [flag = std::move(flag)](float x, float y) {
        const float t = std::clamp((x + y - 8) / 48, 0.0f, 1.0f);
        const Rgb c = flag(x, y);
        return t < 0.5f ? Lighter(c, (0.5f - t) * 0.35f) : Darker(c, (t - 0.5f) * 0.3f);
    };
}

// Each band is the share of the box at which it ends, and its colour. The ends must ascend, since
// the first one beyond t wins, and there must be at least one band.
Paint Stripes(const Box& box, bool vertical, std::vector<std::pair<float, Rgb>> bands)
{
    // Captures by value: box is a reference to the caller's variable, and the paint gets its own
    // copy.
    return [=](float x, float y) {
        const float t = vertical ? box.u(x) : box.v(y);
        for (const auto& [end, colour] : bands)
            if (t < end)
                return colour;
        // Reached at the far edge and past it, where t is 1 or more; the fattened outline extends
        // slightly beyond the box.
        return bands.back().second;
    };
}

// Distance to the endless line through a and b, not to the segment: the cross product divided by
// the length of ab. For p (5, 0), a (0, 0) and b (4, 3) it is 15 / 5 = 3. The points a and b must
// differ.
float DistanceToLine(P p, P a, P b)
{
    const float dx = b.x - a.x, dy = b.y - a.y;
    return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// The diagonals join the corners of the box, while the upright cross sits one pixel below its
// middle: for a box from y 1 to 31 the bar is centred on 17.
Paint UnionFlag(const Box& b)
{
    const Rgb blue = Hex(0x1c3a8c), red = Hex(0xd42030), white = Hex(0xffffff);
    const P c{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2 + 1};
    return [=](float x, float y) {
        const float diagonal = std::min(DistanceToLine({x, y}, {b.x0, b.y0}, {b.x1, b.y1}),
                                        DistanceToLine({x, y}, {b.x1, b.y0}, {b.x0, b.y1}));
        const float cross = std::min(std::abs(x - c.x), std::abs(y - c.y));
        // The tests go from the top layer down, and each red precedes its wider white border;
        // testing 2.6 first would hide the red cross. The limits are half widths, so the red bar
        // is 2.6 pixels wide and its white border ends at 5.2.
        if (cross < 1.3f)
            return red;
        if (cross < 2.6f)
            return white;
        if (diagonal < 0.6f)
            return red;
        if (diagonal < 1.8f)
            return white;
        return blue;
    };
}

Paint StarsAndStripes(const Box& b)
{
    const Rgb red = Hex(0xc8202c), white = Hex(0xffffff), blue = Hex(0x2a3a7c);
    return [=](float x, float y) {
        // Whole-pixel stripes two pixels high: thirteen would not fit.
        const int row = static_cast<int>(std::floor(y - std::floor(b.y0)));
        // Rows and columns count from the pixel that holds the box's top left corner, so the
        // pattern stays on whole pixels although the box starts at a fraction.
        const int col = static_cast<int>(std::floor(x - std::floor(b.x0)));
        // The blue field is tested before the stripes because it covers them. Inside it, white
        // falls on odd rows and odd columns, one pixel in four.
        if (b.u(x) < 0.42f && b.v(y) < 0.55f)
            return (row % 2 == 1 && col % 2 == 1) ? white : blue;
        return (row / 2) % 2 == 0 ? red : white;
    };
}

} // namespace

// Builds the outline first, since Fitted also yields the box over which the flag is then painted.
// A new country needs a case in both switches: the first supplies the rings, the second the paint.
Image CountryFlag(Country country, int size)
{
    Image img(size, size);
    Land land;
    switch (country) {
    case Country::germany:
        land = Germany();
        break;
    case Country::unitedKingdom:
        land = UnitedKingdom();
        break;
    case Country::spain:
        land = Spain();
        break;
    case Country::italy:
        land = Italy();
        break;
    case Country::france:
        land = France();
        break;
    case Country::unitedStates:
        land = UnitedStates();
        break;
    }
    Box box{};
    // The United States are limited by their width, and the smaller margin gives them 31 pixels of
    // it where the others have at most 30.
    const std::vector<Ring> rings =
        Fitted(land, country == Country::unitedStates ? 0.5f : 1.0f, box);
    // Narrow lands are fattened a little so the flag survives the outline.
    const float grow =
        country == Country::unitedKingdom || country == Country::italy ? 0.7f : 0.35f;
    // The shape needs something to start from, so the mainland is taken here; the loop visits it
    // again to add its thickened edge.
    Shape shape = Polygon(rings.front());
    for (const Ring& ring : rings) {
        // The copy repeats the first corner at the end so that the polyline also covers the edge
        // from the last corner back to the first.
        Ring closed = ring;
        closed.push_back(ring.front());
        shape = shape | Polygon(ring) | Polyline(closed, grow);
    }

    Paint flag;
    switch (country) {
    case Country::germany:
        // The divisor is a float because the integer division 1 / 3 would give 0 and leave the
        // first band empty.
        flag = Stripes(box, false,
                       {{1 / 3.0f, Hex(0x202020)}, {2 / 3.0f, Hex(0xdd1c1c)}, {1, Hex(0xffcc00)}});
        break;
    case Country::unitedKingdom:
        flag = UnionFlag(box);
        break;
    case Country::spain:
        // The middle band takes 0.73 - 0.27 = 0.46 of the height, nearly twice each outer one.
        flag = Stripes(box, false,
                       {{0.27f, Hex(0xc8141e)}, {0.73f, Hex(0xffc400)}, {1, Hex(0xc8141e)}});
        break;
    case Country::italy:
        // The bands span the islands too: Sardinia ends at longitude 9.8, a quarter of the way
        // across the box, and so is wholly green.
        flag = Stripes(box, true,
                       {{1 / 3.0f, Hex(0x109a48)}, {2 / 3.0f, Hex(0xf8f8f4)}, {1, Hex(0xd0283a)}});
        break;
    case Country::france:
        flag = Stripes(box, true,
                       {{1 / 3.0f, Hex(0x1c4cb0)}, {2 / 3.0f, Hex(0xf8f8f4)}, {1, Hex(0xe83c34)}});
        break;
    case Country::unitedStates:
        flag = StarsAndStripes(box);
        break;
    }
    // Filling comes first: Outline is given only the image, so the land must already be in it.
    Fill(img, shape, Shaded(flag));
    Outline(img);
    return img;
}

} // namespace pic
