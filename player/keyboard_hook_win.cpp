// The player starter's thread keyboard hook: the release of Escape closes the
// dialog, as its close command does.
#include "core/starter_state.h"

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    constexpr LPARAM kKeyReleased = 0x80000000;
    if (code >= 0 && g_state.DialogWindow != nullptr && wParam == VK_ESCAPE && (lParam & kKeyReleased) != 0)
        SendMessageA(g_state.DialogWindow, WM_CLOSE, 0, 0);
    return CallNextHookEx(g_state.KeyboardHook, code, wParam, lParam);
}
