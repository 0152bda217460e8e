// Whether an icon file can be handed to the platform: its directory and the
// pictures it points to must lie wholly inside the file. No Windows header.
#pragma once

#include <cstddef>

#include "core/platform/path_room.h"

// The first bytes of an icon (or cursor) file: reserved 0, then type 1 or 2.
inline constexpr std::size_t kIconHeaderSize = 6;
bool StartsLikeIconFile(const unsigned char* data, std::size_t size);

// True when data, a whole icon file, has at least one picture, every picture
// lies inside the file behind the directory, and every bitmap picture holds
// the colour table and bitmaps its header claims (PNG pictures are left to
// the platform's decoder).
bool IconFileIsWhole(const unsigned char* data, std::size_t size);

// Reads the file at path when it is an ordinary file on this machine's own
// disks and, when it is an icon file, checks it as above; other files
// (programs, libraries) are left to the platform. A bare name not in the
// current folder is looked for in the system folder, and nowhere else. full
// gets the file's full path, the one to hand to the platform, so that it
// searches nowhere else.
// False when the path is refused, the file cannot be read, or an icon file is
// damaged.
bool IconSourceIsSafe(const char* path, char (&full)[kPathRoom]);
