// The game's emblem: a crest whose "V" holds a torch flame.
#include "pictures.h"

namespace pic {

namespace {

// Paints the crest as nested layers in a 32-unit square whose y runs downwards, so one set of
// coordinates serves several pixel sizes. DrawEmblem is the centre: it picks a colour set and then
// takes one of three routes, a hand-set pixel pattern for small images, flat tones for the
// 16-colour palette, or gradients. Later layers cover earlier ones, so the order of the fills
// decides what shows. The two functions at the end create an image, hand it to DrawEmblem and
// return it, one of them over a black square.
struct Theme {
    Rgb rimLight, rimDark, fieldLight, fieldDark, markLight, markDark, flameOuter, flameInner;
};

// Shadows shift in hue (gold to amber) rather than just towards black.
Theme ThemeFor(EmblemColour colour)
{
    switch (colour) {
    case EmblemColour::blue:
        return {Hex(0xf0f6ff), Hex(0x6e7f9e), Hex(0x5c9cf0), Hex(0x1a3f98),
                Hex(0xffffff), Hex(0x9aacc8), Hex(0x48c0ff), Hex(0xe0faff)};
    case EmblemColour::green:
        return {Hex(0xf4f0a0), Hex(0x8a8a2a), Hex(0x68c858), Hex(0x1c6a28),
                Hex(0xfcfcd0), Hex(0xb0b050), Hex(0xb8f040), Hex(0xf8ffd8)};
    // Warm leaves the switch for the final return, which also serves a value outside the enum, so
    // every path yields a theme.
    case EmblemColour::warm:
        break;
    }
    return {Hex(0xffe890), Hex(0xb06a10), Hex(0xec5a3c), Hex(0x8c1a18),
            Hex(0xffe46a), Hex(0xc47a14), Hex(0xff8c1a), Hex(0xfff4b0)};
}

// Shield outline shrunk by `inset` design units.
std::vector<P> ShieldPoints(float inset)
{
    // The sides and top move in by the full inset and the tip by one and a half times as much,
    // because the edges meet there at a slant. An inset of 3 gives l = 6.5, r = 25.5, top = 7 and
    // tip = 26, while the shoulder stays at 13.
    const float l = 3.5f + inset, r = 28.5f - inset, top = 4.0f + inset;
    const float tip = 30.5f - inset * 1.5f, shoulder = 13.0f;
    return Join({Quadratic({l, top}, {16, top - 3}, {r, top}, 12),
                 Quadratic({r, shoulder}, {r, 24}, {16, tip}, 14),
                 Quadratic({16, tip}, {l, 24}, {l, shoulder}, 14)});
}

// At 16 px the crest is drawn by hand: geometry that small turns to mush.
void DrawSmallEmblem(Image& img, const std::map<char, Rgb>& colours)
{
    // Capitals are the lit tones and small letters their shaded partners, split down the middle.
    // Both colour maps in DrawEmblem must hold all nine letters used here; the dot has no entry in
    // either.
    Stamp(img, 0, 0,
          {
              ".kkkkkkkkkkkkkk.",
              ".kRRRRRRRRRRRRk.",
              ".kRFFFFFOffffrk.",
              ".kRVVFFOOffvvrk.",
              ".kRFVVOYYOvvfrk.",
              ".kRFVVOYYOvvfrk.",
              ".kRFFVVYYvvffrk.",
              ".kRFFVVOOvvffrk.",
              ".kRFFFVVvvfffrk.",
              ".kRFFFVVvvfffrk.",
              "..kRFFFVvfffrk..",
              "...kRFFVvffrk...",
              "....krFFffrk....",
              ".....krFfrk.....",
              "......krrk......",
              ".......kk.......",
          },
          colours);
}

} // namespace

void DrawEmblem(Image& img, EmblemColour colour, Palette palette)
{
    const bool small = img.Width() < 24;
    if (small) {
        // The 16-colour branch, here and in the large drawing below, ignores `colour`: its tones
        // are fixed.
        if (palette == Palette::vga16) {
            DrawSmallEmblem(img,
                            {{'k', Hex(0x000000)},
                             {'R', Hex(0xffff00)},
                             {'r', Hex(0x808000)},
                             {'F', Hex(0xff0000)},
                             {'f', Hex(0x800000)},
                             {'V', Hex(0xffff00)},
                             {'v', Hex(0x808000)},
                             {'O', Hex(0xffffff)},
                             {'Y', Hex(0xffffff)}});
        } else {
            const Theme t = ThemeFor(colour);
            DrawSmallEmblem(img,
                            {{'k', InkFor(t.rimDark)},
                             {'R', t.rimLight},
                             {'r', t.rimDark},
                             {'F', t.fieldLight},
                             {'f', t.fieldDark},
                             // Deeper gold and a paler flame than at 32 px, to keep them apart.
                             {'V', Mix(t.markLight, t.markDark, 0.3f)},
                             {'v', t.markDark},
                             {'O', t.flameOuter},
                             {'Y', Lighter(t.flameInner, 0.6f)}});
        }
        // Without this return the large geometry would be painted over the stamped pixels.
        return;
    }

    // Two curves that share both ends close the flame. Its foot at y = 20 lies below the V's notch
    // at y = 19, so the V, painted later, hides it.
    const auto flame = Polygon(Join({Cubic({16, 20}, {10.5f, 18}, {12, 10}, {16.8f, 3.5f}, 12),
                                     Cubic({16.8f, 3.5f}, {17.5f, 9}, {22, 12}, {16, 20}, 12)}));
    const auto core = Polygon(Join({Cubic({16, 19}, {13.3f, 17}, {14, 12}, {16.5f, 8}, 10),
                                    Cubic({16.5f, 8}, {17, 12}, {19.5f, 14}, {16, 19}, 10)}));
    const auto v =
        Polygon({{6.8f, 7.5f}, {11.2f, 7.5f}, {16, 19}, {20.8f, 7.5f}, {25.2f, 7.5f}, {16, 27}});

    if (palette == Palette::vga16) {
        // Flat tones from the 16 standard colours with black rims: nothing left to dither.
        const Rgb yellow = Hex(0xffff00), olive = Hex(0x808000), red = Hex(0xff0000),
                  maroon = Hex(0x800000), white = Hex(0xffffff), black = Hex(0x000000);
        Fill(img, Polygon(ShieldPoints(0)), Split(yellow, olive, 30));
        Fill(img, Polygon(ShieldPoints(2.2f)), black);
        Fill(img, Polygon(ShieldPoints(3.0f)), Split(red, maroon, 34), Edge::hard);
        Fill(img, flame, yellow, Edge::hard);
        Fill(img, core, white, Edge::hard);
        // The V gets an image of its own so that its black rim follows the letter; on `img` the
        // outline would have the whole crest to follow.
        Image mark(img.Width(), img.Height());
        Fill(mark, v, Split(yellow, olive, 40));
        OutlineWith(mark, black);
        Over(img, mark);
        OutlineWith(img, black);
        return;
    }

    const Theme t = ThemeFor(colour);
    // Each smaller shield leaves a band of the one beneath: on the left the edges fall at 3.5, 5.7
    // and 6.5, which gives a rim 2.2 units wide and a dark line of 0.8.
    Fill(img, Polygon(ShieldPoints(0)), Linear(t.rimLight, t.rimDark, {5, 4}, {24, 28}));
    Fill(img, Polygon(ShieldPoints(2.2f)), InkFor(t.fieldDark));
    Fill(img, Polygon(ShieldPoints(3.0f)), Linear(t.fieldLight, t.fieldDark, {7, 6}, {24, 27}));
    // The flame rises behind the V, as from a torch's cup.
    Fill(img, flame, Radial(t.flameInner, t.flameOuter, {16, 15}, 8));
    Fill(img, core, Radial(Lighter(t.flameInner, 0.6f), t.flameInner, {16, 15}, 5));
    DrawOutlined(img, v, Linear(t.markLight, t.markDark, {8, 8}, {22, 24}));
    Outline(img);
}

Image Emblem(EmblemColour colour, int size)
{
    Image img(size, size);
    DrawEmblem(img, colour);
    return img;
}

Image EmblemOnBlack(int size)
{
    Image img(size, size);
    // The black covers the full 32 units first, so the pixels the emblem leaves transparent end up
    // opaque black.
    Fill(img, Rect(0, 0, 32, 32), Hex(0x000000));
    Over(img, Emblem(EmblemColour::blue, size));
    return img;
}

} // namespace pic
