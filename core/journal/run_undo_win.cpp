#include "core/journal/run_undo.h"

#include <string>

#include "core/game_run/archives.h"
#include "core/game_run/descriptor_swap.h"
#include "core/game_run/game_process.h"
#include "core/game_run/saved_dump.h"
#include "core/journal/run_journal.h"
#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/owned_handles.h"
#include "core/platform/profile.h"
#include "core/platform/system_message.h"
#include "core/platform/text_routines.h"

namespace {

// Long enough for a virus scanner or an indexer to let go of a file.
constexpr DWORD kHeldWaitMs = 3000;
constexpr DWORD kHeldRetryMs = 100;

std::string SystemFile(const StartFacts& facts, const char* name)
{
    return std::string(facts.SystemDir) + name;
}

bool Fail(UndoFailure& failure, const std::string& file)
{
    failure = {file, GetLastError()};
    return false;
}

// A journal that cannot be rewritten still names every step left, and the
// steps already done are safe to take again; the undo goes on meanwhile.
void SaveProgress(const StartFacts& facts, const RunJournal& journal)
{
    unsigned long ignored = 0;
    SaveRunJournal(facts.SystemDir, journal, ignored, false);
}

bool PutDescriptorBack(const StartFacts& facts, RunJournal& journal, UndoFailure& failure)
{
    if (journal.descriptor == DescriptorStep::Untouched)
        return true;
    if (!PutBaseDescriptorBack(facts.SystemDir, journal, failure))
        return false;
    SaveProgress(facts, journal);
    return true;
}

bool PutDumpBack(const StartFacts& facts, RunJournal& journal, UndoFailure& failure)
{
    if (!journal.dumpConsumed && !journal.gameStarting)
        return true;
    DumpFiles dump;
    if (!facts.FirstGeneration && NameDumpFiles(dump, facts.GameRoot, journal.base.c_str())) {
        const std::string settings = SystemFile(facts, "Valdun.ini");
        RemoveCopyDraft(dump.liveDump);
        RemoveCopyDraft(dump.savedDump);
        RemoveCopyDraft(settings.c_str());
        bool kept = true;
        if (journal.gameStarting) {
            // The game ran: its dump is kept only after a normal end, which
            // a settings file held by another program cannot tell.
            if (!CanReadFile(settings.c_str()))
                return Fail(failure, settings);
            kept = KeepDumpAfterNormalEnd(dump, settings.c_str());
        } else if (!FileExists(dump.savedDump)) {
            // Cut short after the saved dump went live: the live one is its copy.
            kept = CopyFileWhole(dump.liveDump, dump.savedDump) != 0;
        }
        if (!kept)
            return Fail(failure, dump.savedDump);
    }
    journal.dumpConsumed = false;
    journal.gameStarting = false;
    journal.gameExecutable.clear();
    journal.gameProcessId = 0;
    journal.gameStartTime = 0;
    SaveProgress(facts, journal);
    return true;
}

bool PutOverridesBack(const StartFacts& facts, RunJournal& journal, UndoFailure& failure)
{
    if (journal.overrides.empty())
        return true;
    const std::string game = SystemFile(facts, "Valdun.ini");
    const std::string addon = SystemFile(facts, "Corvel.ini");
    RemoveCopyDraft(game.c_str());  // a change cut short before it replaced the file
    RemoveCopyDraft(addon.c_str());
    bool done = true;
    // Backwards, so that a key named twice gets its value from before the run.
    while (!journal.overrides.empty()) {
        const JournalOverride& entry = journal.overrides.back();
        const std::string& file = entry.file == SettingsFile::Game ? game : addon;
        std::string current;
        // A key that already has its value needs no write (the settings file
        // may be one the starter cannot write at all).
        bool same = ReadProfileValueWhole(file.c_str(), entry.section.c_str(), entry.key.c_str(), current) &&
                    current == entry.oldValue;
        if (!same &&
            !WriteProfileText(file.c_str(), entry.section.c_str(), entry.key.c_str(), entry.oldValue.c_str())) {
            done = Fail(failure, file);
            break;
        }
        journal.overrides.pop_back();
    }
    SaveProgress(facts, journal);
    return done;
}

bool IsFolder(const char* path)
{
    DWORD attributes = FileSeam::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Parks every archive; an archive still in Data\ afterwards is tried once
// more for the reason. Where no parking folder can be, nothing was let in.
bool ParkArchives(const StartFacts& facts, UndoFailure& failure)
{
    ActivateArchives(facts.GameRoot, nullptr);
    char dataDir[kPathRoom];
    char parkDir[kPathRoom];
    if (JoinStrings(dataDir, facts.GameRoot, "Data\\", nullptr) == nullptr ||
        JoinStrings(parkDir, dataDir, "modarko", nullptr) == nullptr || !IsFolder(parkDir))
        return true;
    WIN32_FIND_DATAA entry;
    OwnedFind search(FileSeam::FindFirstFileA((std::string(dataDir) + "*.mod").c_str(), &entry));
    if (!search)
        return true;
    bool parked = true;
    do {
        char source[kPathRoom];
        char destination[kPathRoom];
        // A name too long for its parked place was never let in by a run.
        if (!IsModArchiveName(entry.cFileName) ||
            JoinStrings(source, dataDir, entry.cFileName, nullptr) == nullptr ||
            JoinStrings(destination, parkDir, "\\", entry.cFileName, nullptr) == nullptr)
            continue;
        if (!MoveFileReplacing(source, destination))
            parked = Fail(failure, source);
    } while (parked && FileSeam::FindNextFileA(search.get(), &entry));
    return parked;
}

bool UndoRecordedSteps(const StartFacts& facts, RunJournal& journal, UndoFailure& failure)
{
    if (!PutDumpBack(facts, journal, failure) || !PutOverridesBack(facts, journal, failure) ||
        !PutDescriptorBack(facts, journal, failure) || !ParkArchives(facts, failure))
        return false;
    unsigned long error = 0;
    if (RemoveRunJournal(facts.SystemDir, error))
        return true;
    failure = {RunJournalPath(facts.SystemDir), error};
    return false;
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

bool UndoWaitingForHeldFiles(const StartFacts& facts, HWND owner, RunJournal& journal, UndoFailure& failure)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (UndoRecordedSteps(facts, journal, failure))
            return true;
        if (!MayBeHeldFileError(failure.error) || GetTickCount() - start >= kHeldWaitMs)
            return false;
        WaitAnswering(owner, kHeldRetryMs);
    }
}

} // namespace

bool FinishUndo(HWND owner, RunJournal& journal, const StartFacts& facts)
{
    if (owner != nullptr && !IsWindow(owner))
        owner = nullptr;
    UndoFailure failure;
    while (!UndoWaitingForHeldFiles(facts, owner, journal, failure)) {
        if (ShowFileMessage(owner, failure.file.c_str(), failure.error, MB_RETRYCANCEL | MB_ICONWARNING) != IDRETRY)
            return false;
    }
    return true;
}
