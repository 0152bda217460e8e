// Reducing the drawn colours to the palettes the files store.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pic {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8&) const = default;
};

// Median cut over the given colours (repeats weigh more): at most maxColours entries.
std::vector<Rgb8> MedianCut(const std::vector<Rgb8>& colours, int maxColours);

// Index of the palette entry closest to c by eye, searching from entry `first` on.
int Nearest(const std::vector<Rgb8>& palette, Rgb8 c, int first = 0);

// The 16 colours every display has: the palette of 16-colour icons.
std::vector<Rgb8> VgaPalette();

} // namespace pic
