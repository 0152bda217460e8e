// The core's process-wide record: the start-up facts, the flags of a run, the
// dialog and the mod list with its pictures. A front end keeps its own
// controls and state.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "core/platform/path_room.h"
#include "core/startup/command_line.h"

class FrontEnd;

// Found once by StarterMain, read by whatever runs the game or lists the mods.
struct StartFacts {
    char SystemDir[kPathRoom];  // the starter's directory, with a trailing backslash
    char GameRoot[kPathRoom];   // its parent, with a trailing backslash
    char PreselectedDescriptor[kPathRoom];
    bool FirstGeneration;  // "Valdun2.exe" is absent
};

struct StarterState : StartFacts {
    FrontEnd* Front;

    bool AutoStart;
    bool CloseAfterRun;
    // The wait of a run dispatches the dialog's messages, so a click or a key
    // can ask for another run inside one: this turns it away.
    bool LaunchBusy;
    bool RecoveryPending;  // an interrupted run's game still runs: no list yet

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
