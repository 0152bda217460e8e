#include "core/journal/run_undo.h"

#include <string>
#include <utility>

#include "core/game_run/archives.h"
#include "core/game_run/archives_win.h"
#include "core/game_run/descriptor_swap.h"
#include "core/game_run/game_process.h"
#include "core/game_run/saved_dump.h"
#include "core/journal/run_journal.h"
#include "core/journal/undo_report.h"
#include "core/platform/draft_watch.h"
#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/profile.h"
#include "core/platform/text_routines.h"

namespace {

// Long enough for a virus scanner or an indexer to let go of a file.
constexpr DWORD kHeldWaitMs = 3000;
constexpr DWORD kHeldRetryMs = 100;

std::string SystemFile(const StartFacts& facts, const char* name)
{
    return std::string(facts.SystemDir) + name;
}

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

// Sorts a failure: kept for a retry when waiting may help, told otherwise.
void Sort(UndoOutcome& outcome, const std::string& file, DWORD error, std::initializer_list<const char*> paths,
          const std::string& meaning)
{
    if (FailureMayPassLater(error, paths))
        outcome.held.push_back({file, error});
    else
        outcome.leftOver.push_back({file, error, meaning});
}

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

// The saved dump is a cache the game can rebuild: when it cannot be kept,
// the game is told to rebuild, and the step is done. What may pass (a live
// dump that a virus scanner looks at, a disk that is full for a moment) is
// waited for only while waitForDump holds.
void PutDumpBack(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome, bool waitForDump)
{
    if (!journal.dumpConsumed && !journal.gameStarting)
        return;
    DumpFiles dump;
    if (!facts.FirstGeneration && NameDumpFiles(dump, facts.GameRoot, journal.base.c_str())) {
        const std::string settings = SystemFile(facts, "Valdun.ini");
        bool kept = true;
        if (journal.gameStarting) {
            // The game ran: its dump is kept only after a normal end, which
            // a settings file held by another program cannot tell yet.
            bool normalEnd = false;
            if (!CanReadFile(settings.c_str()) || !ReadGameEndedNormally(settings.c_str(), normalEnd)) {
                const DWORD error = GetLastError();
                if (FailureMayPassLater(error, {settings.c_str()})) {
                    outcome.held.push_back({settings, error});
                    return;
                }
                kept = false;
            } else if (normalEnd) {
                kept = KeepLiveDump(dump);
            }
        } else if (!FileExists(dump.savedDump)) {
            // Cut short after the saved dump went live: the live one is its copy.
            kept = KeepLiveDump(dump);
        }
        if (!kept) {
            const DWORD error = GetLastError();
            if (waitForDump && FileExists(dump.liveDump) &&
                FailureMayPassLater(error, {dump.liveDump, dump.savedDump})) {
                outcome.held.push_back({dump.savedDump, error});
                return;
            }
            // Nothing to keep, or no way to keep it now (a full disk, a dump
            // still held): asking would lock every later run over a cache.
            TellGameToRebuildDump(settings.c_str());
        }
    }
    journal.dumpConsumed = false;
    journal.gameStarting = false;
    journal.gameExecutable.clear();
    journal.gameProcessId = 0;
    journal.gameStartTime = 0;
}

void PutOverridesBack(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome)
{
    const std::string game = SystemFile(facts, "Valdun.ini");
    const std::string addon = SystemFile(facts, "Corvel.ini");
    std::vector<JournalOverride> left;
    // Backwards, so that a key named twice gets its value from before the
    // run. A held file holds all of its keys, so none of a key's entries is
    // taken out of order.
    for (auto entry = journal.overrides.rbegin(); entry != journal.overrides.rend(); ++entry) {
        const std::string& file = entry->file == SettingsFile::Game ? game : addon;
        std::string current;
        // A key that already has its value needs no write (the settings file
        // may be one the starter cannot write at all).
        const bool present = ReadProfileValueWhole(file.c_str(), entry->section.c_str(), entry->key.c_str(), current);
        if ((present && current == entry->oldValue) ||
            WriteProfileText(file.c_str(), entry->section.c_str(), entry->key.c_str(), entry->oldValue.c_str()))
            continue;
        const DWORD error = GetLastError();
        if (FailureMayPassLater(error, {file.c_str()})) {
            outcome.held.push_back({file, error});
            left.insert(left.begin(), *entry);
        } else {
            outcome.leftOver.push_back({file, error, OverrideLeftText(*entry, current)});
        }
    }
    journal.overrides = std::move(left);
}

void PutDescriptorBack(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome)
{
    if (journal.descriptor == DescriptorStep::Untouched)
        return;
    UndoFailure failure;
    DescriptorLeft left = DescriptorLeft::None;
    if (PutBaseDescriptorBack(facts.SystemDir, journal, failure, &left))
        return;
    const std::string backup = JournalFilePath(journal, journal.backupFile, facts.GameRoot, facts.SystemDir);
    if (left == DescriptorLeft::None &&
        FailureMayPassLater(failure.error, {backup.c_str(), failure.file.c_str()})) {
        outcome.held.push_back(failure);
        return;
    }
    // Nothing more can be done: the user is told where the original is.
    outcome.leftOver.push_back({failure.file, failure.error, DescriptorLeftText(left, backup)});
    journal.descriptor = DescriptorStep::Untouched;
}

bool IsFolder(const char* path)
{
    DWORD attributes = FileSeam::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Parks every archive; each one still in Data\ afterwards is tried once
// more for the reason. One that cannot move stays where it is. Where no
// parking folder can be, nothing was let in.
void ParkArchives(const StartFacts& facts, UndoOutcome& outcome)
{
    ActivateArchives(facts.GameRoot, nullptr);
    char dataDir[kPathRoom];
    char parkDir[kPathRoom];
    if (JoinStrings(dataDir, facts.GameRoot, "Data\\", nullptr) == nullptr ||
        JoinStrings(parkDir, dataDir, "modarko", nullptr) == nullptr || !IsFolder(parkDir))
        return;
    WIN32_FIND_DATAA entry;
    OwnedFind search(FileSeam::FindFirstFileA((std::string(dataDir) + "*.mod").c_str(), &entry));
    if (!search)
        return;
    do {
        char source[kPathRoom];
        char destination[kPathRoom];
        // A name too long for its parked place was never let in by a run.
        if (!IsModArchive(entry) ||
            JoinStrings(source, dataDir, entry.cFileName, nullptr) == nullptr ||
            JoinStrings(destination, parkDir, "\\", entry.cFileName, nullptr) == nullptr)
            continue;
        if (!MoveFileReplacing(source, destination))
            Sort(outcome, source, GetLastError(), {source, destination}, ArchiveLeftText());
    } while (FileSeam::FindNextFileA(search.get(), &entry));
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

} // namespace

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
    ParkArchives(facts, outcome);
    RemoveDrafts(facts, journal, outcome);
    if (!outcome.held.empty())
        return;
    unsigned long error = 0;
    if (!RemoveRunJournal(facts.SystemDir, error))
        Sort(outcome, RunJournalPath(facts.SystemDir), error, {RunJournalPath(facts.SystemDir).c_str()}, {});
}

bool FinishUndo(HWND owner, RunJournal& journal, const StartFacts& facts)
{
    if (owner != nullptr && !IsWindow(owner))
        owner = nullptr;
    std::vector<UndoLeftOver> toTell;
    DWORD start = GetTickCount();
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
        if (GetTickCount() - start < kHeldWaitMs) {
            WaitAnswering(owner, kHeldRetryMs);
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
        start = GetTickCount();
    }
    ShowLeftOvers(owner, toTell);
    return true;
}
