// The dialog during a game run: its controls and close command disabled, so
// that the user cannot start or close anything, and its messages handled
// while the run waits (for the game, for a held file), so that it stays
// responsive.
#pragma once

#include <windows.h>

#include <span>

// A control that a game run disables. Launch controls are enabled again only
// while a row is selected; the others always.
struct LockedControl {
    int id;
    bool launches;
};

// Disables controls in their order and the dialog's close command; the
// unlock enables them again in the reverse order, the launch controls only
// when rowSelected.
void LockDialog(HWND dialog, std::span<const LockedControl> controls);
void UnlockDialog(HWND dialog, std::span<const LockedControl> controls, bool rowSelected);

// Handles every queued message of the dialog and its controls.
void HandleDialogMessages(HWND dialog);
