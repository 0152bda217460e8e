/*
 * Finds a window's resolution and scales lengths measured at creation by the ratio of two values
 * kept in g_state. TakeCreationDpi sets both and must run before anything is scaled;
 * FollowDpiChange later replaces only the current one. Scaling always starts from the creation
 * value, so repeated moves between screens add up no rounding errors.
 */
#include "core/dialog/screen_scale_win.h"

#include "core/dialog/screen_scale.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/owned_handles.h"
#include "core/startup/starter_state.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up at run time: systems before Windows 10 lack it.
GetDpiForWindowFunction DpiForWindowFunction()
{
    // Looked up once; a null result is kept too, and WindowDpi then asks the screen.
    static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    return function;
}

} // namespace

int WindowDpi(HWND window)
{
    if (GetDpiForWindowFunction function = DpiForWindowFunction()) {
        // 0 means the window was not valid; the screen's value is taken instead.
        if (UINT dpi = function(window); dpi != 0)
            return static_cast<int>(dpi);
    }
    const WindowDc screen(nullptr);
    const int dpi = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : kDesignDpi;
}

void TakeCreationDpi(HWND dialog)
{
    g_state.CreationDpi = g_state.CurrentDpi = WindowDpi(dialog);
}

void FollowDpiChange(HWND dialog, WPARAM wParam, LPARAM lParam, std::initializer_list<HWND> fontControls)
{
    int dpi = HIWORD(wParam);
    if (dpi <= 0)
        return;
    // Stored before the window moves, because ScaledFromCreation reads it while SetWindowPos is
    // still sending its messages.
    g_state.CurrentDpi = dpi;
    CreateDialogFont(dialog, fontControls, dpi);
    // The size message this move sends lays the player's controls out at the
    // new resolution.
    if (const RECT* suggested = reinterpret_cast<const RECT*>(lParam)) {
        SetWindowPos(dialog, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int ScaledFromCreation(int length)
{
    // Created at 96 and now at 144, a length of 100 becomes 150.
    return ScaleToDpi(length, g_state.CreationDpi, g_state.CurrentDpi);
}

POINT ScaledMinTrackSize(SIZE measured)
{
    return {ScaledFromCreation(measured.cx), ScaledFromCreation(measured.cy)};
}

RECT ClientRectOf(HWND dialog, HWND control)
{
    RECT rect = {};
    GetWindowRect(control, &rect);
    // The rectangle is passed as its two corners, from screen coordinates (null) to the dialog's
    // client area.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
