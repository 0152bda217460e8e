// The dialog during a game run: the front end's controls and the close
// command disabled, so that the user cannot start or close anything.
#pragma once

#include <windows.h>

// Disables the controls a run locks and the dialog's close command; the
// unlock enables them again in the reverse order.
void LockDialog(HWND dialog);
void UnlockDialog(HWND dialog);
