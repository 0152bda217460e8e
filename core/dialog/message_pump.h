// The dialog's messages taken while the starter waits (for the game, for a
// held file), so that it stays responsive.
#pragma once

#include <windows.h>

// Handles every queued message of the dialog and its controls.
void HandleDialogMessages(HWND dialog);
