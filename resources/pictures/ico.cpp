/*
 * Turns palette images into the bytes of one .ico file: a file header, one 16-byte directory entry
 * per image, then the bitmaps in the same order. Each image is first checked and encoded on its
 * own, because the directory has to state the size and position of bitmaps that come after it. An
 * inconsistent image throws before any file bytes are assembled. The helpers append to a byte
 * vector, so the order of the calls is the file layout.
 */
#include "ico.h"
#include "little_endian.h"

#include <stdexcept>

namespace pic {

namespace {

// Rows are padded to a multiple of four bytes: 48 pixels at 1 bit give (48 + 31) / 32 = 2 words,
// so 8 bytes instead of 6.
size_t RowBytes(int width, int bits)
{
    return static_cast<size_t>((width * bits + 31) / 32 * 4);
}

// BITMAPINFOHEADER (height doubled for XOR + AND), palette, XOR pixels, AND mask.
std::vector<std::uint8_t> IconBitmap(const IconImage& img)
{
    const int n = img.size;
    const size_t pixels = static_cast<size_t>(n) * static_cast<size_t>(n);
    const size_t paletteSize = static_cast<size_t>(1) << img.bitsPerPixel;
    if (n <= 0 || n > 256 || (img.bitsPerPixel != 4 && img.bitsPerPixel != 8) ||
        img.indices.size() != pixels || img.transparent.size() != pixels ||
        img.palette.size() > paletteSize)
        throw std::invalid_argument("icon: inconsistent image");

    const size_t xorRow = RowBytes(n, img.bitsPerPixel), andRow = RowBytes(n, 1);
    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(n));
    Put32(out, static_cast<std::uint32_t>(2 * n));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(img.bitsPerPixel));
    Put32(out, 0); // BI_RGB
    // Counts both pixel blocks but not the palette: 16 pixels at 4 bits give (8 + 4) * 16 = 192.
    Put32(out, static_cast<std::uint32_t>((xorRow + andRow) * static_cast<size_t>(n)));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0); // the full palette follows
    Put32(out, 0);
    // A short palette is filled up with black to 16 or 256 entries, because readers find the
    // pixels right after a full table. Entries are stored blue, green, red, zero.
    for (size_t i = 0; i < paletteSize; ++i) {
        const Rgb8 c = i < img.palette.size() ? img.palette[i] : Rgb8{};
        out.insert(out.end(), {c.b, c.g, c.r, 0});
    }

    // A positive height in the header means bottom row first, while the source arrays start at the
    // top.
    for (int y = n - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(xorRow, 0);
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y * n + x);
            // Checked for transparent pixels too, although their index is not written. They get
            // index 0, so the palette must hold black there for the screen to show through.
            if (img.indices[i] >= img.palette.size())
                throw std::invalid_argument("icon: pixel index beyond the palette");
            // Transparent pixels are black in the XOR image so the screen shows through unchanged.
            const std::uint8_t v = img.transparent[i] ? 0 : img.indices[i];
            // At 4 bits the left pixel takes the high half of the byte: indices 3 and 10 become
            // 0x3a. The size and index checks keep v below 16, so the halves cannot overlap.
            if (img.bitsPerPixel == 8)
                row[static_cast<size_t>(x)] = v;
            else
                row[static_cast<size_t>(x / 2)] |=
                    static_cast<std::uint8_t>(x % 2 == 0 ? v << 4 : v);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    // In the mask a set bit means transparent, and the leftmost pixel is the top bit: x = 10 sets
    // 0x20 in byte 1.
    for (int y = n - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(andRow, 0);
        for (int x = 0; x < n; ++x)
            if (img.transparent[static_cast<size_t>(y * n + x)])
                row[static_cast<size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> IconFile(const std::vector<IconImage>& images)
{
    std::vector<std::vector<std::uint8_t>> bitmaps;
    for (const IconImage& img : images)
        bitmaps.push_back(IconBitmap(img));

    std::vector<std::uint8_t> out;
    Put16(out, 0); // reserved
    Put16(out, 1); // icon
    Put16(out, static_cast<std::uint32_t>(images.size()));
    // The first bitmap follows the header and the whole directory: with two images it starts at 6
    // + 32 = 38.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const IconImage& img = images[i];
        // Width and height have one byte each, so 256 is stored as 0.
        out.push_back(static_cast<std::uint8_t>(img.size == 256 ? 0 : img.size));
        out.push_back(static_cast<std::uint8_t>(img.size == 256 ? 0 : img.size));
        out.push_back(static_cast<std::uint8_t>(img.bitsPerPixel == 4 ? 16 : 0)); // colour count
        out.push_back(0);
        Put16(out, 1); // planes
        Put16(out, static_cast<std::uint32_t>(img.bitsPerPixel));
        Put32(out, static_cast<std::uint32_t>(bitmaps[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[i].size());
    }
    // Must keep the order of the directory loop, since the offsets were summed in it.
    for (const auto& bitmap : bitmaps)
        out.insert(out.end(), bitmap.begin(), bitmap.end());
    return out;
}

} // namespace pic
