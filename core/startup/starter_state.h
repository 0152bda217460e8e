// The core's process-wide record: what the window procedures must reach, the
// start-up facts and the flags of a run, the dialog and the mod list with its
// pictures. A front end keeps its own controls and state.
#pragma once

#include <windows.h>

#include "core/dialog/screen_scale_win.h"
#include "core/game_run/run_context.h"
#include "core/mod_list/mod_list.h"

class FrontEnd;

struct StarterState {
    StartFacts Facts;
    RunFlags Flags;
    FrontEnd* Front;

    HINSTANCE ModuleInstance;
    HWND DialogWindow;
    DialogScale Scale;
    HHOOK KeyboardHook;
    ModList List;
};

extern StarterState g_state;

// Fills the list of g_state from SystemDir at the dialog's creation. While an
// interrupted run is finished, descriptors may still be swapped: the list
// stays empty and the dialog locked until they are back.
void FillModList(HWND dialog);

// What a run, its undo or the recovery is given, with dialog (null before
// the dialog exists or when it could not be made).
RunContext RunContextFor(HWND dialog);
