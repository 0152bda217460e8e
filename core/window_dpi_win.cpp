/*
 * Finds a window's dots per inch, falling back from the per-window function to the screen and then
 * to kDesignDpi.
 */
#include "core/window_dpi.h"

#include "core/screen_scale.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up at run time: systems before Windows 10 lack it.
GetDpiForWindowFunction DpiForWindowFunction()
{
    // The static keeps the result, even a null one, so the lookup happens once.
    static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    return function;
}

} // namespace

int WindowDpi(HWND window)
{
    if (GetDpiForWindowFunction function = DpiForWindowFunction()) {
        // Zero means the window handle was invalid; the screen's value then serves.
        if (UINT dpi = function(window); dpi != 0)
            return static_cast<int>(dpi);
    }
    int dpi = 0;
    if (HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : kDesignDpi;
}
