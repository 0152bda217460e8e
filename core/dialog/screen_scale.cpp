/*
 * Adapts lengths and picture sizes to a screen's DPI.
 */
#include "core/dialog/screen_scale.h"

int ScaleToDpi(int length, int fromDpi, int toDpi)
{
    if (fromDpi == toDpi || fromDpi <= 0 || toDpi <= 0 || length < 0)
        return length;
    // Rounds to nearest: 7 from 96 to 144 is 1056 / 96 = 11.
    return static_cast<int>((static_cast<long long>(length) * toDpi + fromDpi / 2) / fromDpi);
}

int ListPictureSize(int dpi)
{
    return dpi >= 144 ? 64 : 32;
}
