// The player starter's dialog: the mod list, the play button, the information
// and description panes, a resizable window that remembers its rectangle.
#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <cstring>

#include "core/dpi_change.h"
#include "core/game_run.h"
#include "core/mod_list.h"
#include "core/starter_state.h"
#include "player/dialog_resize.h"
#include "player/link_opening.h"
#include "player/pane_stream.h"
#include "player/window_placement.h"
#include "resources/resource_ids.h"

namespace {

// Both panes report link clicks on the links they find themselves.
void DetectLinks(HWND pane)
{
    LRESULT mask = SendMessageA(pane, EM_GETEVENTMASK, 0, 0);
    SendMessageA(pane, EM_SETEVENTMASK, 0, mask | ENM_LINK);
    SendMessageA(pane, EM_AUTOURLDETECT, TRUE, 0);
}

// The information pane wears the dialog's face colour, also after the user
// changes the system colours.
void PaintInfoPaneBackground()
{
    SendMessageA(g_state.InfoPane, EM_SETBKGNDCOLOR, 0, GetSysColor(COLOR_BTNFACE));
}

void InitializeDialog(HWND dialog)
{
    g_state.DialogWindow = dialog;
    TakeCreationDpi(dialog);
    CreateIconLists();
    g_state.ModList = GetDlgItem(dialog, IDC_MOD_LIST);
    g_state.PlayButton = GetDlgItem(dialog, IDC_PLAY);
    g_state.DescriptionPane = GetDlgItem(dialog, IDC_DESCRIPTION_PANE);
    g_state.InfoPane = GetDlgItem(dialog, IDC_INFO_PANE);

    RECT frame = {};
    GetWindowRect(dialog, &frame);
    g_state.MinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
    MeasureDialogLayout(dialog);

    SetDialogIcon(dialog);
    CreateDialogFont(dialog, {g_state.ModList, g_state.PlayButton});
    PrepareModList();

    DetectLinks(g_state.DescriptionPane);
    DetectLinks(g_state.InfoPane);
    PaintInfoPaneBackground();

    ScanModDescriptors();
    RestoreWindowPlacement();
}

// Shows the selected mod in both panes; with none, empty panes and no play.
void ShowSelectedMod()
{
    EnableWindow(g_state.PlayButton, FALSE);
    SetWindowTextA(g_state.InfoPane, "");
    SetWindowTextA(g_state.DescriptionPane, "");
    const ModRecord* record = GetSelectedMod();
    if (record == nullptr)
        return;
    EnableWindow(g_state.PlayButton, TRUE);
    StreamTextIntoPane(g_state.InfoPane, record->infoText.c_str(), static_cast<int>(record->infoText.size()));
    StreamTextIntoPane(g_state.DescriptionPane, record->description.c_str(),
                       static_cast<int>(record->description.size()));
}

INT_PTR HandleNotify(HWND dialog, const NMHDR& header, LPARAM lParam)
{
    switch (header.code) {
    case LVN_ITEMACTIVATE:
        RunGame(dialog);
        return FALSE;
    case LVN_ITEMCHANGED:
        ShowSelectedMod();
        return FALSE;
    case EN_LINK: {
        BOOL opened = OpenClickedLink(dialog, *reinterpret_cast<const ENLINK*>(lParam)) ? TRUE : FALSE;
        // An opened link's click is not also taken by the pane.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, opened);
        return opened;
    }
    default:
        return FALSE;
    }
}

} // namespace

INT_PTR CALLBACK StarterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitializeDialog(dialog);
        return TRUE;
    case WM_SIZE:
        if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            LayOutDialog(LOWORD(lParam), HIWORD(lParam));
        return FALSE;
    case WM_SHOWWINDOW:
        if (wParam != 0 && InterlockedExchange(&g_state.AutoStart, 0) != 0)
            PostMessageA(dialog, kAutoStartMessage, 0, 0);
        return FALSE;
    case kAutoStartMessage:
        RunGame(dialog);
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_PLAY)
            RunGame(dialog);
        return FALSE;
    case WM_NOTIFY:
        return HandleNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam), lParam);
    case WM_GETMINMAXINFO:
        if (g_state.MinTrackSize.cx > 0)
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = ScaledMinTrackSize();
        return FALSE;
    case WM_DPICHANGED:
        FollowDpiChange(dialog, wParam, lParam, {g_state.ModList, g_state.PlayButton});
        return TRUE;
    case WM_SYSCOLORCHANGE:
        // Child controls hear of the change only from their parent.
        for (HWND control : {g_state.ModList, g_state.InfoPane, g_state.DescriptionPane})
            SendMessageA(control, WM_SYSCOLORCHANGE, 0, 0);
        PaintInfoPaneBackground();
        return FALSE;
    case WM_CLOSE:
        SaveWindowPlacement();
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        DeleteDialogFont();
        return TRUE;
    default:
        return FALSE;
    }
}
