// The steps of one game run, each with its undo, in the order RunGame takes
// them. Every step that changes a file can be recorded before it is taken.
#pragma once

#include <windows.h>

#include "core/command_line.h"
#include "core/run_recorder.h"

// Disables the controls a run locks and the dialog's close command; the
// unlock enables them again in the reverse order.
void LockDialog(HWND dialog);
void UnlockDialog(HWND dialog);

// The base descriptor while a mod stands in for it.
struct DescriptorSwap {
    enum class State { Untouched, BackedUp, CopiedOverNothing } state;
    char backupFile[kPathRoom];  // the prior base descriptor, when BackedUp
};

// Sets the base descriptor aside in a new "ini*.tmp" of systemDir and copies
// the mod's descriptor in its place. A base that cannot be set aside is left
// untouched and gets no copy.
DescriptorSwap SwapInModDescriptor(const char* systemDir, const char* modDescriptor, const char* baseDescriptor,
                                   RunRecorder& recorder);
void PutBaseDescriptorBack(const DescriptorSwap& swap, const char* baseDescriptor);

// The engine's dump of gameRoot for one base.
struct DumpFiles {
    char liveDump[kPathRoom];   // "ARKOS.DMP"
    char savedDump[kPathRoom];  // "arkos_" base ".dmp"
};
bool NameDumpFiles(DumpFiles& dump, const char* gameRoot, const char* base);

// Puts the base's saved dump in place of the live one and tells the game it is
// good (gameAbnormalExit 0). The saved dump is consumed only when it was
// copied whole; otherwise the game is told to rebuild (gameAbnormalExit 1).
void PlaceSavedDump(const DumpFiles& dump, const char* gameSettingsFile);
// After a normal end (gameAbnormalExit 0), keeps a copy of the live dump.
void KeepDumpAfterNormalEnd(const DumpFiles& dump, const char* gameSettingsFile);

// Starts commandLine in the current directory, shown normally. On failure
// returns false with the system's error code in error.
bool StartGameProcess(char* commandLine, PROCESS_INFORMATION& game, DWORD& error);
// The one message of a run: the command line and the system's text for error.
void ShowLaunchFailure(HWND dialog, const char* commandLine, DWORD error);

// Waits for the game to end while the dialog's messages are handled, pressing
// away the game's "SmartHeap Library" box; closes the game's handles.
void WaitForGame(HWND dialog, PROCESS_INFORMATION& game);
