// Windows .ico files with palette images (4 or 8 bits per pixel) and AND masks.
#pragma once

#include <cstdint>
#include <vector>

#include "palette.h"

namespace pic {

struct IconImage {
    int size = 0; // width = height
    int bitsPerPixel = 0; // 4 or 8
    std::vector<Rgb8> palette;
    std::vector<std::uint8_t> indices; // size x size, top row first
    std::vector<bool> transparent; // size x size, top row first
};

// Throws std::invalid_argument when an image is inconsistent.
std::vector<std::uint8_t> IconFile(const std::vector<IconImage>& images);

} // namespace pic
