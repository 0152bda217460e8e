#include "core/run_recovery.h"

#include <tlhelp32.h>

#include "core/game_run_steps.h"
#include "core/mod_list.h"
#include "core/run_journal_file.h"
#include "core/run_undo.h"
#include "core/starter_state.h"
#include "core/system_message.h"
#include "core/text_routines.h"

namespace {

RunJournal g_interrupted;
HANDLE g_interruptedGame;

std::uint64_t CreationTimeOf(HANDLE process)
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

// A process of that id that is the one the run started (ids are reused).
HANDLE OpenRecordedGame(const RunJournal& journal)
{
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, journal.gameProcessId);
    if (process == nullptr)
        return nullptr;
    if (CreationTimeOf(process) == journal.gameStartTime && WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
        return process;
    CloseHandle(process);
    return nullptr;
}

// The process when it runs the program at path (a game of the same name may
// run from another installation).
HANDLE OpenProcessOf(DWORD processId, const char* path)
{
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr)
        return nullptr;
    char image[kPathRoom];
    DWORD length = sizeof image;
    if (QueryFullProcessImageNameA(process, 0, image, &length) && lstrcmpiA(image, path) == 0)
        return process;
    CloseHandle(process);
    return nullptr;
}

// The run was cut short between starting the game and recording its id: look
// for a running process of the game's executable in SystemDir.
HANDLE FindStartedGame(const RunJournal& journal)
{
    char path[kPathRoom];
    if (JoinStrings(path, g_state.SystemDir, journal.gameExecutable.c_str(), nullptr) == nullptr)
        return nullptr;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return nullptr;
    HANDLE found = nullptr;
    PROCESSENTRY32 entry;
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && found == nullptr;
         more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, journal.gameExecutable.c_str()) == 0)
            found = OpenProcessOf(entry.th32ProcessID, path);
    }
    CloseHandle(snapshot);
    return found;
}

// The user is told once; runs wait until the journal can be read.
void ShowUnreadableJournal(HWND owner, unsigned long error)
{
    ShowFileMessage(owner, RunJournalPath(g_state.SystemDir).c_str(), error, MB_OK | MB_ICONERROR);
}

// A start-up run request is dropped while something is still to be put back.
void DropAutoStart()
{
    InterlockedExchange(&g_state.AutoStart, 0);
    InterlockedExchange(&g_state.CloseAfterRun, 0);
}

} // namespace

HANDLE OpenInterruptedGame(const RunJournal& journal)
{
    if (!journal.gameStarting)
        return nullptr;
    if (journal.gameProcessId != 0)
        return OpenRecordedGame(journal);
    return FindStartedGame(journal);
}

bool BeginRecovery()
{
    unsigned long error = 0;
    switch (LoadRunJournal(g_state.SystemDir, g_interrupted, error)) {
    case JournalRead::Absent:
        // Cut short while writing its first journal, a run changed nothing yet.
        RemoveRunJournalDraft(g_state.SystemDir);
        return false;
    case JournalRead::Unreadable:
        ShowUnreadableJournal(nullptr, error);
        DropAutoStart();
        return false;
    case JournalRead::Whole:
        break;
    }
    g_interruptedGame = OpenInterruptedGame(g_interrupted);
    if (g_interruptedGame == nullptr) {
        if (!FinishUndo(nullptr, g_interrupted))
            DropAutoStart();
        return false;
    }
    InterlockedExchange(&g_state.RecoveryPending, 1);
    return true;
}

bool FinishInterruptedRunShown(HWND dialog)
{
    if (InterlockedExchange(&g_state.LaunchBusy, 1) != 0)
        return false;
    if (dialog != nullptr) {
        LockDialog(dialog);
        PROCESS_INFORMATION game = {g_interruptedGame, nullptr, g_interrupted.gameProcessId, 0};
        WaitForGame(dialog, game);
    } else {
        WaitForSingleObject(g_interruptedGame, INFINITE);
        CloseHandle(g_interruptedGame);
    }
    g_interruptedGame = nullptr;
    const bool undone = FinishUndo(dialog, g_interrupted);
    InterlockedExchange(&g_state.RecoveryPending, 0);
    if (dialog != nullptr && IsWindow(dialog)) {
        ScanModDescriptors();
        UnlockDialog(dialog);
        // The locked dialog lost its focus; the list takes it as at a start.
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(g_state.ModList), TRUE);
    }
    InterlockedExchange(&g_state.LaunchBusy, 0);
    return undone;
}

bool FinishUnfinishedUndo(HWND owner)
{
    RunJournal journal;
    unsigned long error = 0;
    switch (LoadRunJournal(g_state.SystemDir, journal, error)) {
    case JournalRead::Absent:
        return true;
    case JournalRead::Unreadable:
        ShowUnreadableJournal(owner, error);
        return false;
    case JournalRead::Whole:
        break;
    }
    return FinishUndo(owner, journal);
}
