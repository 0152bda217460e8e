#include "core/startup/starter_state.h"

#include "core/dialog/dialog_lock.h"
#include "core/startup/front_end.h"

// Zero-initialised at process start and never freed.
StarterState g_state;

RunContext RunContextFor(HWND dialog)
{
    return {g_state.Facts, *g_state.Front, *g_state.Front, g_state.Flags, dialog, g_state.List};
}

void FillModList(HWND dialog)
{
    // Locked from the start, so that the dialog never shows an empty list
    // that takes input before the recovery locks it.
    if (g_state.Flags.RecoveryPending)
        LockDialog(dialog, g_state.Front->LockedControls());
    else
        ScanModDescriptors(g_state.List, g_state.Facts.SystemDir, g_state.Facts.PreselectedDescriptor, *g_state.Front);
}
