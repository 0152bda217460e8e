// The drawing of each picture in the strip and the icon.
#pragma once

#include <vector>

#include "image.h"

namespace pic {

enum class EmblemColour { warm, blue, green };
enum class Palette { full, vga16 };
// Works at 32 px and at 16 px, where the mark is simplified. vga16 draws the warm
// emblem in flat tones of the 16 standard colours.
void DrawEmblem(Image& img, EmblemColour colour, Palette palette = Palette::full);
Image Emblem(EmblemColour colour);
Image EmblemOnBlack();

Image TreasureMap();
Image OpenBook(int variant); // 0, 1 or 2
Image ClosedBook();
Image Dog();
Image Swordfish();
Image Bell();
Image StoneFigure();
Image CreatureOnBlack();

Image Lightning();
Image RainCloud();
Image Snowflake();
Image Sun();

Image Eye();
Image SmilingFace(int variant); // 0, 1 or 2
Image LightBulb();
Image WarningSign();

enum class Country { germany, unitedKingdom, spain, italy, france, unitedStates };
Image CountryFlag(Country country);

// All 30 pictures in strip order.
std::vector<Image> StripPictures();

} // namespace pic
