// One game run driven from outside: what the stand-in game is told to do,
// what it reported, and the starter's play button.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/journal/run_journal.h"

#include "support/installation.h"
#include "support/starter_process.h"

// Puts the stand-in game in place as "Valdun2.exe" (or, for the first
// generation, "ValdunMod.exe") and writes its instructions: lines of its
// [Run] section (see tests/standins/standin_game.cpp).
void InstallStandInGame(const GameInstallation& installation, const std::string& runLines,
                        bool firstGeneration = false);

// What the stand-in found when it started, by name ("commandline", "data",
// "key:Valdun.ini|GAME|speed", ...).
using StandInReport = std::map<std::string, std::string>;
// Waits for the stand-in's report; empty when the game did not start in time.
StandInReport WaitForStandInReport(const GameInstallation& installation, DWORD timeoutMs = 15000);
// Tells the stand-in to end.
void StopStandIn(const GameInstallation& installation);
// How many times a stand-in game started in this installation.
int StandInStarts(const GameInstallation& installation);

// Lays out a second-generation run of "mymod" for the waiting stand-in game:
// the mod stands in for ValdunGame, overrides one value in each settings
// file, brings archive out of Data\modarko, and the live dump is a copy of
// the saved one; the game leaves gameAbnormalExit 0 (a normal end). False
// when the live dump could not be laid.
bool LayOutSecondGenerationRun(const GameInstallation& installation, const std::string& archive);

// An interrupted run of "mymod" whose game still runs: starts the stand-in
// already in place as System\Valdun2.exe, in System\, and writes the run's
// journal naming that process, with GAME speed of Valdun.ini still to be put
// back to 1. False when the game could not be started.
bool StartInterruptedRun(const GameInstallation& installation, PROCESS_INFORMATION& game);

// Starts the installation's starter as a user does: success when it shows
// its list and no box; then it is closed and must end with 0.
testing::AssertionResult StartsQuietly(const GameInstallation& installation);

// Kills the starter while the waiting stand-in game of its run runs, then
// ends the game and waits for it; journal is the run's as the kill left it.
testing::AssertionResult KillDuringGame(const GameInstallation& installation, StarterProcess& starter,
                                        RunJournal& journal);

// Selects the row whose label holds name; false when there is none.
bool SelectModRow(const StarterProcess& starter, const char* name);
// Clicks the play button as a mouse click would.
void ClickPlay(const StarterProcess& starter);
// Waits until the run is over and the dialog takes input again.
bool WaitForUnlockedDialog(const StarterProcess& starter, DWORD timeoutMs = 15000);

// "ini*.tmp" files left in a folder.
int TemporaryDescriptorBackups(const std::string& directory);
// The "*.mod" files of a folder, sorted and joined by ';' as the stand-in reports them.
std::string ModFilesIn(const std::string& directory);
// A settings value, or "<absent>".
std::string SettingsValue(const std::string& file, const char* section, const char* key);
