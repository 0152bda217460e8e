// Overrides of game settings for the length of one run.
#pragma once

#include <windows.h>

#include <string>

#include "core/game_run/run_context.h"
#include "core/game_run/run_undo.h"
#include "core/journal/run_journal.h"
#include "core/mod_list/mod_record.h"

// For each entry in list order: saves the key's current value whole and
// writes the entry's value, but only when the key exists with a non-empty
// value that is not InvalidMarker; otherwise marks the entry with
// InvalidMarker. Never adds a key, a section or a file. False, with the last
// error saying why, at the first value that cannot be written; the entries
// after it are left unapplied (their saved value empty).
bool ApplyOverrides(OverrideEntry* list, const char* settingsFile);

// Writes the saved values back, walking the list backwards so that a key
// listed twice gets the value it had before the run. False when one could not
// be written (every other one is still tried).
bool RestoreOverrides(const OverrideEntry* list, const char* settingsFile);

// What the user is told when the mod's settings cannot be written into
// settingsFile, with the system's reason.
std::string OverridesNotWrittenText(const char* settingsFile, DWORD error);

// The overrides step of the undo: each key the journal holds gets its value
// from before the run back. A key of a held file waits for a retry; one that
// cannot be written at all is told, with the mod's value still in the file.
void PutOverridesBack(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome);
