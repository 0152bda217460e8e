/*
 * Tests a run-length encoder for 8-bit pictures by decoding its output with a separate, strict
 * reader and comparing the pixels. Generated images go through EncodeRle8 and then DecodeRle8; the
 * bitmap test also reads the header fields and palette before decoding the data behind them. The
 * decoder reports a malformed stream as text, so a caller has to look at the error before the
 * pixels. Pixels are passed around top row first, while the stream holds the bottom row first.
 */
#include "resources/pictures/rle8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// On an error the pixels hold what was decoded up to that point and zeros elsewhere, so they mean
// something only while error is empty.
struct Decoded {
    Bytes pixels; // top row first
    std::string error; // empty when the stream is well formed
};

// A strict reader of what the encoder is meant to write: every row filled to
// its width and closed by an end-of-line, the top row (stored last) closed by
// the end-of-bitmap marker, absolute runs of three or more padded to a 16-bit
// boundary, no delta jumps and nothing after the end.
Decoded DecodeRle8(const Bytes& data, int width, int height)
{
    Decoded out;
    // Filled at full size up front, because rows arrive bottom first and are written by index, not
    // appended.
    out.pixels.assign(static_cast<std::size_t>(width * height), 0);
    int x = 0;
    int y = height - 1; // the first stored row is the bottom one
    std::size_t i = 0;
    // Most failures are found after i has moved past the pair, so the offset names the byte behind
    // it: a delta jump at the very start is reported at byte 2.
    auto fail = [&](const std::string& why) {
        out.error = why + " at byte " + std::to_string(i);
        return out;
    };
    // Moves x on but checks nothing. The caller must compare x plus its count with the width
    // first, or a long run would spill into the next row in memory, and from the bottom row past
    // the end of the vector.
    auto put = [&](std::uint8_t v) { out.pixels[static_cast<std::size_t>(y * width + x++)] = v; };
    while (i < data.size()) {
        if (i + 2 > data.size())
            return fail("stream ends inside a pair");
        const std::uint8_t count = data[i], value = data[i + 1];
        i += 2;
        // A count above zero is a run: the bytes 4, 9 stand for four pixels of 9. A zero count is
        // an escape, and the second byte then says what follows.
        if (count > 0) {
            if (x + count > width)
                return fail("run passes the row's end");
            for (int k = 0; k < count; ++k)
                put(value);
        } else if (value == 0) {
            // The format itself lets a row stop early. Here that is an error, so that pixels still
            // at their initial zero cannot pass for encoded ones.
            if (x != width)
                return fail("end of line before the row is full");
            // The top row is y 0; stepping further would make the row index negative, and put
            // would write in front of the pixels.
            if (y == 0)
                return fail("end of line after the top row");
            --y;
            x = 0;
        } else if (value == 1) {
            if (x != width || y != 0)
                return fail("end of bitmap before the last pixel");
            if (i != data.size())
                return fail("bytes after the end of bitmap");
            return out;
        } else if (value == 2) {
            return fail("delta jump");
        } else {
            // Rounds up to an even number of bytes: 3 literals take 4 bytes, 4 literals also take
            // 4. The padding byte must be present, but its value is not looked at. The value is at
            // least 3 here, since 0, 1 and 2 were handled above.
            const std::size_t padded = value + (value % 2);
            if (i + padded > data.size())
                return fail("absolute run passes the stream's end");
            if (x + value > width)
                return fail("absolute run passes the row's end");
            for (int k = 0; k < value; ++k)
                put(data[i + static_cast<std::size_t>(k)]);
            i += padded;
        }
    }
    // Reached when the pairs run out without a marker, even if every pixel was set, and also for
    // an empty stream.
    return fail("no end of bitmap");
}

// An image given as a function of column and row, so that large ones need no stored pixels. Row 0
// is the top one.
struct ImageCase {
    const char* name;
    int width;
    int height;
    std::function<std::uint8_t(int x, int y)> pixel;
};

