// Whether an icon file can be handed to the platform: its directory and the
// pictures it points to must lie wholly inside the file. No Windows header.
#pragma once

#include <cstddef>

// The first bytes of an icon (or cursor) file: reserved 0, then type 1 or 2.
inline constexpr std::size_t kIconHeaderSize = 6;
bool StartsLikeIconFile(const unsigned char* data, std::size_t size);

// True when data, a whole icon file, has at least one picture, every picture
// lies inside the file behind the directory, and every bitmap picture holds
// the colour table and bitmaps its header claims (PNG pictures are left to
// the platform's decoder).
bool IconFileIsWhole(const unsigned char* data, std::size_t size);

// Reads the file at path and, when it is an icon file, checks it as above;
// other files (programs, libraries) are left to the platform. False when an
// icon file is damaged or cannot be read.
bool IconSourceIsSafe(const char* path);
