/*
 * Checks an icon file held in memory by bounds alone, without decoding a picture. The header is
 * tested first, then the directory, then each picture's range, and only then the picture's own
 * bytes, so no read goes past size. Sizes are summed in 64 bits so that large 32-bit fields cannot
 * wrap.
 */
#include "core/mod_list/icon_file.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr std::uint32_t kBitfields = 3;  // three colour masks follow the header
constexpr std::uint32_t kLargestSide = 4096;
constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t Read16(const unsigned char* at)
{
    // Low byte first, put together bytewise, so data needs no alignment.
    return static_cast<std::uint32_t>(at[0] | (at[1] << 8));
}

std::uint32_t Read32(const unsigned char* at)
{
    return Read16(at) | (Read16(at + 2) << 16);
}

std::uint64_t RowBytes(std::uint64_t width, std::uint64_t bitsPerPixel)
{
    // Rows are padded to whole 4-byte units: 32 pixels of 1 bit take 4 bytes, 33 take 8.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// A bitmap picture: header, colour masks or table, colour bitmap and mask.
bool BitmapFits(const unsigned char* image, std::uint64_t size)
{
    if (size < kBitmapHeaderSize)
        return false;
    const std::uint64_t headerSize = Read32(image);
    const std::int32_t width = static_cast<std::int32_t>(Read32(image + 4));
    const std::int32_t doubleHeight = static_cast<std::int32_t>(Read32(image + 8));
    const std::uint32_t bits = Read16(image + 14);
    const std::uint32_t compression = Read32(image + 16);
    const std::uint64_t coloursUsed = Read32(image + 32);
    // The stored height covers colour bitmap and mask together, so its limit is twice
    // kLargestSide. Both sides are read as signed, which refuses negative ones here.
    if (headerSize < kBitmapHeaderSize || width <= 0 || doubleHeight <= 0 ||
        static_cast<std::uint32_t>(width) > kLargestSide || static_cast<std::uint32_t>(doubleHeight) > 2 * kLargestSide)
        return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (compression != 0 && !(compression == kBitfields && (bits == 16 || bits == 32)))
        return false;
    std::uint64_t colours = 0;
    if (bits <= 8) {
        if (coloursUsed > (1u << bits))
            return false;
        // Zero colours used means a full table, 256 entries for 8 bits.
        colours = coloursUsed != 0 ? coloursUsed : (1u << bits);
    }
    const std::uint64_t masks = compression == kBitfields ? 12 : 0;
    const std::uint64_t height = static_cast<std::uint64_t>(doubleHeight) / 2;
    // A 32 by 32 picture of 8 bits with a 40-byte header needs 40 + 1024 + (32 + 4) * 32 = 2216
    // bytes.
    const std::uint64_t needed =
        headerSize + masks + colours * 4 + (RowBytes(width, bits) + RowBytes(width, 1)) * height;
    return needed <= size;
}

} // namespace

bool StartsLikeIconFile(const unsigned char* data, std::size_t size)
{
    if (data == nullptr || size < kIconHeaderSize)
        return false;
    const std::uint32_t type = Read16(data + 2);
    return Read16(data) == 0 && (type == 1 || type == 2);
}

bool IconFileIsWhole(const unsigned char* data, std::size_t size)
{
    if (!StartsLikeIconFile(data, size))
        return false;
    const std::uint64_t count = Read16(data + 4);
    // One entry ends the directory at byte 22; no picture may start before that end.
    const std::uint64_t directoryEnd = kIconHeaderSize + count * kEntrySize;
    if (count == 0 || directoryEnd > size)
        return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        const unsigned char* entry = data + kIconHeaderSize + i * kEntrySize;
        const std::uint64_t imageSize = Read32(entry + 8);
        const std::uint64_t offset = Read32(entry + 12);
        // imageSize is compared with size first, so the subtraction cannot wrap.
        if (offset < directoryEnd || imageSize > size || offset > size - imageSize)
            return false;
        const unsigned char* image = data + offset;
        // The length test keeps memcmp inside the picture. Anything without the signature must
        // pass as a bitmap, so an empty picture fails.
        const bool png = imageSize >= sizeof kPngSignature &&
                         std::memcmp(image, kPngSignature, sizeof kPngSignature) == 0;
        if (!png && !BitmapFits(image, imageSize))
            return false;
    }
    return true;
}
