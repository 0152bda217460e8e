// The record on disk of a game run in progress: what the run is about to
// change and what it must put back. A starter that finds one at start-up
// finishes the interrupted run's undo. No Windows header here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class SettingsFile { Game, Addon };  // "Valdun.ini", "Corvel.ini"

struct JournalOverride {
    SettingsFile file;
    std::string section;
    std::string key;
    std::string oldValue;  // whole
};

// How far the swap of the base descriptor got.
enum class DescriptorStep {
    Untouched,            // nothing done, or name equals base
    BackupPending,        // an empty "ini*.tmp" placeholder may exist, name not yet known
    BaseMoving,           // backupFile exists; the base may or may not be moved into it
    BaseMoved,            // the base lies in backupFile; the mod's copy may stand in its place
    CopiedWithoutBackup,  // there was no base: the mod's copy may stand in its place
};

struct RunJournal {
    std::string mod;   // descriptor name, lower case
    std::string base;  // base descriptor name, lower case
    DescriptorStep descriptor = DescriptorStep::Untouched;
    std::string baseFile;    // full path of the base descriptor, as the file system spells it
    std::string backupFile;  // full path of the base's backup
    std::vector<JournalOverride> overrides;
    bool dumpConsumed = false;       // the saved dump may have been moved into the live dump
    bool gameStarting = false;       // the game may be running, perhaps before its id was recorded
    std::string gameExecutable;      // file name in SystemDir
    std::uint32_t gameProcessId = 0;
    std::uint64_t gameStartTime = 0;  // the process's creation time, as a FILETIME number
};

// The journal as text: a header line, one line per item, hex-encoded texts,
// and an end line, so that a cut file is never taken for a whole one.
std::string FormatRunJournal(const RunJournal& journal);

// False when text is not a whole journal.
bool ParseRunJournal(std::string_view text, RunJournal& journal);

// The journal's file in SystemDir (run_journal_win.cpp), replaced in one step
// on every update so that a crash at any moment leaves either the old or the
// new journal whole. Saving and reading try a file held by another program
// again for a moment.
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
