// One game run for the selected mod: prepare the files, start the game, wait
// for it with the dialog responsive, undo every change.
#pragma once

#include <windows.h>

#include "core/game_run/run_context.h"

// Returns at once when no mod is selected or a run is already under way.
void RunGame(const RunContext& run);

// The run that "-start" asks for: the preselected mod's. When it is not
// listed, the user is told so and the starter stays open without closing
// after a later run.
void RunAutoStart(const RunContext& run);

// Posted to the dialog to start the auto-start run from its message loop, once
// the dialog is created and shown, instead of inside its creation.
inline constexpr UINT kAutoStartMessage = WM_APP + 1;
