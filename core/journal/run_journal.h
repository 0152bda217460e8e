// The record on disk of a game run in progress: what the run is about to
// change and what it must put back. A starter that finds one at start-up
// finishes the interrupted run's undo. No Windows header here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/folder_identity.h"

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

// The format this starter writes. It reads every earlier one, and a later
// one for what it knows of it.
inline constexpr unsigned kRunJournalVersion = 2;

struct RunJournal {
    unsigned version = kRunJournalVersion;  // of the text it was read from
    FolderIdentity folder;                  // of SystemDir when the run began
    std::uint32_t starterProcessId = 0;     // the starter that keeps the journal
    std::uint64_t starterStartTime = 0;
    std::string mod;   // descriptor name, lower case
    std::string base;  // base descriptor name, lower case
    DescriptorStep descriptor = DescriptorStep::Untouched;
    // Paths relative to the game folder (version 1: full paths in SystemDir),
    // so that a moved installation is put back where it is now.
    std::string baseFile;    // the base descriptor, as the file system spells it
    std::string backupFile;  // the base's backup
    // The base descriptor before the run, to know it again without its backup.
    std::uint64_t baseSize = 0;
    std::uint64_t baseWriteTime = 0;  // a FILETIME number; 0: not recorded
    std::vector<JournalOverride> overrides;
    // Drafts the starter made beside files it changes, relative to the game
    // folder: the only files besides its own that an undo removes.
    std::vector<std::string> drafts;
    bool dumpConsumed = false;       // the saved dump may have been moved into the live dump
    bool gameStarting = false;       // the game may be running, perhaps before its id was recorded
    std::string gameExecutable;      // file name in SystemDir
    std::uint32_t gameProcessId = 0;
    std::uint64_t gameStartTime = 0;  // the process's creation time, as a FILETIME number
    // Lines of a later format that this starter does not know: kept as they
    // were whenever it rewrites the journal.
    std::vector<std::string> unknownLines;
};

// The journal as text: a header line, one line per item, hex-encoded texts,
// and an end line, so that a cut file is never taken for a whole one.
std::string FormatRunJournal(const RunJournal& journal);

// False when text is not a whole journal. Lines of kinds this starter does
// not know are kept; a later format's known lines may carry more fields.
bool ParseRunJournal(std::string_view text, RunJournal& journal);

// The full path of a file the journal names: relative ones under gameRoot;
// a version 1 journal's full paths name files of systemDir (the folder may
// have moved since), so only their names count.
std::string JournalFilePath(const RunJournal& journal, std::string_view stored, const char* gameRoot,
                            const char* systemDir);
// A path as the journal keeps it: relative to gameRoot when it lies there.
std::string JournalRelativePath(std::string_view path, const char* gameRoot);
// The game folder: the parent of systemDir (which ends with a separator),
// with its own separator.
std::string GameFolderOf(const char* systemDir);

// The journal's file, kRunJournalName in SystemDir (run_journal_win.cpp), is
// replaced in one step on every update so that a crash at any moment leaves
// either the old or the new journal whole. Saving and reading try a file held
// by another program again for a moment.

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

// A damaged journal is kept beside it under a name of its own:
// "ValdunStarter.run.damaged", or with a number after it when that name is
// taken (empty when all are). Setting it aside never replaces another file;
// false with the system's reason in error.
std::string DamagedRunJournalName(const char* systemDir);
bool SetDamagedRunJournalAside(const char* systemDir, const std::string& name, unsigned long& error);

// Removes a new journal that a crash left unfinished before it replaced the
// old one.
void RemoveRunJournalDraft(const char* systemDir);
