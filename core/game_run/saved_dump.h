// The engine's dump of the game root, kept per base between runs.
#pragma once

#include "core/platform/path_room.h"

struct DumpFiles {
    char liveDump[kPathRoom];   // "ARKOS.DMP"
    char savedDump[kPathRoom];  // "arkos_" base ".dmp"
};
bool NameDumpFiles(DumpFiles& dump, const char* gameRoot, const char* base);

// Puts the base's saved dump in place of the live one. The game is told to
// rebuild (gameAbnormalExit 1) before the live dump is touched and that it is
// good (0) once the copy replaced it whole; only then is the saved dump
// consumed.
void PlaceSavedDump(const DumpFiles& dump, const char* gameSettingsFile);
// Whether the game last ended normally (gameAbnormalExit 0; a missing value
// is no normal end). False, with the last error set, when the settings file
// cannot be read: the answer is not known yet.
bool ReadGameEndedNormally(const char* gameSettingsFile, bool& normalEnd);
// Keeps a whole copy of the live dump as the base's saved one. False, with
// the last error set, when it cannot.
bool KeepLiveDump(const DumpFiles& dump);
// Tells the game to build its dump anew at its next start (gameAbnormalExit
// 1): the saved dump could not be kept, or there was nothing to keep.
bool TellGameToRebuildDump(const char* gameSettingsFile);
