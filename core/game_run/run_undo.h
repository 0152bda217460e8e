// The undo of a game run, taken from its journal: the run's own undo after
// the game, and the undo a later start does for a run that was cut short.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/game_run/run_context.h"
#include "core/journal/run_journal.h"

// What stopped an undo step: the file still to put back and the system's
// reason.
struct UndoFailure {
    std::string file;
    DWORD error = 0;
};

// A change of the run that no retry can undo (a read-only file, a name the
// code page cannot spell): the file, the system's reason and what it means
// for the user.
struct UndoLeftOver {
    std::string file;
    DWORD error = 0;
    std::string meaning;
};

// What one pass of the undo could not do: held files wait for a retry, the
// rest is told once.
struct UndoOutcome {
    std::vector<UndoFailure> held;
    std::vector<UndoLeftOver> leftOver;
};

// Sorts a failure of a step: kept in held for a retry when waiting may help
// (paths are the files it touched), told otherwise with what it means.
void SortUndoFailure(UndoOutcome& outcome, const std::string& file, DWORD error,
                     std::initializer_list<const char*> paths, const std::string& meaning);

// Counts what a long list leaves unnamed ("%1" the number).
std::string MoreNotNamedText();

// The path of the settings or descriptor file name in SystemDir.
std::string SystemFile(const StartFacts& facts, const char* name);

// Takes every step the journal still holds, each on its own: the drafts an
// interrupted change left, the dump, each override, the base descriptor,
// each archive. A step that fails does not stop the others. Afterwards the
// journal on disk holds exactly the steps still to do (those of held files),
// and is removed when there are none. A dump that cannot be kept is rebuilt
// by the game, unless waitForDump holds and the failure may pass.
void UndoRecordedSteps(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome, bool waitForDump);

// Puts back everything the journal still holds. A file held by another
// program is tried again for a few seconds, the owner's messages handled
// meanwhile; then a box names it and asks whether to try again or leave it
// for the next start. What cannot be undone at all is told once, in one box.
// True when nothing is left for a later start; false when the user left a
// held file, with the journal kept.
bool FinishUndo(HWND owner, RunJournal& journal, const StartFacts& facts);
