// The dialog during a game run: the front end's controls and the close
// command disabled, so that the user cannot start or close anything.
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
