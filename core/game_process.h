// The game's process: started, waited for with the dialog responsive, and
// found again by its executable's name.
#pragma once

#include <windows.h>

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

// The id of a running process of that executable file name (any case), or 0.
DWORD FindProcessByName(const char* executable);
