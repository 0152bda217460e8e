// Overrides of game settings for the length of one run.
#pragma once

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
