// Overrides of game settings for the length of one run.
#pragma once

#include "core/mod_list/mod_record.h"

// For each entry in list order: saves the key's current value whole and
// writes the entry's value, but only when the key exists with a non-empty
// value that is not InvalidMarker; otherwise marks the entry with
// InvalidMarker. Never adds a key, a section or a file.
void ApplyOverrides(OverrideEntry* list, const char* settingsFile);

// Writes the saved values back, walking the list backwards so that a key
// listed twice gets the value it had before the run.
void RestoreOverrides(const OverrideEntry* list, const char* settingsFile);
