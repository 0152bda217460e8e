#include "core/game_run/run_undo.h"

#include <string>
#include <utility>

#include "core/dialog/dialog_lock.h"
#include "core/game_run/archives_win.h"
#include "core/game_run/descriptor_swap.h"
#include "core/game_run/overrides.h"
#include "core/game_run/saved_dump.h"
#include "core/journal/run_journal.h"
#include "core/platform/draft_watch.h"
#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/held_file.h"
#include "core/platform/message_box.h"
#include "core/platform/message_text.h"
#include "core/platform/resource_text.h"
#include "resources/resource_ids.h"

namespace {

// A journal that cannot be rewritten still names every step left, and the
// steps already done are safe to take again; the undo goes on meanwhile.
void SaveProgress(const StartFacts& facts, const RunJournal& journal)
{
    unsigned long ignored = 0;
    SaveRunJournal(facts.SystemDir, journal, ignored, false);
}

// The undo's own drafts (of a settings file it writes back, of the dump it
// keeps) are named in the journal before they exist, like the run's.
class UndoDraftWatch : public DraftWatch {
public:
    UndoDraftWatch(const StartFacts& facts, RunJournal& journal) : facts_(facts), journal_(journal) {}
    // A journal that cannot be saved does not hold the undo up: a crash
    // could then leave the draft behind, never a user's file.
    bool DraftComing(const char* path) override
    {
        journal_.drafts.push_back(JournalRelativePath(path, facts_.GameRoot));
        SaveProgress(facts_, journal_);
        return true;
    }
    void DraftGone(const char* path) override
    {
        const std::string relative = JournalRelativePath(path, facts_.GameRoot);
        std::erase(journal_.drafts, relative);
    }

private:
    const StartFacts& facts_;
    RunJournal& journal_;
};

// Removes the drafts a change cut short left: only those the journal names.
void RemoveDrafts(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome)
{
    std::vector<std::string> left;
    for (const std::string& draft : journal.drafts) {
        const std::string path = JournalFilePath(journal, draft, facts.GameRoot, facts.SystemDir);
        MakeWritable(path.c_str());
        if (FileSeam::DeleteFileA(path.c_str()))
            continue;
        const DWORD error = GetLastError();
        if (IsAbsentFileError(error))
            continue;
        // A draft holds nothing of the user's: one that cannot go is left.
        if (FailureMayPassLater(error, {path.c_str()})) {
            outcome.held.push_back({path, error});
            left.push_back(draft);
        }
    }
    journal.drafts = std::move(left);
}

bool SameFailure(const UndoLeftOver& a, const UndoLeftOver& b)
{
    return a.file == b.file && a.meaning == b.meaning;
}

// Lets time pass with the owner answering input.
void WaitAnswering(HWND owner, DWORD milliseconds)
{
    if (owner == nullptr) {
        Sleep(milliseconds);
        return;
    }
    const DWORD start = GetTickCount();
    for (DWORD passed = 0; passed < milliseconds; passed = GetTickCount() - start) {
        HandleDialogMessages(owner);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - passed, QS_ALLINPUT);
    }
    HandleDialogMessages(owner);
}

// One box for all that an undo left: each file, the system's reason, what it
// means. Nothing when the list is empty.
void ShowLeftOvers(HWND owner, const std::vector<UndoLeftOver>& leftOvers)
{
    if (leftOvers.empty())
        return;
    std::vector<std::string> items;
    for (const UndoLeftOver& item : leftOvers) {
        std::string text = item.file;
        if (const std::string reason = SystemReason(item.error); !reason.empty())
            text += "\n" + reason;
        if (!item.meaning.empty())
            text += "\n" + item.meaning;
        items.push_back(std::move(text));
    }
    const std::string text = ResourceText(IDS_UNDO_LEFT_HEADER) + "\n\n" +
                             NameAFew(items, "\n\n", MoreNotNamedText().c_str()) + "\n\n" +
                             ResourceText(IDS_UNDO_LEFT_FOOTER);
    ShowLabelledBox(owner, text, MB_OK | MB_ICONWARNING, {});
}

// Names a file that cannot be put back yet and why (another program holds
// it, a full disk), and asks whether to try again now; false when the user
// leaves it for the next start.
bool AskAboutHeldFile(HWND owner, const UndoFailure& held)
{
    // Only a sharing or lock violation is another program's doing; a full
    // disk or a drive away has its own reason.
    const std::string text = ResourceTextWith(IsHeldFileError(held.error) ? IDS_UNDO_HELD : IDS_UNDO_NOT_YET,
                                              {held.file, SystemReason(held.error)});
    return ShowLabelledBox(owner, text, MB_RETRYCANCEL | MB_ICONWARNING,
                           {{IDRETRY, ResourceText(IDS_BUTTON_TRY_AGAIN)},
                            {IDCANCEL, ResourceText(IDS_BUTTON_LEAVE_FOR_NOW)}}) == IDRETRY;
}

} // namespace

std::string MoreNotNamedText()
{
    return ResourceText(IDS_MORE_NOT_NAMED, "... and %1 more.");
}

std::string SystemFile(const StartFacts& facts, const char* name)
{
    return std::string(facts.SystemDir) + name;
}

void SortUndoFailure(UndoOutcome& outcome, const std::string& file, DWORD error,
                     std::initializer_list<const char*> paths, const std::string& meaning)
{
    if (FailureMayPassLater(error, paths))
        outcome.held.push_back({file, error});
    else
        outcome.leftOver.push_back({file, error, meaning});
}

void UndoRecordedSteps(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome, bool waitForDump)
{
    UndoDraftWatch watch(facts, journal);
    ScopedDraftWatch watching(watch);
    RemoveDrafts(facts, journal, outcome);
    PutDumpBack(facts, journal, outcome, waitForDump);
    SaveProgress(facts, journal);
    PutOverridesBack(facts, journal, outcome);
    SaveProgress(facts, journal);
    PutDescriptorBack(facts, journal, outcome);
    SaveProgress(facts, journal);
    ParkAllArchives(facts, outcome);
    RemoveDrafts(facts, journal, outcome);
    if (!outcome.held.empty())
        return;
    unsigned long error = 0;
    if (!RemoveRunJournal(facts.SystemDir, error))
        SortUndoFailure(outcome, RunJournalPath(facts.SystemDir), error, {RunJournalPath(facts.SystemDir).c_str()},
                        {});
}

bool FinishUndo(HWND owner, RunJournal& journal, const StartFacts& facts)
{
    if (owner != nullptr && !IsWindow(owner))
        owner = nullptr;
    std::vector<UndoLeftOver> toTell;
    HeldFileRetry retry(kHeldUndoWait);
    bool waitForDump = true;
    for (;;) {
        UndoOutcome outcome;
        UndoRecordedSteps(facts, journal, outcome, waitForDump);
        for (const UndoLeftOver& item : outcome.leftOver) {
            bool known = false;
            for (const UndoLeftOver& told : toTell)
                known = known || SameFailure(told, item);
            if (!known)
                toTell.push_back(item);
        }
        if (outcome.held.empty())
            break;
        if (retry.TimeLeft()) {
            WaitAnswering(owner, retry.PauseMs());
            continue;
        }
        // The dump is not worth a question: one more pass without it.
        if (std::exchange(waitForDump, false))
            continue;
        // What no retry changes is told before the question about what may.
        ShowLeftOvers(owner, toTell);
        toTell.clear();
        if (!AskAboutHeldFile(owner, outcome.held.front()))
            return false;
        retry.Restart();
    }
    ShowLeftOvers(owner, toTell);
    return true;
}