void PrintTo(const ImageCase& c, std::ostream* os)
{
    *os << c.name << " " << c.width << "x" << c.height;
}

// Walks the rows from the top and each row from the left, which is the order EncodeRle8 takes and
// DecodeRle8 gives back: pixel x, y lands at y * width + x.
Bytes Pixels(const ImageCase& c)
{
    Bytes out;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            out.push_back(c.pixel(x, y));
    return out;
}

class Rle8RoundTrip : public testing::TestWithParam<ImageCase> { };

TEST_P(Rle8RoundTrip, DecodesToTheSamePixels)
{
    const ImageCase& c = GetParam();
    const Bytes pixels = Pixels(c);
    const Decoded decoded =
        DecodeRle8(pic::EncodeRle8(pixels, c.width, c.height), c.width, c.height);
    // Stops the test on a malformed stream, since comparing half-filled pixels would only bury the
    // reason.
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.pixels, pixels);
}

// Deterministic noise over few values: mixes runs of every length with literals.
std::uint8_t Noise(int x, int y)
{
    // Dividing x by 3 gives three neighbouring pixels the same hash. The products are unsigned, so
    // they may wrap without harm.
    std::uint32_t h =
        static_cast<std::uint32_t>(x / 3) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h = (h ^ (h >> 13)) * 0x5bd1e995u;
    // When the hash bits taken are a multiple of 4, the pixel is a value from 0 to 4; otherwise it
    // comes from bands seven pixels wide. At x = 30 the band is 30 / 7 = 4, and 4 % 3 gives 1.
    return static_cast<std::uint8_t>((h >> 7) % 4 == 0 ? (h >> 11) % 5 : x / 7 % 3);
}

// The shapes aim at the format's limits. A count is one byte, so both 600 equal and 300 unlike
// pixels have to be split. x * 7 + 1 still differs between neighbours once it wraps: 253 at x =
// 36, then 260, stored as 4. One or two leftover literals cannot form an absolute run, because
// those counts are escapes.
INSTANTIATE_TEST_SUITE_P(
    Images, Rle8RoundTrip,
    testing::Values(
        ImageCase{"one pixel", 1, 1, [](int, int) { return std::uint8_t{7}; }},
        ImageCase{"two equal pixels", 2, 1, [](int, int) { return std::uint8_t{9}; }},
        ImageCase{"two different pixels", 2, 1,
                  [](int x, int) { return static_cast<std::uint8_t>(x + 1); }},
        ImageCase{"run longer than 255", 600, 2,
                  [](int, int y) { return static_cast<std::uint8_t>(y); }},
        ImageCase{"no two pixels equal, past 255", 300, 1,
                  [](int x, int) { return static_cast<std::uint8_t>(x * 7 + 1); }},
        ImageCase{"odd literal then run", 8, 1,
                  [](int x, int) { return static_cast<std::uint8_t>(x < 3 ? x + 10 : 4); }},
        ImageCase{"literal of two at the end", 7, 1,
                  [](int x, int) { return static_cast<std::uint8_t>(x < 5 ? 1 : x); }},
        ImageCase{"pairs between runs", 16, 1,
                  [](int x, int) { return static_cast<std::uint8_t>("AAAABBCCCCDEFFFF"[x]); }},
        // Zero pixels inside absolute runs look like escape bytes to a careless reader.
        ImageCase{"zeros among literals", 9, 3,
                  [](int x, int y) { return static_cast<std::uint8_t>((x + y) % 2 == 0 ? 0 : x); }},
        ImageCase{"each row its own value", 5, 6,
                  [](int, int y) { return static_cast<std::uint8_t>(y * 40); }},
        ImageCase{"strip-sized noise", 960, 32, Noise}));

// Pins the size, because a wasteful but well-formed stream would still pass the round trip. A row
// takes 8 bytes, 32 in all; the last marker ends the bitmap instead of a line but is just as long.
TEST(Rle8Encoder, CompressesUniformRowsToRuns)
{
    const Bytes pixels(600 * 4, 3);
    // Per row: runs of 255, 255 and 90, then the end marker.
    EXPECT_EQ(pic::EncodeRle8(pixels, 600, 4).size(), 4u * (3 * 2 + 2));
}

