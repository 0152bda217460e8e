// The start's own run ("-start"): asked for when the dialog is first shown,
// run from its message loop once the showing is over.
#pragma once

#include <windows.h>

// Called by a front end's dialog procedure before its own handling. True when
// it handled message (the procedure then returns TRUE): kAutoStartMessage,
// which runs the start's run. The first showing of the dialog while AutoStart
// is set posts that message and returns false, as for every other message.
bool HandleAutoStart(HWND dialog, UINT message, WPARAM wParam);
