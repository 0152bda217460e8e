/*
 * Reduces many colours to a small palette and finds the entry that best stands for a given colour.
 * The reduction counts equal colours, puts the distinct ones into one box and keeps splitting
 * boxes until there are enough, then averages each box into an entry. Counts travel with the
 * colours as weights, so they affect which box is split, where it is cut and what its average is.
 * The fixed 16-colour palette involves no reduction.
 */
#include "palette.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace pic {

namespace {

struct Weighted {
    Rgb8 colour;
    long weight;
};

int Channel(Rgb8 c, int axis)
{
    return axis == 0 ? c.r : axis == 1 ? c.g : c.b;
}

// Every box in MedianCut holds at least one colour; Mean relies on that, since it divides by the
// total weight.
struct Box {
    std::vector<Weighted> items;
    long Weight() const
    {
        long w = 0;
        for (const auto& it : items)
            w += it.weight;
        return w;
    }
    // The widest channel and its width.
    std::pair<int, int> Widest() const
    {
        int best = 0, bestRange = -1;
        for (int axis = 0; axis < 3; ++axis) {
            int lo = 255, hi = 0;
            for (const auto& it : items) {
                lo = std::min(lo, Channel(it.colour, axis));
                hi = std::max(hi, Channel(it.colour, axis));
            }
            // Strictly greater, so equal widths go to red before green before blue.
            if (hi - lo > bestRange)
                best = axis, bestRange = hi - lo;
        }
        return {best, bestRange};
    }
    // Average by pixel count, rounded to nearest: a red of 10 used three times and 20 used once
    // give 12.5, stored as 13.
    Rgb8 Mean() const
    {
        double r = 0, g = 0, b = 0, w = 0;
        for (const auto& it : items) {
            r += it.colour.r * static_cast<double>(it.weight);
            g += it.colour.g * static_cast<double>(it.weight);
            b += it.colour.b * static_cast<double>(it.weight);
            w += static_cast<double>(it.weight);
        }
        return {static_cast<std::uint8_t>(r / w + 0.5), static_cast<std::uint8_t>(g / w + 0.5),
                static_cast<std::uint8_t>(b / w + 0.5)};
    }
};

} // namespace

std::vector<Rgb8> MedianCut(const std::vector<Rgb8>& colours, int maxColours)
{
    // The map merges repeats and sorts by red, green, blue, so the input order does not matter
    // from here on.
    std::map<std::tuple<int, int, int>, long> counts;
    for (const Rgb8& c : colours)
        ++counts[{c.r, c.g, c.b}];
    std::vector<Weighted> unique;
    for (const auto& [key, n] : counts) {
        const auto [r, g, b] = key;
        unique.push_back({{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                           static_cast<std::uint8_t>(b)},
                          n});
    }
    // Few enough colours are returned exactly, in sorted order; an empty input gives an empty
    // palette.
    if (static_cast<int>(unique.size()) <= maxColours) {
        std::vector<Rgb8> out;
        for (const auto& u : unique)
            out.push_back(u.colour);
        return out;
    }

    std::vector<Box> boxes{{unique}};
    while (static_cast<int>(boxes.size()) < maxColours) {
        // Split the box whose colours spread widest, weighted a little by how much they are used,
        // so large smooth areas keep their gradients.
        int pick = -1;
        double pickScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A single colour cannot be split.
            if (boxes[i].items.size() < 2)
                continue;
            // A box 40 wide with 100 pixels scores 40 * 3 = 120 and beats one 100 wide with 5
            // pixels, at 110.
            const double score =
                boxes[i].Widest().second * (1.0 + 0.02 * static_cast<double>(boxes[i].Weight()));
            if (score > pickScore)
                pick = static_cast<int>(i), pickScore = score;
        }
        if (pick < 0)
            break;
        Box& box = boxes[static_cast<size_t>(pick)];
        const int axis = box.Widest().first;
        std::sort(box.items.begin(), box.items.end(), [axis](const Weighted& a, const Weighted& b) {
            return Channel(a.colour, axis) < Channel(b.colour, axis);
        });
        // Cuts where the lower part reaches half the weight: weights 5, 1, 1, 1 have half = 4 and
        // are cut after the first colour. The loop bounds leave at least one colour on each side,
        // even for weights 1, 1, 1, 5.
        const long half = box.Weight() / 2;
        long acc = 0;
        size_t cut = 1;
        for (; cut < box.items.size() - 1; ++cut) {
            acc += box.items[cut - 1].weight;
            if (acc >= half)
                break;
        }
        // Copy the upper part before shrinking the box, and append it last: push_back may move the
        // vector's elements, which leaves the reference box dangling.
        Box upper{{box.items.begin() + static_cast<long>(cut), box.items.end()}};
        box.items.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb8> out;
    for (const Box& box : boxes)
        out.push_back(box.Mean());
    return out;
}

// Equal distances keep the lowest index. If first lies past the end, it is returned unchanged and
// is no valid index.
int Nearest(const std::vector<Rgb8>& palette, Rgb8 c, int first)
{
    int best = first;
    long bestDist = -1;
    for (int i = first; i < static_cast<int>(palette.size()); ++i) {
        const Rgb8 p = palette[static_cast<size_t>(i)];
        // "Red mean" weighting: a cheap perceptual distance.
        const long rm = (c.r + p.r) / 2;
        const long dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
        // Green always counts 4 times. Red counts from 2 times in dark reds up to nearly 3 in
        // bright ones, and blue the other way round.
        const long dist = ((512 + rm) * dr * dr >> 8) + 4 * dg * dg + ((767 - rm) * db * db >> 8);
        if (bestDist < 0 || dist < bestDist)
            best = i, bestDist = dist;
    }
    return best;
}

// The position of a colour is its pixel index. Black has to stay at 0, the index IconBitmap writes
// for transparent pixels.
std::vector<Rgb8> VgaPalette()
{
    return {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
            {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
}

} // namespace pic
