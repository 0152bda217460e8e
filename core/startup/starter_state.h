// The core's process-wide record: what the window procedures must reach, the
// start-up facts and the flags of a run, the dialog and the mod list with its
// pictures. A front end keeps its own controls and state.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "core/game_run/run_context.h"

class FrontEnd;

struct StarterState {
    StartFacts Facts;
    RunFlags Flags;
    FrontEnd* Front;

    HINSTANCE ModuleInstance;
    HWND DialogWindow;
    // Dots per inch when WM_INITDIALOG measured the window, and now.
    int CreationDpi;
    int CurrentDpi;
    HHOOK KeyboardHook;
    HIMAGELIST IconStrip;
    HIMAGELIST ListImages;
    HWND ModList;  // 1001
};

extern StarterState g_state;

// What a run, its undo or the recovery is given, with dialog (null before
// the dialog exists or when it could not be made).
RunContext RunContextFor(HWND dialog);
