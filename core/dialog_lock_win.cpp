/*
 * Disables the dialog's controls and its ways to close for a run, then enables them again.
 * LockDialog and UnlockDialog share one table of control ids, so a control added there is covered
 * by both. Unlocking also asks the mod list for its selection, since the launch buttons depend on
 * it.
 */
#include "core/game_run_steps.h"

#include <iterator>

#include "core/build_variant.h"
#include "core/mod_list.h"
#include "resources/resource_ids.h"

namespace {

// Locked in this order, unlocked in the reverse one.
#if STARTER_PLAYER_BUILD
constexpr int kLockedControls[] = {IDC_MOD_LIST, IDC_PLAY};
#else
constexpr int kLockedControls[] = {
    IDC_MOD_LIST, IDC_PLAY,      IDC_PARAMETERS,       IDC_EDITOR,       IDC_REPARSE,      IDC_WINDOW_MODE, IDC_NO_MUSIC,
    IDC_NO_SOUND, IDC_LEVEL,     IDC_CONVERT_TEXTURES, IDC_CONVERT_DATA, IDC_CONVERT_ALL, IDC_PHYSICAL_FIRST,
};
#endif

void EnableCloseCommand(HWND dialog, bool enable)
{
    // Without a system menu there is no close command to change.
    if ((GetWindowLongPtrA(dialog, GWL_STYLE) & WS_SYSMENU) == 0)
        return;
    if (HMENU menu = GetSystemMenu(dialog, FALSE))
        EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
}

void SetNoCloseStyle(HWND dialog, bool set)
{
    // This style belongs to the window class, not to the one dialog, so it must be cleared again
    // after the run. The other style bits are kept.
    ULONG_PTR style = GetClassLongPtrA(dialog, GCL_STYLE);
    style = set ? (style | CS_NOCLOSE) : (style & ~static_cast<ULONG_PTR>(CS_NOCLOSE));
    SetClassLongPtrA(dialog, GCL_STYLE, static_cast<LONG_PTR>(style));
}

} // namespace

void LockDialog(HWND dialog)
{
    for (int id : kLockedControls)
        EnableWindow(GetDlgItem(dialog, id), FALSE);
    SetNoCloseStyle(dialog, true);
    EnableCloseCommand(dialog, false);
    // A changed menu is not redrawn by itself.
    DrawMenuBar(dialog);
}

void UnlockDialog(HWND dialog)
{
    EnableCloseCommand(dialog, true);
    SetNoCloseStyle(dialog, false);
    DrawMenuBar(dialog);
    // The launch buttons follow the selection, as they do outside a run.
    const bool selected = GetSelectedMod() != nullptr;
    for (auto id = std::rbegin(kLockedControls); id != std::rend(kLockedControls); ++id) {
        const bool launches = *id == IDC_PLAY || *id == IDC_EDITOR;
        // With no mod selected, IDC_PLAY and IDC_EDITOR stay disabled while the rest are enabled.
        EnableWindow(GetDlgItem(dialog, *id), !launches || selected);
    }
}
