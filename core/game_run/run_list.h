// The mod list as a run reads it: the one place where the run reaches the
// list's routines.
#pragma once

#include "core/game_run/run_context.h"
#include "core/mod_list/mod_record.h"

// The record of the list's single selected row, or null.
ModRecord* SelectedMod(const RunContext& run);

// Reads the descriptors again, the row of the descriptor file wanted
// selected (the facts' preselected one, or the run's mod after a late undo).
void ReadModsAgain(const RunContext& run, const char* wanted);
