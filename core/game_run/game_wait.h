// The wait for the game of an interrupted run, which the user can end: a
// box names the program waited for and closes by itself when it ends.
#pragma once

#include <windows.h>

// Waits until game (a process handle, kept open by the caller) ends or the
// user stops waiting. Stopping while the game shows a window asks first:
// the running game would lose the mod's files. program is the executable's
// path, processId its id, both named in the box.
void WaitForInterruptedGame(HWND owner, HANDLE game, DWORD processId, const char* program);
