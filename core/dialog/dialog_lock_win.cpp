/*
 * Disables a dialog's controls and blocks its closing in two places, the window's system menu and
 * its class style, and the unlock reverses both. No state is kept between the calls, so the unlock
 * must be given the same controls as the lock.
 */
#include "core/dialog/dialog_lock.h"

#include <ranges>

namespace {

void EnableCloseCommand(HWND dialog, bool enable)
{
    if ((GetWindowLongPtrA(dialog, GWL_STYLE) & WS_SYSMENU) == 0)
        return;
    if (HMENU menu = GetSystemMenu(dialog, FALSE))
        EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
}

// The style belongs to the window class, so other windows of that class in this process share the
// change until it is cleared.
void SetNoCloseStyle(HWND dialog, bool set)
{
    ULONG_PTR style = GetClassLongPtrA(dialog, GCL_STYLE);
    style = set ? (style | CS_NOCLOSE) : (style & ~static_cast<ULONG_PTR>(CS_NOCLOSE));
    SetClassLongPtrA(dialog, GCL_STYLE, static_cast<LONG_PTR>(style));
}

} // namespace

void LockDialog(HWND dialog, std::span<const LockedControl> controls)
{
    for (const LockedControl& control : controls)
        EnableWindow(GetDlgItem(dialog, control.id), FALSE);
    SetNoCloseStyle(dialog, true);
    EnableCloseCommand(dialog, false);
    DrawMenuBar(dialog);
}

void UnlockDialog(HWND dialog, std::span<const LockedControl> controls, bool rowSelected)
{
    EnableCloseCommand(dialog, true);
    SetNoCloseStyle(dialog, false);
    DrawMenuBar(dialog);
    // The launch buttons follow the selection, as they do outside a run.
    for (const LockedControl& control : controls | std::views::reverse)
        EnableWindow(GetDlgItem(dialog, control.id), !control.launches || rowSelected);
}

void HandleDialogMessages(HWND dialog)
{
    MSG message;
    while (PeekMessageA(&message, dialog, 0, 0, PM_REMOVE)) {
        // IsDialogMessageA itself dispatches what it processes, such as Tab; dispatching that
        // again here would deliver it twice.
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}
