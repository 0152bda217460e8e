// Finishing a game run that a starter began and never ended (killed, crashed,
// power lost): its journal says what is still to be put back.
#pragma once

#include <windows.h>

#include "core/run_journal.h"

// The game of the interrupted run while it still runs (a handle to wait on),
// or null when it has ended or never started.
HANDLE OpenInterruptedGame(const RunJournal& journal);

// Puts back everything the interrupted run changed, as the run's own undo
// would have, then removes the journal. The game must have ended.
void UndoInterruptedRun(const RunJournal& journal);

// At start-up, before the list is shown: finishes an interrupted run of this
// installation. When its game still runs, the dialog waits for it locked and
// responsive (call FinishInterruptedRunShown once the dialog exists).
// Returns true when that wait is still to come.
bool BeginRecovery();
void FinishInterruptedRunShown(HWND dialog);
