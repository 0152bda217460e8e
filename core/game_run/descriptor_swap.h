// The mod's descriptor in place of its base descriptor for a run, and back.
#pragma once

#include <string>

#include "core/game_run/run_context.h"
#include "core/game_run/run_undo.h"
#include "core/journal/run_recorder.h"

enum class SwapResult {
    Swapped,        // the mod's descriptor stands in for the base
    NotSwapped,     // the base is as it was (error says why the swap failed)
    JournalFailed,  // the journal could not be saved: nothing more changed
};

// Sets the base descriptor aside in a new "ini*.tmp" of systemDir and copies
// the mod's descriptor in its place, each step recorded before it is taken. A
// base that cannot be set aside is left untouched and gets no copy; one whose
// copy fails is put back at once.
SwapResult SwapInModDescriptor(const char* systemDir, const char* modDescriptor, const char* baseDescriptor,
                               RunRecorder& recorder, DWORD& error);
// Why a descriptor step that failed cannot be done by any retry.
enum class DescriptorLeft {
    None,  // the failure's reason tells
    Lost,  // the backup is gone and what stands at the base is not the original
};
// Puts the base descriptor back as the journal's descriptor step says and
// marks the step done. Taking it again after success changes nothing. A
// missing backup counts as put back only when what stands at the base is the
// descriptor the run set aside.
bool PutBaseDescriptorBack(const char* systemDir, RunJournal& journal, UndoFailure& failure,
                           DescriptorLeft* left = nullptr);

// What the user is told when the mod's descriptor cannot stand in for
// baseDescriptor, with the system's reason.
std::string DescriptorNotInPlaceText(const char* baseDescriptor, DWORD error);

// The descriptor step of the undo: the base descriptor back as the journal
// says. One that may come back later waits for a retry; otherwise the user is
// told where the original is, and the step is done.
void PutDescriptorBack(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome);
