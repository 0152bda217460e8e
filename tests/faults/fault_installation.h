// A small installation for the fault table and the ordering rules, the start
// of its starter as a user answers it, and its state after a run.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "faults/seam_log.h"
#include "support/installation.h"
#include "support/snapshot.h"

inline constexpr char kJournalName[] = "ValdunStarter.run";
inline constexpr char kJournal[] = "System\\ValdunStarter.run";
inline constexpr char kRunArguments[] = "-start -game:swap";

// A mod that swaps the base descriptor, overrides keys in both settings
// files and brings two parked archives in (one with a blank in its name);
// two archives of another mod stay parked. The second generation has a saved
// dump of the base, and the live dump is its copy (the base ran last). So a
// whole run leaves every file as it was: whatever point a run is cut short
// at, the installation must end as it began. Every file has a fixed time.
void LayOut(const GameInstallation& installation, bool firstGeneration);

// The installation's files, without the stand-in game's own reports, and its
// settings files by value (section|key -> value).
struct InstallationState {
    TreeSnapshot files;
    std::map<std::string, std::map<std::string, std::string>> settings;
};
InstallationState StateOf(const GameInstallation& installation);
// One line per difference; empty when equal. gameAbnormalExit turned from 0
// to 1 is none: the game then rebuilds its dump, a cache.
std::string Differences(const InstallationState& expected, const InstallationState& found);

// What one start of the starter showed.
struct Launch {
    std::vector<std::string> told;   // the texts of the message boxes, in order
    bool stayedOpen = false;         // a -start that neither ran nor said why
    bool started = false;            // the platform started the process
    std::vector<DWORD> startErrors;  // why it did not at the tries before
    DWORD exitCode = STILL_ACTIVE;   // how it ended, once it has
};

// The exit code of a starter that the seam ended on the spot
// (core/platform/file_seam_win.cpp).
inline constexpr DWORD kKilledCode = 9;

// Starts the installation's starter and answers what it asks as a user in a
// hurry would (Cancel, or OK), until it has ended: a start with -start ends
// by itself after its run; any other is closed once its dialog takes input.
// With a log, the seam writes its calls there; with a fault, call number at
// ends the process or fails (see core/platform/file_seam_win.cpp).
Launch RunStarter(const GameInstallation& installation, const char* arguments, const std::string& log,
                  const char* fault = nullptr, long at = 0);

// A file's bytes; empty when it cannot be read.
std::string ReadText(const std::string& path);

// The same as RunStarter, returning the calls the starter made.
std::vector<SeamCall> LoggedRun(const GameInstallation& installation, const char* arguments, Launch& launch,
                                const char* fault = nullptr, long at = 0);
