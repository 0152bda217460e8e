// Sizes at a screen's resolution. No Windows header here.
#pragma once

// The resolution the dialogs are designed at (100 %).
constexpr int kDesignDpi = 96;

// A length (0 or more) measured at fromDpi, at toDpi, rounded to the nearest
// pixel; unchanged when the two are equal.
int ScaleToDpi(int length, int fromDpi, int toDpi);

// The side of the list pictures at dpi: 32 pixels up to 125 %, the 64-pixel
// drawings from 150 % on.
int ListPictureSize(int dpi);
