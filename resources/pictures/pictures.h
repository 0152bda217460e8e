// The drawing of each picture in the strip and the icon.
#pragma once

#include <vector>

#include "image.h"

namespace pic {

// Each picture is drawn size x size pixels from the same 32-unit design.

enum class EmblemColour { warm, blue, green };
enum class Palette { full, vga16 };
// Works at any size from 24 px up and at 16 px, where the mark is simplified.
// vga16 draws the warm emblem in flat tones of the 16 standard colours.
void DrawEmblem(Image& img, EmblemColour colour, Palette palette = Palette::full);
Image Emblem(EmblemColour colour, int size);
Image EmblemOnBlack(int size);

Image TreasureMap(int size);
Image OpenBook(int variant, int size); // variant 0, 1 or 2
Image ClosedBook(int size);
Image Dog(int size);
Image Swordfish(int size);
Image Bell(int size);
Image StoneFigure(int size);
Image CreatureOnBlack(int size);

Image Lightning(int size);
Image RainCloud(int size);
Image Snowflake(int size);
Image Sun(int size);

Image Eye(int size);
Image SmilingFace(int variant, int size); // variant 0, 1 or 2
Image LightBulb(int size);
Image WarningSign(int size);

enum class Country { germany, unitedKingdom, spain, italy, france, unitedStates };
Image CountryFlag(Country country, int size);

// All 30 pictures in strip order.
std::vector<Image> StripPictures(int size);

} // namespace pic
