// The game's process: started, or the one message of a run that could not
// start it.
#pragma once

#include <windows.h>

// Starts commandLine in the current directory, shown normally. On failure
// returns false with the system's error code in error.
bool StartGameProcess(char* commandLine, PROCESS_INFORMATION& game, DWORD& error);
// The one message of a run: the command line and the system's text for error.
void ShowLaunchFailure(HWND dialog, const char* commandLine, DWORD error);
