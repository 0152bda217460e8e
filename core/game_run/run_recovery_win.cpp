#include "core/game_run/run_recovery.h"

#include <string>
#include <utility>

#include "core/dialog/dialog_lock.h"
#include "core/game_run/game_process.h"
#include "core/game_run/run_undo.h"
#include "core/journal/run_journal.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/file_time_win.h"
#include "core/platform/message_box.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/process_list.h"
#include "core/platform/resource_text.h"
#include "core/platform/text_routines.h"
#include "resources/resource_ids.h"

namespace {

RunJournal g_interrupted;
OwnedHandle g_interruptedGame;

std::uint64_t CreationTimeOf(HANDLE process)
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return FileTimeNumber(created);
}

// A process of that id that is the one the run started (ids are reused).
HANDLE OpenRecordedGame(const RunJournal& journal)
{
    OwnedHandle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, journal.gameProcessId));
    if (process && CreationTimeOf(process.get()) == journal.gameStartTime &&
        WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT)
        return process.release();
    return nullptr;
}

// The process when it runs the program at path (a game of the same name may
// run from another installation).
HANDLE OpenProcessOf(DWORD processId, const char* path)
{
    OwnedHandle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    char image[kPathRoom];
    DWORD length = sizeof image;
    if (process && QueryFullProcessImageNameA(process.get(), 0, image, &length) && lstrcmpiA(image, path) == 0)
        return process.release();
    return nullptr;
}

// The run was cut short between starting the game and recording its id: look
// for a running process of the game's executable in SystemDir.
HANDLE FindStartedGame(const RunJournal& journal, const StartFacts& facts)
{
    char path[kPathRoom];
    if (JoinStrings(path, facts.SystemDir, journal.gameExecutable.c_str(), nullptr) == nullptr)
        return nullptr;
    HANDLE found = nullptr;
    VisitProcessesNamed(journal.gameExecutable.c_str(), [&](DWORD id) {
        found = OpenProcessOf(id, path);
        return found != nullptr;
    });
    return found;
}

// The journal is kept by another starter that still runs (one that reached
// this folder through another path before the guard knew folders by their
// identity): its run is not to be undone from here.
bool KeptByAnotherStarter(const RunJournal& journal)
{
    if (journal.starterProcessId == 0 || journal.starterProcessId == GetCurrentProcessId())
        return false;
    OwnedHandle starter(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, journal.starterProcessId));
    return starter && CreationTimeOf(starter.get()) == journal.starterStartTime &&
           WaitForSingleObject(starter.get(), 0) == WAIT_TIMEOUT;
}

// Waits, with a box the user can end, for the game of the journal's run.
void WaitForGameOf(HWND owner, HANDLE game, const RunJournal& journal, const StartFacts& facts)
{
    const std::string program = std::string(facts.SystemDir) + journal.gameExecutable;
    WaitForInterruptedGame(owner, game, GetProcessId(game), program.c_str());
}

// A journal that cannot be read now (held by another program, no rights) is
// named, and runs wait until it can be. A damaged one can no longer tell what
// its run left: the user may keep it aside under another name and go on,
// told what to check by hand. True when nothing stands in the way any more.
bool DealWithUnreadableJournal(HWND owner, unsigned long error, const StartFacts& facts)
{
    const std::string journal = RunJournalPath(facts.SystemDir);
    const std::string keptAs = error == ERROR_FILE_CORRUPT ? DamagedRunJournalName(facts.SystemDir) : std::string();
    if (keptAs.empty()) {
        ShowFileMessage(owner, journal.c_str(), error, MB_OK | MB_ICONERROR);
        return false;
    }
    const std::string question = ResourceTextWith(IDS_JOURNAL_DAMAGED, {journal, SystemReason(error), keptAs});
    if (ShowLabelledBox(owner, question, MB_OKCANCEL | MB_ICONWARNING,
                        {{IDOK, ResourceText(IDS_BUTTON_KEEP_ASIDE)},
                         {IDCANCEL, ResourceText(IDS_BUTTON_LEAVE_FOR_NOW)}}) != IDOK)
        return false;
    unsigned long moveError = 0;
    if (SetDamagedRunJournalAside(facts.SystemDir, keptAs, moveError))
        return true;
    ShowFileMessage(owner, journal.c_str(), moveError, MB_OK | MB_ICONERROR);
    return false;
}

