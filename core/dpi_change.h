// The dialogs on screens of other resolutions: a move to another monitor
// (WM_DPICHANGED) and the sizes measured at creation, scaled.
#pragma once

#include <windows.h>

#include <initializer_list>

// Takes the dialog's resolution at creation (WM_INITDIALOG).
void TakeCreationDpi(HWND dialog);

// Follows WM_DPICHANGED: the new resolution, DialogFont made for it and given
// to fontControls, the window moved onto the rectangle the system suggests.
void FollowDpiChange(HWND dialog, WPARAM wParam, LPARAM lParam, std::initializer_list<HWND> fontControls);

// MinTrackSize at the current resolution, for WM_GETMINMAXINFO.
POINT ScaledMinTrackSize();
