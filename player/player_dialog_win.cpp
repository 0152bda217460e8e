// The player starter: its entry point and dialog, with the mod list, the play
// button, the information and description panes, a resizable window that
// remembers its rectangle.
#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include "core/dialog/dialog_font_win.h"
#include "core/dialog/dialog_keys_win.h"
#include "core/dialog/screen_scale_win.h"
#include "core/game_run/game_run.h"
#include "core/mod_list/descriptor_text.h"
#include "core/mod_list/list_pictures.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/profile.h"
#include "core/startup/auto_start.h"
#include "core/startup/front_end.h"
#include "core/startup/starter_main.h"
#include "core/startup/starter_state.h"
#include "player/dialog_layout_win.h"
#include "player/info_document_win.h"
#include "player/link_target_win.h"
#include "player/pane_stream_win.h"
#include "player/window_placement.h"
#include "resources/resource_ids.h"

namespace {

struct PlayerState {
    PlayerControls Controls;
    SIZE MinTrackSize;
    LayoutMetrics Layout;  // in client pixels, measured once at WM_INITDIALOG
    bool LayoutMeasured;
    InfoLabels Labels;
};

PlayerState g_player;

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
    SendMessageA(g_player.Controls.infoPane, EM_SETBKGNDCOLOR, 0, GetSysColor(COLOR_BTNFACE));
}

void InitializeDialog(HWND dialog)
{
    g_state.DialogWindow = dialog;
    TakeCreationDpi(g_state.Scale, dialog);
    CreateIconLists(g_state.List, g_state.ModuleInstance, g_state.Scale.CreationDpi);
    PlayerControls& controls = g_player.Controls;
    g_state.List.Control = controls.list = GetDlgItem(dialog, IDC_MOD_LIST);
    controls.playButton = GetDlgItem(dialog, IDC_PLAY);
    controls.descriptionPane = GetDlgItem(dialog, IDC_DESCRIPTION_PANE);
    controls.infoPane = GetDlgItem(dialog, IDC_INFO_PANE);

    RECT frame = {};
    GetWindowRect(dialog, &frame);
    g_player.MinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
    g_player.Layout = MeasureDialogLayout(dialog, controls);
    g_player.LayoutMeasured = true;

    SetDialogIcon(dialog, g_state.List, g_state.ModuleInstance);
    CreateDialogFont(dialog, {controls.list, controls.playButton});
    PrepareModList(g_state.List);

    DetectLinks(controls.descriptionPane);
    DetectLinks(controls.infoPane);
    PaintInfoPaneBackground();

    FillModList(dialog);
    RestoreWindowPlacement(dialog);
}

// Shows the selected mod in both panes; with none, empty panes and no play.
void ShowSelectedMod()
{
    const PlayerControls& controls = g_player.Controls;
    EnableWindow(controls.playButton, FALSE);
    SetWindowTextA(controls.infoPane, "");
    SetWindowTextA(controls.descriptionPane, "");
    const ModRecord* record = GetSelectedMod(g_state.List);
    if (record == nullptr)
        return;
    EnableWindow(controls.playButton, TRUE);
    StreamTextIntoPane(controls.infoPane, record->infoText.c_str(), static_cast<int>(record->infoText.size()));
    StreamTextIntoPane(controls.descriptionPane, record->description.c_str(),
                       static_cast<int>(record->description.size()));
}

INT_PTR HandleNotify(HWND dialog, const NMHDR& header, LPARAM lParam)
{
    switch (header.code) {
    case LVN_ITEMACTIVATE:
        RunGame(RunContextFor(dialog));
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

INT_PTR CALLBACK PlayerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (HandleAutoStart(dialog, message, wParam))
        return TRUE;
    switch (message) {
    case WM_INITDIALOG:
        InitializeDialog(dialog);
        return TRUE;
    case WM_SIZE:
        if ((wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) && g_player.LayoutMeasured)
            LayOutDialog(g_player.Controls, g_player.Layout, g_state.Scale, g_player.MinTrackSize.cx,
                         LOWORD(lParam), HIWORD(lParam));
        return FALSE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_PLAY)
            RunGame(RunContextFor(dialog));
        return FALSE;
    case WM_NOTIFY:
        return HandleNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam), lParam);
    case WM_GETMINMAXINFO:
        if (g_player.MinTrackSize.cx > 0)
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize =
                ScaledMinTrackSize(g_state.Scale, g_player.MinTrackSize);
        return FALSE;
    case WM_DPICHANGED:
        FollowDpiChange(g_state.Scale, dialog, wParam, lParam, {g_player.Controls.list, g_player.Controls.playButton});
        return TRUE;
    case WM_SYSCOLORCHANGE:
        // Child controls hear of the change only from their parent.
        for (HWND control : {g_player.Controls.list, g_player.Controls.infoPane, g_player.Controls.descriptionPane})
            SendMessageA(control, WM_SYSCOLORCHANGE, 0, 0);
        PaintInfoPaneBackground();
        return FALSE;
    case WM_CLOSE:
        SaveWindowPlacement(dialog);
        DestroyWindow(dialog);
        return TRUE;
    case WM_DESTROY:
        DeleteDialogFont();
        return TRUE;
    default:
        return FALSE;
    }
}

// The release of Escape in the dialog closes it, as its close command does;
// an Escape typed into a box in front of it is the box's.
LRESULT CALLBACK PlayerKeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_state.DialogWindow != nullptr && wParam == VK_ESCAPE &&
        KeyMeantForDialog(g_state.DialogWindow, wParam, lParam) && KeyReleased(lParam))
        SendMessageA(g_state.DialogWindow, WM_CLOSE, 0, 0);
    return CallNextHookEx(g_state.KeyboardHook, code, wParam, lParam);
}

// Locked in this order during a run, unlocked in the reverse one.
constexpr LockedControl kLockedControls[] = {{IDC_MOD_LIST, false}, {IDC_PLAY, true}};

class PlayerFrontEnd final : public FrontEnd {
public:
    DLGPROC DialogProcedure() override { return PlayerDialogProc; }
    HOOKPROC KeyboardHook() override { return PlayerKeyboardHook; }

    // The player starter has no editor to start.
    void Start(HINSTANCE instance, bool) override { LoadInfoLabels(instance, g_player.Labels); }

    // The stored rectangle decides the size; minimised or maximised, the
    // dialog is shown once more so that it appears as the platform shows it.
    void ShowFirstTime(HWND dialog) override
    {
        ShowWindow(dialog, SW_HIDE);
        ShowWindow(dialog, SW_SHOW);
    }

    std::span<const LockedControl> LockedControls() override { return kLockedControls; }

    bool StartsEditor() override { return false; }
    void ExtendCommandLine(HWND, char*, std::size_t) override {}

    // The row shows the descriptor's title; the panes its information texts.
    void ReadDescriptorTexts(ModRecord& record, const char* path, const char* fileName, char* label,
                             std::size_t room) override
    {
        BuildInfoTexts(record, g_player.Labels, path, fileName);
        label[0] = ' ';
        ReadProfileText(path, "INFO", "Title", fileName, label + 1, kDescriptorValueReadRoom);
        FinishPlayerLabel(label, room, fileName);
    }
};

PlayerFrontEnd g_frontEnd;

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    StarterEntry(g_frontEnd);
}
