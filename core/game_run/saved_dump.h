// The engine's dump of the game root, kept per base between runs.
#pragma once

#include "core/game_run/run_context.h"
#include "core/game_run/run_undo.h"
#include "core/journal/run_journal.h"
#include "core/platform/path_room.h"
#include "core/platform/text_routines.h"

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

// The dump step of the undo. The saved dump is a cache the game can rebuild:
// when it cannot be kept, the game is told to rebuild, and the step is done.
// What may pass (a live dump that a virus scanner looks at, a disk that is
// full for a moment) is waited for only while waitForDump holds.
void PutDumpBack(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome, bool waitForDump);
