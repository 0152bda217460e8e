// The archives' Windows half: what the platform's "*.mod" search returns
// that is an archive, what the user is told of an archive, and the archive
// step of the undo.
#pragma once

#include <windows.h>

#include <string>

#include "core/game_run/run_context.h"
#include "core/game_run/run_undo.h"

// True for a file whose own name ends in ".mod". A folder of that name (an
// archive unpacked into "treasure.mod\") is no archive and never moves.
bool IsModArchive(const WIN32_FIND_DATAA& entry);

// What keeps Data\ from holding exactly the mod's archives, each naming the
// archive and, where there is one, the system's reason.
std::string ArchiveMissingText(const char* archive);
std::string ArchiveNotActivatedText(const char* archive, DWORD error);
// An archive the mod does not name stays in Data\ beside the mod's.
std::string ArchiveNotParkedText(const char* archive, DWORD error);

// The archive step of the undo: every archive parked; each one still in
// Data\ afterwards is tried once more for the reason. One that cannot move
// stays where it is. Where no parking folder can be, nothing was let in.
void ParkAllArchives(const StartFacts& facts, UndoOutcome& outcome);
