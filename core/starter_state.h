// The one process-wide record of a starter: paths, flags, the dialog's window
// and control handles, image lists, font and fixed working texts.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "core/build_variant.h"
#include "core/command_line.h"

constexpr std::size_t kValueRoom = 4100;        // descriptor values, override lines
constexpr std::size_t kCommandLineRoom = 4360;  // the developer build's game command line
constexpr std::size_t kLabelRoom = 256;         // string-table texts of the player build

struct StarterState {
    char SystemDir[kPathRoom];
    char GameRoot[kPathRoom];
    char PreselectedDescriptor[kPathRoom];
#if STARTER_PLAYER_BUILD
    char RtfHeader[kLabelRoom];
    char VersionLabel[kLabelRoom];
#else
    char GameCommandLine[kCommandLineRoom];
#endif
    char ParseScratch[kValueRoom];
    char DialogScratch[kValueRoom];

    // Flags holding 0 or 1. The ones several places take are changed with
    // InterlockedExchange.
    volatile LONG FirstGeneration;
    volatile LONG AutoStart;
    volatile LONG CloseAfterRun;
    volatile LONG LaunchBusy;
    volatile LONG RecoveryPending;  // an interrupted run's game still runs: no list yet
#if !STARTER_PLAYER_BUILD
    volatile LONG EditorRequested;
    volatile LONG OptionsSaved;
#endif

    HINSTANCE ModuleInstance;
    HWND DialogWindow;
    HHOOK KeyboardHook;
    HIMAGELIST IconStrip;
    HIMAGELIST ListImages;
    HFONT DialogFont;

    HWND ModList;     // 1001
    HWND PlayButton;  // 1002
#if STARTER_PLAYER_BUILD
    HWND InfoPane;         // 1004
    HWND DescriptionPane;  // 1005
#else
    HWND EditorButton;     // 1003
    HWND ParametersEdit;   // 1007
    HWND SwitchBoxes[4];   // 1008 to 1011
    HWND LevelLabel;       // 1012
    HWND LevelTrackbar;    // 1014
#endif

    SIZE MinTrackSize;
    // Dots per inch when WM_INITDIALOG measured the window, and now.
    int CreationDpi;
    int CurrentDpi;
#if STARTER_PLAYER_BUILD
    // Layout metrics in client pixels, measured once at WM_INITDIALOG.
    struct {
        int listLeft;      // L
        int listTop;       // T
        int buttonWidth;   // BW
        int buttonHeight;  // BH
        int gapX;          // GX
        int gapY;          // GY
        bool measured;
    } Layout;
#endif
};

extern StarterState g_state;

// Each build supplies its dialog procedure and keyboard hook.
INT_PTR CALLBACK StarterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
