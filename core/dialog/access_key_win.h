// Access keys that two controls of a dialog share.
#pragma once

#include <windows.h>

// Handles Alt+key (WM_SYSCHAR) for a key that more than one control of the
// dialog carries, as the Windows dialog manager does: each press moves the
// focus to the next of them, clicking none. False for any other message or
// key, which is left to IsDialogMessage.
bool MoveToSharedAccessKey(HWND dialog, const MSG& message);
