// The developer starter: its entry point and dialog, with the mod list, the
// two launch buttons and the options that go onto the game's command line.
#include <windows.h>

#include <commctrl.h>

#include "core/dialog/dialog_font_win.h"
#include "core/dialog/dialog_keys_win.h"
#include "core/dialog/screen_scale_win.h"
#include "core/game_run/game_command_line.h"
#include "core/game_run/game_run.h"
#include "core/mod_list/list_pictures.h"
#include "core/mod_list/mod_list.h"
#include "core/startup/auto_start.h"
#include "core/startup/front_end.h"
#include "core/startup/starter_main.h"
#include "core/startup/starter_state.h"
#include "developer/launch_switches.h"
#include "developer/log_viewer.h"
#include "developer/stored_options.h"
#include "developer/text_fit_win.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kDefaultLevelPosition = 2;

struct DeveloperState {
    HWND PlayButton;     // 1002
    HWND EditorButton;   // 1003
    HWND LevelLabel;     // 1012
    HWND LevelTrackbar;  // 1014
    SIZE MinTrackSize;
    bool EditorRequested;  // set before every run: the editor instead of the game
};

DeveloperState g_developer;

bool ShiftHeld()
{
    return GetKeyState(VK_LSHIFT) < 0 || GetKeyState(VK_RSHIFT) < 0;
}

void RequestLaunch(HWND dialog, bool editor)
{
    g_developer.EditorRequested = editor;
    RunGame(RunContextFor(dialog));
}

// Shows the level of the trackbar's position in the label and highlights the
// trackbar's range from 0 to that position.
void UpdateLogLevelLabel()
{
    WORD position = LOWORD(SendMessageA(g_developer.LevelTrackbar, TBM_GETPOS, 0, 0));
    SetWindowTextA(g_developer.LevelLabel, LogLevelText(position));
    SendMessageA(g_developer.LevelTrackbar, TBM_SETSEL, TRUE, MAKELPARAM(0, position));
}

void FetchControls(HWND dialog)
{
    g_state.List.Control = GetDlgItem(dialog, IDC_MOD_LIST);
    g_developer.PlayButton = GetDlgItem(dialog, IDC_PLAY);
    g_developer.EditorButton = GetDlgItem(dialog, IDC_EDITOR);
    g_developer.LevelTrackbar = GetDlgItem(dialog, IDC_LEVEL);
    g_developer.LevelLabel = GetDlgItem(dialog, IDC_LEVEL_LABEL);
    SendDlgItemMessageA(dialog, IDC_PARAMETERS, EM_LIMITTEXT, kParametersLimit, 0);
}

void PrepareLevelTrackbar()
{
    HWND trackbar = g_developer.LevelTrackbar;
    SendMessageA(trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(0, kLastLevelPosition));
    SendMessageA(trackbar, TBM_SETPAGESIZE, 0, 1);
    SendMessageA(trackbar, TBM_SETLINESIZE, 0, 1);
    SendMessageA(trackbar, TBM_SETPOS, TRUE, kDefaultLevelPosition);
}

BOOL OnInitDialog(HWND dialog)
{
    g_state.DialogWindow = dialog;
    TakeCreationDpi(g_state.Scale, dialog);
    CreateIconLists(g_state.List, g_state.ModuleInstance, g_state.Scale.CreationDpi);
    FetchControls(dialog);

    RECT frame;
    if (GetWindowRect(dialog, &frame))
        g_developer.MinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};

    SetDialogIcon(dialog, g_state.List, g_state.ModuleInstance);
    CreateDialogFont(dialog, {g_state.List.Control, g_developer.PlayButton, g_developer.EditorButton});
    FitTextBoxes(dialog, g_state.List.Control, g_developer.PlayButton);
    PrepareModList(g_state.List);
    PrepareLevelTrackbar();
    FillModList(dialog);
    LoadOptions(dialog);
    UpdateLogLevelLabel();
    // The platform gives the focus to the first tab stop, the list.
    return TRUE;
}

// The launch buttons are enabled exactly when a row is selected.
void FollowSelection()
{
    EnableWindow(g_developer.PlayButton, FALSE);
    EnableWindow(g_developer.EditorButton, FALSE);
    if (GetSelectedMod(g_state.List) != nullptr) {
        EnableWindow(g_developer.PlayButton, TRUE);
        EnableWindow(g_developer.EditorButton, TRUE);
    }
}

