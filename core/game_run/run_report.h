// What the user is told about an undo: what a change left behind means for
// them, and the question about a file another program holds.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/game_run/descriptor_swap.h"
#include "core/journal/run_journal.h"
#include "core/journal/run_undo.h"

// The meaning of an override that stays: the mod's value still in the file.
std::string OverrideLeftText(const JournalOverride& entry, const std::string& currentValue);
// The meaning of a descriptor that could not be put back: where the
// original is (backup), or that it is gone.
std::string DescriptorLeftText(DescriptorLeft left, const std::string& backup);
// The meaning of an archive that stays in Data\.
std::string ArchiveLeftText();

// One box for all of them: each file, the system's reason, what it means.
// Nothing when the list is empty.
void ShowLeftOvers(HWND owner, const std::vector<UndoLeftOver>& leftOvers);

// Names a file that cannot be put back yet and why (another program holds
// it, a full disk), and asks whether to try again now; false when the user
// leaves it for the next start.
bool AskAboutHeldFile(HWND owner, const UndoFailure& held);
