/*
 * Turns 8-bit palette indices into BI_RLE8 data and wraps that data in a complete bitmap file in
 * memory. Rle8Bitmap checks the palette, has EncodeRle8 compress the picture, and then writes
 * headers, colours and data in file order. EncodeRle8 walks the rows from the bottom up and adds
 * the row markers; EncodeRow appends one row's pixels to the shared output and leaves the markers
 * to its caller.
 */
#include "little_endian.h"
#include "rle8.h"

#include <stdexcept>

namespace pic {

namespace {

// A run or pixel count has to fit one byte, so longer stretches are split: 600 equal pixels become
// runs of 255, 255 and 90.
constexpr int kMaxRun = 255;

// Counts the pixel at x without checking it, so x must lie inside the row; the result is 1 to
// kMaxRun.
int RunAt(const std::uint8_t* row, int x, int width)
{
    int n = 1;
    while (x + n < width && n < kMaxRun && row[x + n] == row[x])
        ++n;
    return n;
}

void EncodeRow(const std::uint8_t* row, int width, std::vector<std::uint8_t>& out)
{
    int x = 0;
    while (x < width) {
        const int run = RunAt(row, x, width);
        if (run >= 3) {
            out.push_back(static_cast<std::uint8_t>(run));
            out.push_back(row[x]);
            x += run;
            continue;
        }
        // Gather pixels up to the next run of three or more.
        int end = x;
        // The run at x is shorter than three here, so this advances at least once and the outer
        // loop cannot stall.
        while (end < width && end - x < kMaxRun && RunAt(row, end, width) < 3)
            ++end;
        const int n = end - x;
        // After a zero byte, the values 0, 1 and 2 mean end of line, end of bitmap and delta, not
        // a pixel count. For 5 5 7 7 7 the stretch is the two 5s, written as 2 5, and the next
        // pass writes 3 7.
        if (n < 3) {
            // Absolute mode needs at least three pixels; shorter stretches go as short runs.
            for (int i = x; i < end;) {
                int r = 1;
                while (i + r < end && row[i + r] == row[i])
                    ++r;
                out.push_back(static_cast<std::uint8_t>(r));
                out.push_back(row[i]);
                i += r;
            }
        } else {
            out.push_back(0);
            out.push_back(static_cast<std::uint8_t>(n));
            out.insert(out.end(), row + x, row + end);
            if (n % 2 != 0)
                out.push_back(0); // absolute runs end on a 16-bit boundary
        }
        x = end;
    }
}

} // namespace

std::vector<std::uint8_t> EncodeRle8(const std::vector<std::uint8_t>& indices, int width,
                                     int height)
{
    // The signs are tested first, because a negative size cast to size_t would become a huge
    // number.
    if (width <= 0 || height <= 0 ||
        indices.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        throw std::invalid_argument("RLE8: pixel count does not match width x height");
    std::vector<std::uint8_t> out;
    for (int y = height - 1; y >= 0; --y) {
        EncodeRow(indices.data() + static_cast<size_t>(y) * static_cast<size_t>(width), width, out);
        out.push_back(0);
        out.push_back(y == 0 ? 1 : 0); // end of bitmap after the top row, else end of line
    }
    return out;
}

std::vector<std::uint8_t> Rle8Bitmap(const std::vector<std::uint8_t>& indices, int width,
                                     int height, const std::vector<Rgb8>& palette)
{
    if (palette.empty() || palette.size() > 256)
        throw std::invalid_argument("RLE8: a palette holds 1 to 256 colours");
    for (std::uint8_t i : indices)
        if (i >= palette.size())
            throw std::invalid_argument("RLE8: pixel index beyond the palette");
    // Encoded before any header is written, since the file size and image size fields need its
    // length.
    const std::vector<std::uint8_t> data = EncodeRle8(indices, width, height);
    constexpr std::uint32_t kFileHeader = 14, kInfoHeader = 40;
    const auto paletteBytes = static_cast<std::uint32_t>(palette.size() * 4);
    // Where the pixel data starts: with two colours, 14 + 40 + 8 = 62.
    const std::uint32_t offset = kFileHeader + kInfoHeader + paletteBytes;

    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + static_cast<std::uint32_t>(data.size()));
    Put32(out, 0); // reserved
    Put32(out, offset);

    Put32(out, kInfoHeader);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height)); // positive: bottom-up, as RLE requires
    Put16(out, 1); // planes
    Put16(out, 8); // bits per pixel
    Put32(out, 1); // BI_RLE8
    Put32(out, static_cast<std::uint32_t>(data.size()));
    Put32(out, 2835); // 72 dpi
    Put32(out, 2835);
    Put32(out, static_cast<std::uint32_t>(palette.size()));
    Put32(out, 0); // all colours important

    // Palette entries are stored blue first, with a reserved zero as fourth byte.
    for (const Rgb8& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

} // namespace pic
