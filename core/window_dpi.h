// The screen resolution a window is shown at.
#pragma once

#include <windows.h>

// Dots per inch of the window's monitor where the system tells it per window
// (per-monitor awareness), otherwise of the screen; 96 when neither answers.
int WindowDpi(HWND window);
