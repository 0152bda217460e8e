/*
 * Converts pixel lengths between DPI values and picks the list picture size.
 */
#include "core/screen_scale.h"

int ScaleToDpi(int value, int fromDpi, int toDpi)
{
    if (fromDpi == toDpi || fromDpi <= 0 || toDpi <= 0)
        return value;
    long long scaled = static_cast<long long>(value) * toDpi;
    // From 96 to 144, 5 gives 768 / 96 = 8.
    long long half = fromDpi / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / fromDpi : -((-scaled + half) / fromDpi));
}

int ListPictureSize(int dpi)
{
    return dpi >= 144 ? 64 : 32;
}
