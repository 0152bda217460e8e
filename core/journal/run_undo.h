// The undo of a game run, taken from its journal: the run's own undo after
// the game, and the undo a later start does for a run that was cut short.
#pragma once

#include <windows.h>

#include <string>

#include "core/journal/run_journal.h"
#include "core/startup/starter_state.h"

// What stopped an undo step: the file still to put back and the system's
// reason.
struct UndoFailure {
    std::string file;
    DWORD error = 0;
};

// Puts back everything the journal still holds: the dump after the game, the
// overrides, the base descriptor, the archives. After each step the journal on
// disk is rewritten to hold only what is left, and it is removed once nothing
// is. A file held by another program is tried again for a few seconds, the
// owner's messages handled meanwhile; then a box names the file and the
// system's reason, with Retry and Cancel. True when everything is back; false
// after Cancel, with the journal left for the next start.
bool FinishUndo(HWND owner, RunJournal& journal, const StartFacts& facts);
