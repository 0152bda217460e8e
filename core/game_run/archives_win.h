// What the platform's "*.mod" search returns that is an archive.
#pragma once

#include <windows.h>

// True for a file whose own name ends in ".mod". A folder of that name (an
// archive unpacked into "treasure.mod\") is no archive and never moves.
bool IsModArchive(const WIN32_FIND_DATAA& entry);
