// The game's process: started, waited for with the dialog responsive, and
// found again by its executable's name.
#pragma once

#include <windows.h>

#include <functional>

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

// Calls visit with the id of each running process of that executable file
// name (any case) until it returns true. True when one did.
bool VisitProcessesNamed(const char* executable, const std::function<bool(DWORD id)>& visit);
