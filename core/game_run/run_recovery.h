// Finishing a game run that a starter began and never ended (killed, crashed,
// power lost): its journal says what is still to be put back.
#pragma once

#include <windows.h>

#include "core/game_run/run_context.h"
#include "core/journal/run_journal.h"

// The game of the interrupted run while it still runs (a handle to wait on),
// or null when it has ended or never started.
HANDLE OpenInterruptedGame(const RunJournal& journal, const StartFacts& facts);

// At start-up, before the list is shown: finishes an interrupted run of this
// installation, asking as a run's undo does when a file cannot be put back.
// A journal that cannot be read is named in a message. When the run's game
// still runs, returns true: the dialog waits for it locked and responsive
// (FinishInterruptedRunShown, once the dialog exists, true when all is back).
// Whatever is still to be put back drops the start's own run.
bool BeginRecovery(const RunContext& run);
bool FinishInterruptedRunShown(const RunContext& run);

// Before a run: finishes an undo that is still to do, after the game of its
// run ended or the user stopped waiting for it. False when something is
// still to be put back or the journal cannot be read (the user was told).
// finished is set when there was an undo to finish: the descriptors read
// before it may have been the mod's stand-ins.
bool FinishUnfinishedUndo(HWND owner, const StartFacts& facts, bool* finished = nullptr);
