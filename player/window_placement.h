// The player dialog's normal rectangle, remembered per user across runs in
// "Window.Placement" under HKCU\Software\Quennel\ValdunStarter.
#pragma once

#include <windows.h>

// Stores the dialog's normal (restored) rectangle. True when it was written.
bool SaveWindowPlacement(HWND dialog);

// Gives the dialog the stored rectangle, keeping its show state. True when a
// stored rectangle was applied.
bool RestoreWindowPlacement(HWND dialog);
