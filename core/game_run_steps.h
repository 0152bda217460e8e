// The steps of one game run, each with its undo, in the order RunGame takes
// them. Every step that changes a file can be recorded before it is taken.
#pragma once

#include <windows.h>

#include <string>

#include "core/command_line.h"
#include "core/run_recorder.h"

// Disables the controls a run locks and the dialog's close command; the
// unlock enables them again in the reverse order.
void LockDialog(HWND dialog);
void UnlockDialog(HWND dialog);

// What stopped an undo step: the file still to put back and the system's
// reason.
struct UndoFailure {
    std::string file;
    DWORD error = 0;
};

// Sets the base descriptor aside in a new "ini*.tmp" of systemDir and copies
// the mod's descriptor in its place, each step recorded before it is taken. A
// base that cannot be set aside is left untouched and gets no copy. False,
// with nothing more changed, when the journal cannot be saved.
bool SwapInModDescriptor(const char* systemDir, const char* modDescriptor, const char* baseDescriptor,
                         RunRecorder& recorder);
// Puts the base descriptor back as the journal's descriptor step says and
// marks the step done. Taking it again after success changes nothing.
bool PutBaseDescriptorBack(const char* systemDir, RunJournal& journal, UndoFailure& failure);

// The engine's dump of gameRoot for one base.
struct DumpFiles {
    char liveDump[kPathRoom];   // "ARKOS.DMP"
    char savedDump[kPathRoom];  // "arkos_" base ".dmp"
};
bool NameDumpFiles(DumpFiles& dump, const char* gameRoot, const char* base);

// Puts the base's saved dump in place of the live one. The game is told to
// rebuild (gameAbnormalExit 1) before the live dump is touched and that it is
// good (0) once the copy replaced it whole; only then is the saved dump
// consumed.
void PlaceSavedDump(const DumpFiles& dump, const char* gameSettingsFile);
// After a normal end (gameAbnormalExit 0), keeps a whole copy of the live
// dump. False, with the last error set, when it cannot.
bool KeepDumpAfterNormalEnd(const DumpFiles& dump, const char* gameSettingsFile);

// Starts commandLine in the current directory, shown normally. On failure
// returns false with the system's error code in error.
bool StartGameProcess(char* commandLine, PROCESS_INFORMATION& game, DWORD& error);
// The one message of a run: the command line and the system's text for error.
void ShowLaunchFailure(HWND dialog, const char* commandLine, DWORD error);

// Waits for the game to end while the dialog's messages are handled, pressing
// away the game's "SmartHeap Library" box; closes the game's handles.
void WaitForGame(HWND dialog, PROCESS_INFORMATION& game);
// Handles every queued message of the dialog and its controls.
void HandleDialogMessages(HWND dialog);
