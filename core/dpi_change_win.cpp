#include "core/dpi_change.h"

#include "core/mod_list.h"
#include "core/screen_scale.h"
#include "core/starter_state.h"
#include "core/window_dpi.h"

namespace {

// A length measured at creation, at the dialog's current resolution.
int ScaledFromCreation(int length)
{
    return ScaleToDpi(length, g_state.CreationDpi, g_state.CurrentDpi);
}

} // namespace

void TakeCreationDpi(HWND dialog)
{
    g_state.CreationDpi = g_state.CurrentDpi = WindowDpi(dialog);
}

void FollowDpiChange(HWND dialog, WPARAM wParam, LPARAM lParam, std::initializer_list<HWND> fontControls)
{
    int dpi = HIWORD(wParam);
    if (dpi <= 0)
        return;
    g_state.CurrentDpi = dpi;
    CreateDialogFont(dialog, fontControls, dpi);
    // The size message this move sends lays the player's controls out at the
    // new resolution.
    if (const RECT* suggested = reinterpret_cast<const RECT*>(lParam)) {
        SetWindowPos(dialog, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

POINT ScaledMinTrackSize()
{
    return {ScaledFromCreation(g_state.MinTrackSize.cx), ScaledFromCreation(g_state.MinTrackSize.cy)};
}
