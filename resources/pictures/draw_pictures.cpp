// Writes the program's list pictures (strip.bmp at 32 px and strip64.bmp at
// 64 px, RLE8) and its icon (starter.ico).
// Usage: draw_pictures OUTDIR
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "ico.h"
#include "palette.h"
#include "pictures.h"
#include "rle8.h"

namespace pic {

// Draws every picture at a given size, reduces the colours to palettes and writes two bitmaps and
// an icon. The order of this list fixes each picture's place in the strip, so inserting or moving
// an entry shifts the ones after it. StripBitmap turns the list into one row of palette indices,
// with entry 0 for transparent pixels, while Icon draws the emblem afresh in several sizes and two
// colour depths. Both return finished bytes, and main passes these to WriteFile.
std::vector<Image> StripPictures(int size)
{
    return {Emblem(EmblemColour::warm, size),
            Emblem(EmblemColour::blue, size),
            Emblem(EmblemColour::green, size),
            TreasureMap(size),
            OpenBook(0, size),
            OpenBook(1, size),
            OpenBook(2, size),
            ClosedBook(size),
            Dog(size),
            Swordfish(size),
            Bell(size),
            StoneFigure(size),
            Lightning(size),
            RainCloud(size),
            Snowflake(size),
            Sun(size),
            Eye(size),
            SmilingFace(0, size),
            SmilingFace(1, size),
            SmilingFace(2, size),
            LightBulb(size),
            WarningSign(size),
            CountryFlag(Country::germany, size),
            CountryFlag(Country::unitedKingdom, size),
            CountryFlag(Country::spain, size),
            CountryFlag(Country::italy, size),
            CountryFlag(Country::france, size),
            CountryFlag(Country::unitedStates, size),
            CreatureOnBlack(size),
            EmblemOnBlack(size)};
}

} // namespace pic

namespace {

using namespace pic;

// Must equal the length of the list above. StripBitmap checks this before it uses the number for
// the width and as a loop bound.
constexpr int kPictures = 30;
const Rgb8 kMagenta{255, 0, 255};

Rgb8 ToRgb8(Rgb c)
{
    // Clamping before adding one half keeps the conversion in range: 127.6 becomes 128, and 255
    // becomes 255.5, which is cut back to 255.
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Without binary mode Windows would write two bytes for every 0x0A and spoil the file. A
    // failed open also shows up in the check after the write.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// The 30 pictures side by side, each cell x cell pixels.
std::vector<std::uint8_t> StripBitmap(int cell)
{
    const std::vector<Image> pictures = StripPictures(cell);
    if (pictures.size() != kPictures)
        throw std::logic_error("the strip needs 30 pictures");
    const int width = cell * kPictures;

    // Repeated colours are kept, so the list reflects how many pixels use each one.
    std::vector<Rgb8> used;
    for (const Image& img : pictures)
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x)
                if (img.At(x, y).opaque)
                    used.push_back(ToRgb8(img.At(x, y).colour));

    // Entry 0 is the transparent magenta; no drawn colour may land on it.
    std::vector<Rgb8> palette{kMagenta};
    // At most 255 colours plus magenta make 256 entries, the most that one byte can index. A
    // colour equal to magenta moves by one step of red.
    for (Rgb8 c : MedianCut(used, 255))
        palette.push_back(c == kMagenta ? Rgb8{254, 0, 255} : c);

    // Starting at zero means transparent pixels need no write. Rows run across the whole strip:
    // with 32-pixel cells, picture 2 at x = 5, y = 1 has index 960 + 64 + 5 = 1029.
    std::vector<std::uint8_t> indices(static_cast<size_t>(width * cell), 0);
    for (int i = 0; i < kPictures; ++i)
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const Pixel& p = pictures[static_cast<size_t>(i)].At(x, y);
                if (p.opaque)
                    indices[static_cast<size_t>(y * width + i * cell + x)] =
                        static_cast<std::uint8_t>(Nearest(palette, ToRgb8(p.colour), 1));
            }
    return Rle8Bitmap(indices, width, cell, palette);
}

IconImage ToIconImage(const Image& img, int bits, const std::vector<Rgb8>& palette)
{
    // Only the width is passed on, so the image has to be square.
    IconImage out{img.Width(), bits, palette, {}, {}};
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            const Pixel& p = img.At(x, y);
            // Both lists grow together, row by row from the top, so one position describes the
            // same pixel in each.
            out.indices.push_back(
                p.opaque ? static_cast<std::uint8_t>(Nearest(palette, ToRgb8(p.colour))) : 0);
            out.transparent.push_back(!p.opaque);
        }
    return out;
}

// The emblem at 16, 32, 48 and 64 px in 256 colours, and at 16 and 32 px in the
// 16 standard colours as well.
std::vector<std::uint8_t> Icon()
{
    std::vector<Image> full;
    // The order matters below: full[0] is 32 px, full[1] is 16, full[2] is 48 and full[3] is 64.
    for (int size : {32, 16, 48, 64}) {
        full.emplace_back(size, size);
        DrawEmblem(full.back(), EmblemColour::warm);
    }
    Image big16(32, 32), small16(16, 16);
    DrawEmblem(big16, EmblemColour::warm, Palette::vga16);
    DrawEmblem(small16, EmblemColour::warm, Palette::vga16);

    // Black first: the XOR colour under transparent pixels.
    std::vector<Rgb8> used;
    for (const Image& img : full)
        for (int y = 0; y < img.Height(); ++y)
            for (int x = 0; x < img.Width(); ++x)
                if (img.At(x, y).opaque)
                    used.push_back(ToRgb8(img.At(x, y).colour));
    // One palette serves all four 256-colour images. Magenta needs no special care here, as
    // transparency is kept in a separate list.
    std::vector<Rgb8> palette256{{0, 0, 0}};
    for (Rgb8 c : MedianCut(used, 255))
        palette256.push_back(c);

    return IconFile({ToIconImage(big16, 4, VgaPalette()), ToIconImage(full[0], 8, palette256),
                     ToIconImage(small16, 4, VgaPalette()), ToIconImage(full[1], 8, palette256),
                     ToIconImage(full[2], 8, palette256), ToIconImage(full[3], 8, palette256)});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: draw_pictures OUTDIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        std::filesystem::create_directories(dir);
        // Each file's bytes are complete before WriteFile opens it, so an error while drawing
        // leaves that file untouched; files written earlier remain.
        WriteFile(dir / "strip.bmp", StripBitmap(32));
        WriteFile(dir / "strip64.bmp", StripBitmap(64));
        WriteFile(dir / "starter.ico", Icon());
    } catch (const std::exception& e) {
        std::cerr << "draw_pictures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
