#include "developer/text_fit_win.h"

#include <algorithm>

#include "core/dialog/screen_scale_win.h"
#include "core/platform/owned_handles.h"
#include "developer/text_fit.h"

namespace {

bool IsVisible(HWND control)
{
    // The dialog itself is not shown yet: ask the control's own style.
    return (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool HasClass(HWND control, const char* name)
{
    char className[16];
    return GetClassNameA(control, className, sizeof className) != 0 && lstrcmpiA(className, name) == 0;
}

bool IsCheckBox(HWND control)
{
    LONG kind = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return HasClass(control, "Button") && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
                                           kind == BS_AUTO3STATE || kind == BS_RADIOBUTTON ||
                                           kind == BS_AUTORADIOBUTTON);
}

bool IsLabel(HWND control)
{
    LONG kind = GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK;
    return HasClass(control, "Static") && (kind == SS_LEFT || kind == SS_LEFTNOWORDWRAP);
}

// Right edge of the ink text leaves when drawn from x 0 in the font selected
// into context, on a canvas of width by height pixels; 0 when there is none.
int InkRight(HDC context, const char* text, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP canvas = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (canvas == nullptr)
        return 0;
    HGDIOBJ previous = SelectObject(context, canvas);
    RECT all = {0, 0, width, height};
    FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(context, RGB(0, 0, 0));
    SetBkMode(context, TRANSPARENT);
    DrawTextA(context, text, -1, &all, DT_SINGLELINE);
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    int right = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = width - 1; x >= right; --x) {
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                right = x + 1;
                break;
            }
        }
    }
    SelectObject(context, previous);
    DeleteObject(canvas);
    return right;
}

// Pixels the control's text takes in its own font, without the access key's
// ampersand: its extent, or its ink where that reaches further (Wine 8 draws
// some texts a few pixels wider than it measures them).
int TextWidth(HWND control, const char* text)
{
    const WindowDc owned(control);
    if (owned.get() == nullptr)
        return 0;
    HDC context = CreateCompatibleDC(owned.get());
    if (context == nullptr)
        return 0;
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font != nullptr ? SelectObject(context, font) : nullptr;
    RECT bounds = {};
    DrawTextA(context, text, -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    const int width = bounds.right - bounds.left;
    const int ink = InkRight(context, text, 2 * width + 16, bounds.bottom - bounds.top + 4);
    if (previous != nullptr)
        SelectObject(context, previous);
    DeleteDC(context);
    return std::max(width, ink);
}

// Where the box may reach on the right: the margin, or the nearest control
// that starts right of it on the same line.
int RightLimit(HWND dialog, HWND control, const RECT& box, int margin)
{
    int limit = margin;
    for (HWND other = GetWindow(dialog, GW_CHILD); other != nullptr; other = GetWindow(other, GW_HWNDNEXT)) {
        if (other == control || !IsVisible(other))
            continue;
        RECT rect = ClientRectOf(dialog, other);
        if (rect.top < box.bottom && rect.bottom > box.top && rect.left >= box.right)
            limit = std::min(limit, static_cast<int>(rect.left));
    }
    return limit;
}

} // namespace

void FitTextBoxes(HWND dialog, HWND modList, HWND playButton)
{
    RECT client = {};
    GetClientRect(dialog, &client);
    RECT list = ClientRectOf(dialog, modList);
    RECT buttons = ClientRectOf(dialog, playButton);
    const int margin = client.right - list.left;
    // A check box's text starts behind its box and a gap.
    const int checkRoom = MulDiv(16, WindowDpi(dialog), 96);

    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
        bool checkBox = IsCheckBox(control);
        if (!IsVisible(control) || (!checkBox && !IsLabel(control)))
            continue;
        char text[256];
        if (GetWindowTextA(control, text, sizeof text) <= 0)
            continue;
        RECT box = ClientRectOf(dialog, control);
        // Boxes in the column beside the list may grow leftwards to its edge.
        int leftLimit = box.left >= buttons.left ? buttons.left : box.left;
        int needed = TextWidth(control, text) + (checkBox ? checkRoom : 0);
        HorizontalSpan fitted =
            FitBoxToText({box.left, box.right}, needed, {leftLimit, RightLimit(dialog, control, box, margin)});
        if (fitted.left != box.left || fitted.right != box.right)
            MoveWindow(control, fitted.left, box.top, fitted.right - fitted.left, box.bottom - box.top, TRUE);
    }
}
