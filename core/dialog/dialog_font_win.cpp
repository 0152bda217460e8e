#include "core/dialog/dialog_font_win.h"

#include "core/dialog/screen_scale_win.h"
#include "core/platform/owned_handles.h"

namespace {

// The font of the list and the launch buttons, deleted with the dialog.
OwnedFont g_dialogFont;

} // namespace

void CreateDialogFont(HWND dialog, std::initializer_list<HWND> controls, int dpi)
{
    if (dpi <= 0)
        dpi = WindowDpi(dialog);
    OwnedFont font(CreateFontA(-MulDiv(10, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                               "MS Shell Dlg"));
    if (!font)
        return;
    for (HWND control : controls)
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    // The controls no longer use an earlier font.
    g_dialogFont = std::move(font);
}

void DeleteDialogFont()
{
    g_dialogFont.reset();
}
