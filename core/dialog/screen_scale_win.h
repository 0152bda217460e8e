// The dialogs at the screen's resolution: the resolution a window is shown
// at, a move to a screen of another (WM_DPICHANGED), and the places and sizes
// measured at creation, scaled.
#pragma once

#include <windows.h>

#include <initializer_list>

// Dots per inch of the window's monitor where the system tells it per window
// (per-monitor awareness), otherwise of the screen; 96 when neither answers.
int WindowDpi(HWND window);

// Dots per inch when WM_INITDIALOG measured a dialog, and now.
struct DialogScale {
    int CreationDpi;
    int CurrentDpi;
};

// Takes the dialog's resolution at creation (WM_INITDIALOG).
void TakeCreationDpi(DialogScale& scale, HWND dialog);

// Follows WM_DPICHANGED: the new resolution, the dialog font made for it and
// given to fontControls, the window moved onto the rectangle the system
// suggests.
void FollowDpiChange(DialogScale& scale, HWND dialog, WPARAM wParam, LPARAM lParam,
                     std::initializer_list<HWND> fontControls);

// A length measured at creation, at the dialog's current resolution.
int ScaledFromCreation(const DialogScale& scale, int length);
// The minimum track size measured at creation, at the current resolution.
POINT ScaledMinTrackSize(const DialogScale& scale, SIZE measured);

// Where control lies in dialog's client area, in pixels.
RECT ClientRectOf(HWND dialog, HWND control);
