// The run journal's file in SystemDir, replaced in one step on every update so
// that a crash at any moment leaves either the old or the new journal whole.
// Saving and reading try a file held by another program again for a moment.
#pragma once

#include <string>

#include "core/run_journal.h"

inline constexpr char kRunJournalName[] = "ValdunStarter.run";

// The journal's full path.
std::string RunJournalPath(const char* systemDir);

// Writes the journal: a new file, flushed to disk, then moved over the old one.
// On failure error holds the system's reason. Without waitWhileHeld a held
// file fails at once.
bool SaveRunJournal(const char* systemDir, const RunJournal& journal, unsigned long& error,
                    bool waitWhileHeld = true);

enum class JournalRead { Absent, Whole, Unreadable };
// Reads the journal. Unreadable: it exists but cannot be opened or is not a
// whole journal; error holds the system's reason.
JournalRead LoadRunJournal(const char* systemDir, RunJournal& journal, unsigned long& error);

// Removes the journal; true when it is gone (error holds why not).
bool RemoveRunJournal(const char* systemDir, unsigned long& error);

// Removes a new journal that a crash left unfinished before it replaced the
// old one.
void RemoveRunJournalDraft(const char* systemDir);
