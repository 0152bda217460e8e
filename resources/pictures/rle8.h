// 8-bit run-length encoded Windows bitmaps (BI_RLE8).
#pragma once

#include <cstdint>
#include <vector>

#include "palette.h"

namespace pic {

// Encodes width x height palette indices given top row first. The result holds the
// rows bottom-up as BMP stores them, each ended by an end-of-line marker, the last
// by the end-of-bitmap marker instead. Throws std::invalid_argument on a size mismatch.
std::vector<std::uint8_t> EncodeRle8(const std::vector<std::uint8_t>& indices, int width,
                                     int height);

// A whole .bmp file: file header, BITMAPINFOHEADER, palette (1..256 entries) and RLE8 data.
std::vector<std::uint8_t> Rle8Bitmap(const std::vector<std::uint8_t>& indices, int width,
                                     int height, const std::vector<Rgb8>& palette);

} // namespace pic