// A start-up run request is dropped while something is still to be put back.
void DropAutoStart(RunFlags& flags)
{
    flags.AutoStart = false;
    flags.CloseAfterRun = false;
}

} // namespace

HANDLE OpenInterruptedGame(const RunJournal& journal, const StartFacts& facts)
{
    if (!journal.gameStarting)
        return nullptr;
    if (journal.gameProcessId != 0)
        return OpenRecordedGame(journal);
    return FindStartedGame(journal, facts);
}

bool BeginRecovery(const RunContext& run)
{
    const StartFacts& facts = run.facts;
    unsigned long error = 0;
    switch (LoadRunJournal(facts.SystemDir, g_interrupted, error)) {
    case JournalRead::Absent:
        // Cut short while writing its first journal, a run changed nothing yet.
        RemoveRunJournalDraft(facts.SystemDir);
        return false;
    case JournalRead::Unreadable:
        // Set aside or not, the user checks the files before a game starts.
        DealWithUnreadableJournal(nullptr, error, facts);
        DropAutoStart(run.flags);
        return false;
    case JournalRead::Whole:
        break;
    }
    if (KeptByAnotherStarter(g_interrupted)) {
        DropAutoStart(run.flags);
        return false;
    }
    g_interruptedGame.reset(OpenInterruptedGame(g_interrupted, facts));
    if (!g_interruptedGame) {
        if (!FinishUndo(nullptr, g_interrupted, facts))
            DropAutoStart(run.flags);
        return false;
    }
    run.flags.RecoveryPending = true;
    return true;
}

bool FinishInterruptedRunShown(const RunContext& run)
{
    if (std::exchange(run.flags.LaunchBusy, true))
        return false;
    HWND dialog = run.dialog;
    if (dialog != nullptr)
        LockDialog(dialog, run.front.LockedControls());
    WaitForGameOf(dialog, g_interruptedGame.get(), g_interrupted, run.facts);
    g_interruptedGame.reset();
    const bool undone = FinishUndo(dialog, g_interrupted, run.facts);
    run.flags.RecoveryPending = false;
    if (dialog != nullptr && IsWindow(dialog)) {
        ScanModDescriptors(run.list, run.facts.SystemDir, run.facts.PreselectedDescriptor, run.reader);
        UnlockDialog(dialog, run.front.LockedControls(), GetSelectedMod(run.list) != nullptr);
        // The locked dialog lost its focus; the list takes it as at a start.
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(run.list.Control), TRUE);
    }
    run.flags.LaunchBusy = false;
    return undone;
}

bool FinishUnfinishedUndo(HWND owner, const StartFacts& facts, bool* finished)
{
    RunJournal journal;
    unsigned long error = 0;
    switch (LoadRunJournal(facts.SystemDir, journal, error)) {
    case JournalRead::Absent:
        return true;
    case JournalRead::Unreadable:
        return DealWithUnreadableJournal(owner, error, facts);
    case JournalRead::Whole:
        break;
    }
    if (KeptByAnotherStarter(journal)) {
        ShowSystemMessage(owner, ERROR_SERVICE_ALREADY_RUNNING, kMessageCaption, MB_ICONINFORMATION);
        return false;
    }
    // A game of that run may still run: its files are not taken from it
    // unless the user says so.
    if (const OwnedHandle game(OpenInterruptedGame(journal, facts)); game)
        WaitForGameOf(owner, game.get(), journal, facts);
    const bool undone = FinishUndo(owner, journal, facts);
    if (finished != nullptr)
        *finished = undone;
    return undone;
}
