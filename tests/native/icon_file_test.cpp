/*
 * Builds a small valid icon file in memory, damages one field or its length per case, and checks
 * whether IconFileIsWhole still accepts it. WholeIcon lays out the header, one directory entry and
 * one bitmap at fixed offsets, and the cases patch those same offsets through Put16 and Put32. A
 * change to that layout therefore has to be carried into the cases. PNG pictures and the short
 * header check of StartsLikeIconFile have tests of their own.
 */
#include "core/mod_list/icon_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low byte first, as icon files store numbers. It overwrites bytes and never grows the
// vector, so at + 1 must already lie inside it.
void Put16(Bytes& out, std::uint32_t value, std::size_t at)
{
    out[at] = static_cast<unsigned char>(value);
    out[at + 1] = static_cast<unsigned char>(value >> 8);
}

void Put32(Bytes& out, std::uint32_t value, std::size_t at)
{
    Put16(out, value & 0xffff, at);
    Put16(out, value >> 16, at + 2);
}

// A whole icon file: one 16x16 picture of the given depth (4 bits: a
// 16-colour table, colour rows of 8 bytes, mask rows of 4 bytes).
Bytes WholeIcon(std::uint32_t bits = 4)
{
    // Only depths up to 8 bits have a colour table: 4 bits give 16 entries of 4 bytes, 24 and 32
    // bits none.
    const std::size_t colours = bits <= 8 ? (1u << bits) : 0;
    // Rows are padded to a multiple of 4 bytes: 4 bits give 95 / 32 = 2 words, so 8 bytes; 1 bit
    // gives 4.
    const std::size_t rowBytes = (16 * bits + 31) / 32 * 4;
    // At 4 bits this is 40 + 64 + 12 * 16 = 296 bytes, so the whole file has 318.
    const std::size_t imageSize = 40 + colours * 4 + (rowBytes + 4) * 16;
    Bytes file(6 + 16 + imageSize, 0);
    Put16(file, 1, 2);   // type: icon
    Put16(file, 1, 4);   // one picture
    file[6] = file[7] = 16;
    Put16(file, 1, 10);  // planes
    Put16(file, bits, 12);
    Put32(file, static_cast<std::uint32_t>(imageSize), 14);
    Put32(file, 22, 18);  // offset
    Put32(file, 40, 22);  // bitmap header size
    Put32(file, 16, 26);
    Put32(file, 32, 30);  // colour and mask height together
    Put16(file, 1, 34);
    Put16(file, bits, 36);
    return file;
}

struct IconCase {
    const char* name;
    std::function<void(Bytes&)> damage;
    bool whole;
};

TEST(IconFile, DirectoryAndPicturesMustLieInsideTheFile)
{
    // Offsets below 22 hit the header and directory, later ones the bitmap header. An offset of
    // 0xfffffff0 plus the size 296 would wrap to 280 in 32 bits and seem to fit. A height of 64
    // means 32 rows and needs 488 bytes where 296 are given.
    const IconCase cases[] = {
        {"whole", [](Bytes&) {}, true},
        {"cut inside the picture", [](Bytes& f) { f.resize(f.size() - 1); }, false},
        {"cut inside the directory", [](Bytes& f) { f.resize(10); }, false},
        {"header only", [](Bytes& f) { f.resize(6); }, false},
        {"no pictures", [](Bytes& f) { Put16(f, 0, 4); }, false},
        {"huge count", [](Bytes& f) { Put16(f, 0xffff, 4); }, false},
        {"offset past the end", [](Bytes& f) { Put32(f, 0xfffffff0u, 18); }, false},
        {"offset inside the directory", [](Bytes& f) { Put32(f, 2, 18); }, false},
        {"size past the end", [](Bytes& f) { Put32(f, 0xffffffffu, 14); }, false},
        {"picture shorter than its bitmaps", [](Bytes& f) { Put32(f, 64, 30); }, false},
        {"colour table larger than the depth allows", [](Bytes& f) { Put32(f, 17, 54); }, false},
        {"huge width", [](Bytes& f) { Put32(f, 0x7fffffff, 26); }, false},
        {"negative height", [](Bytes& f) { Put32(f, 0xffffffe0u, 30); }, false},
        {"unknown depth", [](Bytes& f) { Put16(f, 3, 36); }, false},
        {"compressed bitmap", [](Bytes& f) { Put32(f, 1, 38); }, false},
        {"cursor type", [](Bytes& f) { Put16(f, 2, 2); }, true},
        {"not an icon", [](Bytes& f) { Put16(f, 5, 2); }, false},
        {"extra bytes after the picture", [](Bytes& f) { f.resize(f.size() + 100); }, true},
    };
    for (const IconCase& c : cases) {
        Bytes file = WholeIcon();
        c.damage(file);
        EXPECT_EQ(IconFileIsWhole(file.data(), file.size()), c.whole) << c.name;
    }
}

TEST(IconFile, EveryDepthIsMeasuredWithItsOwnRowsAndTable)
{
    for (std::uint32_t bits : {1u, 4u, 8u, 24u, 32u}) {
        Bytes file = WholeIcon(bits);
        EXPECT_TRUE(IconFileIsWhole(file.data(), file.size())) << bits;
        // One byte less must fail at each depth, which shows that the computed size is exact and
        // not just a lower bound.
        file.resize(file.size() - 1);
        EXPECT_FALSE(IconFileIsWhole(file.data(), file.size())) << bits;
    }
}

TEST(IconFile, PngPicturesNeedOnlyToLieInsideTheFile)
{
    Bytes file = WholeIcon();
    // The signature overwrites the start of the bitmap header at offset 22. A size of 8 then
    // covers nothing but the signature, and that is enough.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::copy(std::begin(png), std::end(png), file.begin() + 22);
    Put32(file, 8, 14);
    EXPECT_TRUE(IconFileIsWhole(file.data(), file.size()));
    // The size of the whole file, counted from offset 22, ends 22 bytes past the end.
    Put32(file, static_cast<std::uint32_t>(file.size()), 14);
    EXPECT_FALSE(IconFileIsWhole(file.data(), file.size()));
}

TEST(IconFile, OnlyIconAndCursorHeadersStartLikeIconFiles)
{
    const unsigned char icon[] = {0, 0, 1, 0, 1, 0};
    const unsigned char program[] = {'M', 'Z', 0x90, 0, 3, 0};
    EXPECT_TRUE(StartsLikeIconFile(icon, sizeof icon));
    // The header has 6 bytes, so 5 are too few even though they match.
    EXPECT_FALSE(StartsLikeIconFile(icon, 5));
    EXPECT_FALSE(StartsLikeIconFile(program, sizeof program));
    EXPECT_FALSE(StartsLikeIconFile(nullptr, 0));
}

} // namespace
