// The developer starter's thread keyboard hook: Enter starts a run (with
// Shift, the editor) wherever the focus lies; releasing Escape closes.
#include "core/starter_state.h"
#include "developer/launch_request.h"

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    HWND dialog = g_state.DialogWindow;
    if (code >= 0 && dialog != nullptr) {
        bool released = (static_cast<DWORD>(lParam) & 0x80000000u) != 0;
        // During a run Enter belongs to whatever window has the focus (the
        // game's error box, for one).
        if (wParam == VK_RETURN && g_state.LaunchBusy == 0) {
            if (!released)
                RequestLaunch(dialog, ShiftHeld());
            return 1;
        }
        if (wParam == VK_ESCAPE && released)
            SendMessageA(dialog, WM_CLOSE, 0, 0);
    }
    return CallNextHookEx(g_state.KeyboardHook, code, wParam, lParam);
}
