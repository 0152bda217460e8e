#include "core/game_run/run_list.h"

#include "core/mod_list/mod_list.h"
#include "core/platform/text_routines.h"

ModRecord* SelectedMod(const RunContext&)
{
    return GetSelectedMod();
}

void ReadModsAgain(const RunContext& run, const char* wanted)
{
    // The scan selects the facts' preselected row: the wanted one stands
    // there for the scan's length.
    char preselected[kPathRoom];
    const bool standIn = wanted != run.facts.PreselectedDescriptor;
    if (standIn) {
        CopyText(preselected, run.facts.PreselectedDescriptor);
        CopyText(run.facts.PreselectedDescriptor, wanted);
    }
    ScanModDescriptors();
    if (standIn)
        CopyText(run.facts.PreselectedDescriptor, preselected);
}
