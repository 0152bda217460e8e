// The developer starter's dialog: the mod list, the two launch buttons and the
// options that go onto the game's command line.
#include "core/dpi_change.h"
#include "core/game_run.h"
#include "core/mod_list.h"
#include "core/starter_state.h"
#include "developer/launch_request.h"
#include "developer/launch_switches.h"
#include "developer/level_label.h"
#include "developer/stored_options.h"
#include "developer/text_boxes.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kDefaultLevelPosition = 2;

void FetchControls(HWND dialog)
{
    g_state.ModList = GetDlgItem(dialog, IDC_MOD_LIST);
    g_state.PlayButton = GetDlgItem(dialog, IDC_PLAY);
    g_state.ParametersEdit = GetDlgItem(dialog, IDC_PARAMETERS);
    SendMessageA(g_state.ParametersEdit, EM_LIMITTEXT, kParametersLimit, 0);
    g_state.EditorButton = GetDlgItem(dialog, IDC_EDITOR);
    for (int i = 0; i < 4; ++i)
        g_state.SwitchBoxes[i] = GetDlgItem(dialog, IDC_REPARSE + i);
    g_state.LevelTrackbar = GetDlgItem(dialog, IDC_LEVEL);
    g_state.LevelLabel = GetDlgItem(dialog, IDC_LEVEL_LABEL);
}

void PrepareLevelTrackbar()
{
    HWND trackbar = g_state.LevelTrackbar;
    SendMessageA(trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(0, kLastLevelPosition));
    SendMessageA(trackbar, TBM_SETPAGESIZE, 0, 1);
    SendMessageA(trackbar, TBM_SETLINESIZE, 0, 1);
    SendMessageA(trackbar, TBM_SETPOS, TRUE, kDefaultLevelPosition);
    UpdateLogLevelLabel();
}

BOOL OnInitDialog(HWND dialog)
{
    g_state.DialogWindow = dialog;
    TakeCreationDpi(dialog);
    CreateIconLists();
    FetchControls(dialog);

    RECT frame;
    if (GetWindowRect(dialog, &frame))
        g_state.MinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};

    SetDialogIcon(dialog);
    CreateDialogFont(dialog, {g_state.ModList, g_state.PlayButton, g_state.EditorButton});
    FitTextBoxes(dialog);
    PrepareModList();
    PrepareLevelTrackbar();
    ScanModDescriptors();
    LoadOptions();
    // The platform gives the focus to the first tab stop, the list.
    return TRUE;
}

// The launch buttons are enabled exactly when a row is selected.
void FollowSelection()
{
    EnableWindow(g_state.PlayButton, FALSE);
    EnableWindow(g_state.EditorButton, FALSE);
    if (GetSelectedMod() != nullptr) {
        EnableWindow(g_state.PlayButton, TRUE);
        EnableWindow(g_state.EditorButton, TRUE);
    }
}

} // namespace

INT_PTR CALLBACK StarterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog(dialog);
    case WM_SHOWWINDOW:
        if (wParam != 0 && InterlockedExchange(&g_state.AutoStart, 0) != 0)
            PostMessageA(dialog, kAutoStartMessage, 0, 0);
        return FALSE;
    case kAutoStartMessage:
        RunGame(dialog);
        return TRUE;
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
        if (reinterpret_cast<HWND>(lParam) != g_state.LevelTrackbar)
            return TRUE;
        UpdateLogLevelLabel();
        return FALSE;
    case WM_GETMINMAXINFO:
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = ScaledMinTrackSize();
        return FALSE;
    case WM_DPICHANGED:
        FollowDpiChange(dialog, wParam, lParam, {g_state.ModList, g_state.PlayButton, g_state.EditorButton});
        return TRUE;
    case WM_CLOSE:
        SaveOptions();
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        DeleteDialogFont();
        return TRUE;
    default:
        return FALSE;
    }
}