// Ten pixels are one too many for 3 by 3. The other two would pass a bare comparison of products:
// 0 times 0 matches no pixels, and -2 times -2 matches the four given.
TEST(Rle8Encoder, RejectsSizesThatDoNotMatchThePixels)
{
    EXPECT_THROW(pic::EncodeRle8(Bytes(10, 0), 3, 3), std::invalid_argument);
    EXPECT_THROW(pic::EncodeRle8(Bytes{}, 0, 0), std::invalid_argument);
    EXPECT_THROW(pic::EncodeRle8(Bytes(4, 0), -2, -2), std::invalid_argument);
}

// Low byte first. The top byte is made unsigned before its shift, because 128 or more moved up by
// 24 bits does not fit an int. The caller must make sure that four bytes are there.
std::uint32_t Read32(const Bytes& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Read16(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

TEST(Rle8Bitmap, WritesHeadersPaletteAndDecodableData)
{
    const std::vector<pic::Rgb8> palette{{255, 0, 255}, {10, 20, 30}, {200, 100, 50}};
    const int width = 13, height = 4;
    Bytes pixels;
    // A row starts with a run of zeros, 4 in the top row and up to 7 in the last, then cycles
    // through three values. The data so has both runs and literals, and no index passes 2, the
    // palette's last.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(static_cast<std::uint8_t>(x < 4 + y ? 0 : (x + y) % 3));

    const Bytes file = pic::Rle8Bitmap(pixels, width, height, palette);
    // The reads below use fixed offsets up to 66, so a shorter file has to stop the test here.
    ASSERT_GT(file.size(), 54u + 12u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(Read32(file, 2), file.size());
    const std::uint32_t dataOffset = Read32(file, 10);
    EXPECT_EQ(dataOffset, 14u + 40u + 4u * 3u);
    EXPECT_EQ(Read32(file, 14), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(static_cast<std::int32_t>(Read32(file, 18)), width);
    EXPECT_EQ(static_cast<std::int32_t>(Read32(file, 22)), height); // bottom-up
    EXPECT_EQ(Read16(file, 26), 1); // planes
    EXPECT_EQ(Read16(file, 28), 8); // bits per pixel
    EXPECT_EQ(Read32(file, 30), 1u); // BI_RLE8
    EXPECT_EQ(Read32(file, 34), file.size() - dataOffset); // compressed size
    EXPECT_EQ(Read32(file, 46), 3u); // colours used
    // Palette entries are blue, green, red, zero.
    EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 66),
              (Bytes{255, 0, 255, 0, 30, 20, 10, 0, 50, 100, 200, 0}));

    // Cut out at the offset the file itself states, up to its end. The strict reader thereby also
    // shows that nothing follows the end marker.
    const Decoded decoded = DecodeRle8(Bytes(file.begin() + dataOffset, file.end()), width, height);
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.pixels, pixels);
}

// The highest pixel is 2, so three colours are the fewest that hold it: none and two are refused,
// three are accepted. 257 is one more than a byte can index.
TEST(Rle8Bitmap, RejectsPalettesThatCannotHoldThePixels)
{
    const Bytes pixels{0, 1, 2, 1};
    EXPECT_THROW(pic::Rle8Bitmap(pixels, 2, 2, {}), std::invalid_argument);
    EXPECT_THROW(pic::Rle8Bitmap(pixels, 2, 2, {{0, 0, 0}, {1, 1, 1}}), std::invalid_argument);
    EXPECT_THROW(pic::Rle8Bitmap(pixels, 2, 2, std::vector<pic::Rgb8>(257)), std::invalid_argument);
    EXPECT_NO_THROW(pic::Rle8Bitmap(pixels, 2, 2, std::vector<pic::Rgb8>(3)));
}

} // namespace
