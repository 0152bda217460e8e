// Game runs asked for from the developer dialog: the game, or the editor.
#pragma once

#include <windows.h>

// True while either Shift key is held.
bool ShiftHeld();

// Records whether the editor is wanted and runs the selected mod.
void RequestLaunch(HWND dialog, bool editor);
