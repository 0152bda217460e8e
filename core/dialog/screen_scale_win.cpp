/*
 * Keeps a dialog's measurements in step with its screen's resolution. TakeCreationDpi sets the
 * reference and must run before FollowDpiChange or any scaling. FollowDpiChange then moves only
 * CurrentDpi, so each length is scaled afresh from its creation value and rounding never adds up.
 */
#include "core/dialog/screen_scale_win.h"

#include "core/dialog/dialog_font_win.h"
#include "core/dialog/screen_scale.h"
#include "core/platform/owned_handles.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up at run time: systems before Windows 10 lack it.
GetDpiForWindowFunction DpiForWindowFunction()
{
    // The static keeps the lookup's result, null included, so it runs once.
    static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    return function;
}

} // namespace

int WindowDpi(HWND window)
{
    if (GetDpiForWindowFunction function = DpiForWindowFunction()) {
        if (UINT dpi = function(window); dpi != 0)
            return static_cast<int>(dpi);
    }
    const WindowDc screen(nullptr);
    const int dpi = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : kDesignDpi;
}

void TakeCreationDpi(DialogScale& scale, HWND dialog)
{
    scale.CreationDpi = scale.CurrentDpi = WindowDpi(dialog);
}

void FollowDpiChange(DialogScale& scale, HWND dialog, WPARAM wParam, LPARAM lParam,
                     std::initializer_list<HWND> fontControls)
{
    int dpi = HIWORD(wParam);
    if (dpi <= 0)
        return;
    // Stored before the window moves: the size message arrives during SetWindowPos and must
    // already scale to the new value.
    scale.CurrentDpi = dpi;
    CreateDialogFont(dialog, fontControls, dpi);
    // The size message this move sends lays the player's controls out at the
    // new resolution.
    if (const RECT* suggested = reinterpret_cast<const RECT*>(lParam)) {
        SetWindowPos(dialog, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int ScaledFromCreation(const DialogScale& scale, int length)
{
    // Created at 96 and now at 144, a length of 100 becomes 150; back at 96 it is 100 again.
    return ScaleToDpi(length, scale.CreationDpi, scale.CurrentDpi);
}

POINT ScaledMinTrackSize(const DialogScale& scale, SIZE measured)
{
    return {ScaledFromCreation(scale, measured.cx), ScaledFromCreation(scale, measured.cy)};
}

RECT ClientRectOf(HWND dialog, HWND control)
{
    RECT rect = {};
    GetWindowRect(control, &rect);
    // A null source means screen coordinates; the count 2 converts both corners of the rectangle
    // as points.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}
