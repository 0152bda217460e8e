// The run journal's file in SystemDir, replaced in one step on every update so
// that a crash at any moment leaves either the old or the new journal whole.
#pragma once

#include "core/run_journal.h"

inline constexpr char kRunJournalName[] = "ValdunStarter.run";

// Writes the journal: a new file, flushed to disk, then moved over the old one.
bool SaveRunJournal(const char* systemDir, const RunJournal& journal);

// True when a whole journal was found and read.
bool LoadRunJournal(const char* systemDir, RunJournal& journal);

// True when a journal file exists, whole or not.
bool RunJournalExists(const char* systemDir);

void RemoveRunJournal(const char* systemDir);