INT_PTR CALLBACK DeveloperDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (HandleAutoStart(dialog, message, wParam))
        return TRUE;
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog(dialog);
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && (LOWORD(wParam) == IDC_PLAY || LOWORD(wParam) == IDC_EDITOR))
            RequestLaunch(dialog, LOWORD(wParam) == IDC_EDITOR);
        return FALSE;
    case WM_NOTIFY:
        // The list is the only control that sends these codes.
        switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case LVN_ITEMACTIVATE:
            RequestLaunch(dialog, ShiftHeld());
            break;
        case LVN_ITEMCHANGED:
            FollowSelection();
            break;
        }
        return FALSE;
    case WM_HSCROLL:
        if (reinterpret_cast<HWND>(lParam) != g_developer.LevelTrackbar)
            return TRUE;
        UpdateLogLevelLabel();
        return FALSE;
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize =
            ScaledMinTrackSize(g_state.Scale, g_developer.MinTrackSize);
        return FALSE;
    case WM_DPICHANGED:
        FollowDpiChange(g_state.Scale, dialog, wParam, lParam,
                        {g_state.List.Control, g_developer.PlayButton, g_developer.EditorButton});
        return TRUE;
    case WM_CLOSE:
        SaveOptions(dialog);
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        DeleteDialogFont();
        return TRUE;
    default:
        return FALSE;
    }
}

// Enter in the dialog starts a run (with Shift, the editor) wherever the
// focus lies; releasing Escape closes. Keys typed into a box in front of the
// dialog are the box's.
LRESULT CALLBACK DeveloperKeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    HWND dialog = g_state.DialogWindow;
    if (code == HC_ACTION && dialog != nullptr && (wParam == VK_RETURN || wParam == VK_ESCAPE) &&
        KeyMeantForDialog(dialog, wParam, lParam)) {
        // During a run Enter belongs to whatever window has the focus (the
        // game's error box, for one).
        if (wParam == VK_RETURN && !g_state.Flags.LaunchBusy) {
            if (!KeyReleased(lParam))
                RequestLaunch(dialog, ShiftHeld());
            return 1;
        }
        if (wParam == VK_ESCAPE && KeyReleased(lParam))
            SendMessageA(dialog, WM_CLOSE, 0, 0);
    }
    return CallNextHookEx(g_state.KeyboardHook, code, wParam, lParam);
}

// Locked in this order during a run, unlocked in the reverse one.
constexpr LockedControl kLockedControls[] = {
    {IDC_MOD_LIST, false},     {IDC_PLAY, true},          {IDC_PARAMETERS, false},   {IDC_EDITOR, true},
    {IDC_REPARSE, false},      {IDC_WINDOW_MODE, false},  {IDC_NO_MUSIC, false},     {IDC_NO_SOUND, false},
    {IDC_LEVEL, false},        {IDC_CONVERT_TEXTURES, false}, {IDC_CONVERT_DATA, false}, {IDC_CONVERT_ALL, false},
    {IDC_PHYSICAL_FIRST, false},
};

class DeveloperFrontEnd final : public FrontEnd {
public:
    DLGPROC DialogProcedure() override { return DeveloperDialogProc; }
    HOOKPROC KeyboardHook() override { return DeveloperKeyboardHook; }

    void Start(HINSTANCE, bool editorRequested) override { g_developer.EditorRequested = editorRequested; }

    void ShowFirstTime(HWND dialog) override
    {
        // The developer dialog opens in its template size, never maximised.
        if (IsZoomed(dialog))
            ShowWindow(dialog, SW_RESTORE);
        ShowWindow(dialog, SW_HIDE);
        ShowWindow(dialog, SW_SHOW);
    }

    std::span<const LockedControl> LockedControls() override { return kLockedControls; }

    bool StartsEditor() override { return g_developer.EditorRequested; }

    // The engine switches, the message level (which starts the message
    // viewer) and the free parameters.
    void ExtendCommandLine(HWND dialog, char* commandLine, std::size_t room) override
    {
        LaunchOptionStates states;
        for (std::size_t i = 0; i < kSwitchCount; ++i)
            states.checked[i] = IsDlgButtonChecked(dialog, kSwitchBoxes[i].id) != BST_UNCHECKED;
        states.levelPosition = static_cast<unsigned long>(SendMessageA(g_developer.LevelTrackbar, TBM_GETPOS, 0, 0));
        states.closeAfterRun = g_state.Flags.CloseAfterRun;

        // Room for whatever part of the text could still fit the line; a
        // stored text may be longer than the edit's own limit.
        char parameters[kCommandLineRoom];
        if (SendDlgItemMessageA(dialog, IDC_PARAMETERS, WM_GETTEXTLENGTH, 0, 0) > 0 &&
            GetDlgItemTextA(dialog, IDC_PARAMETERS, parameters, static_cast<int>(sizeof(parameters))) > 0)
            states.parameters = parameters;

        if (AppendLaunchOptions(commandLine, room, states) && !IsLogViewerRunning())
            StartLogViewer(g_state.Facts);
    }

    // The plain label says all a mod maker needs.
    void ReadDescriptorTexts(ModRecord&, const char*, const char*, char*, std::size_t) override {}
};

DeveloperFrontEnd g_frontEnd;

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    StarterEntry(g_frontEnd);
}
