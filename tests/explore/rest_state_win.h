// What an installation must be once a case is over: every file of the user as
// it was laid out, or as the game left it, and nothing new but what the game
// made.
#pragma once

#include <string>

#include "support/snapshot.h"

// The differences that may not be, one line each; empty when none. Archives
// may lie in Data\ or Data\modarko\, and of two copies of one name the newer
// must be kept; dumps are a cache the game rebuilds; the settings files are
// compared by value, with the game's own keys (gameRan: a game ran; gameWrote:
// it wrote [USER] name) as it left them.
std::string RestDifferences(const TreeSnapshot& before, const TreeSnapshot& after, bool gameRan, bool gameWrote);

// The archive's name of "Data\x.mod" or "Data\modarko\x.mod", else empty.
std::string ArchiveOf(const std::string& path);
