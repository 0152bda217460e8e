/*
 * Turns an Alt+key message into a focus move when several controls share the key. It gathers the
 * visible, enabled holders in child order, finds which one has the focus and lets NextKeyHolder
 * choose the next. Nothing is stored between presses: the current focus alone decides where the
 * next one goes.
 */
#include "core/dialog/access_key_win.h"

#include "core/dialog/access_key.h"

namespace {

constexpr int kMostHolders = 64;

char UpperCase(char c)
{
    char text[2] = {c, '\0'};
    CharUpperBuffA(text, 1);
    return text[0];
}

bool IsStatic(HWND control)
{
    char className[16];
    return GetClassNameA(control, className, sizeof className) != 0 && lstrcmpiA(className, "Static") == 0;
}

} // namespace

bool MoveToSharedAccessKey(HWND dialog, const MSG& message)
{
    if (message.message != WM_SYSCHAR || dialog == nullptr ||
        (message.hwnd != dialog && !IsChild(dialog, message.hwnd)))
        return false;
    const char key = UpperCase(static_cast<char>(message.wParam));

    // The controls the key moves to, in tab order: a label's key moves to the
    // control after it.
    HWND holders[kMostHolders];
    int count = 0;
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr && count < kMostHolders;
         control = GetWindow(control, GW_HWNDNEXT)) {
        if (!IsWindowVisible(control) || !IsWindowEnabled(control))
            continue;
        char text[256];
        if (GetWindowTextA(control, text, sizeof text) <= 0)
            continue;
        char own = AccessKeyOf(text);
        if (own == 0 || UpperCase(own) != key)
            continue;
        // A label cannot take the focus, so the next tab stop stands in for it.
        HWND target = IsStatic(control) ? GetNextDlgTabItem(dialog, control, FALSE) : control;
        if (target != nullptr)
            holders[count++] = target;
    }
    if (count < 2)
        return false;

    HWND focus = GetFocus();
    // Stays -1 when the focus is elsewhere, which selects the first holder.
    int current = -1;
    for (int i = 0; i < count; ++i) {
        if (holders[i] == focus)
            current = i;
    }
    // TRUE marks wParam as a window handle, not a next/previous flag.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(holders[NextKeyHolder(count, current)]), TRUE);
    return true;
}
