// Keys that a front end's thread keyboard hook acts on. The hook sees every
// keystroke of the thread, also those typed into a message box in front of
// the dialog.
#pragma once

#include <windows.h>

// Whether the keystroke (the hook's key and flags) was meant for dialog: its
// press came while dialog was the active window, not a box in front of it. A
// release counts as its press did: Escape pressed in a box ends the box, and
// its release, which then reaches the dialog, was not meant for it.
bool KeyMeantForDialog(HWND dialog, WPARAM key, LPARAM flags);

// Whether the flags of the hook tell a release.
bool KeyReleased(LPARAM flags);
