// The player starter's dialog procedure and keyboard hook.
#include "core/game_run.h"
#include "core/mod_list.h"
#include "core/starter_state.h"
#include "resources/resource_ids.h"

INT_PTR CALLBACK StarterDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        g_state.DialogWindow = dialog;
        CreateIconLists();
        g_state.ModList = GetDlgItem(dialog, IDC_MOD_LIST);
        g_state.PlayButton = GetDlgItem(dialog, IDC_PLAY);
        SetDialogIcon(dialog);
        CreateDialogFont(dialog, {g_state.ModList, g_state.PlayButton});
        PrepareModList();
        ScanModDescriptors();
        return TRUE;
    case WM_SHOWWINDOW:
        if (wParam != 0 && InterlockedExchange(&g_state.AutoStart, 0) != 0)
            RunGame(dialog);
        return FALSE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_PLAY) {
            RunGame(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_NOTIFY: {
        const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == LVN_ITEMCHANGED)
            EnableWindow(g_state.PlayButton, GetSelectedMod() != nullptr);
        else if (header->idFrom == IDC_MOD_LIST && header->code == LVN_ITEMACTIVATE)
            RunGame(dialog);
        return FALSE;
    }
    case WM_CLOSE:
        DestroyWindow(dialog);
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && g_state.DialogWindow != nullptr && wParam == VK_ESCAPE && (lParam & 0x80000000) != 0)
        SendMessageA(g_state.DialogWindow, WM_CLOSE, 0, 0);
    return CallNextHookEx(g_state.KeyboardHook, code, wParam, lParam);
}
