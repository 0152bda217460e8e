#include "core/startup/starter_state.h"

#include "core/startup/front_end.h"

void ScanModDescriptors()
{
    if (!g_state.RecoveryPending)
        ScanModDescriptors(g_state.List, g_state.SystemDir, g_state.PreselectedDescriptor, *g_state.Front);
}

ModRecord* GetSelectedMod()
{
    return GetSelectedMod(g_state.List);
}
