// The game's process: started, or the one message of a run that could not
// start it; the run's own wait for it, with the dialog responsive; and the
// wait for the game of an interrupted run, which the user can end.
#pragma once

#include <windows.h>

#include <functional>

// Starts commandLine in the current directory, shown normally. On failure
// returns false with the system's error code in error.
bool StartGameProcess(char* commandLine, PROCESS_INFORMATION& game, DWORD& error);
// The one message of a run: the command line and the system's text for error.
void ShowLaunchFailure(HWND dialog, const char* commandLine, DWORD error);

// Waits until process ends, the dialog's messages handled meanwhile; without
// a dialog, a plain wait. Before each sleep, wakeAfter (when given) says
// after how many milliseconds to wake without news (INFINITE: only for the
// end or new input).
void WaitForProcess(HWND dialog, HANDLE process, const std::function<DWORD()>& wakeAfter = {});

// Waits for the run's game to end, pressing away the game's "SmartHeap
// Library" box; closes the game's handles.
void WaitForGame(HWND dialog, PROCESS_INFORMATION& game);

// Waits until game (a process handle, kept open by the caller) ends or the
// user stops waiting. Stopping while the game shows a window asks first:
// the running game would lose the mod's files. program is the executable's
// path, processId its id, both named in the box. The box closes by itself
// when the game ends.
void WaitForInterruptedGame(HWND owner, HANDLE game, DWORD processId, const char* program);
