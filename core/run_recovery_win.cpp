#include "core/run_recovery.h"

#include <tlhelp32.h>

#include <string>

#include "core/archives.h"
#include "core/file_routines.h"
#include "core/game_run_steps.h"
#include "core/mod_list.h"
#include "core/profile.h"
#include "core/run_journal_file.h"
#include "core/starter_state.h"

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

// The run was cut short between starting the game and recording its id: look
// for a running process of the game's executable name.
HANDLE FindStartedGame(const RunJournal& journal)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return nullptr;
    HANDLE found = nullptr;
    PROCESSENTRY32 entry;
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more && found == nullptr;
         more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, journal.gameExecutable.c_str()) == 0)
            found = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return found;
}

std::string SystemFile(const std::string& name)
{
    return std::string(g_state.SystemDir) + name;
}

void RestoreDump(const RunJournal& journal, const std::string& gameSettings)
{
    if (g_state.FirstGeneration != 0 || (!journal.dumpConsumed && !journal.gameStarting))
        return;
    DumpFiles dump;
    if (!NameDumpFiles(dump, g_state.GameRoot, journal.base.c_str()))
        return;
    if (journal.gameStarting) {
        // The game ran: keep its dump only after a normal end, as a run does.
        KeepDumpAfterNormalEnd(dump, gameSettings.c_str());
    } else if (!FileExists(dump.savedDump)) {
        // Cut short after the saved dump went live: the live one is its copy.
        CopyFileKeepTimes(dump.liveDump, dump.savedDump);
    }
}

void RestoreOverrides(const RunJournal& journal)
{
    const std::string game = SystemFile("Valdun.ini");
    const std::string addon = SystemFile("Corvel.ini");
    // Backwards, so that a key named twice gets its value from before the run.
    for (auto entry = journal.overrides.rbegin(); entry != journal.overrides.rend(); ++entry) {
        const std::string& file = entry->file == SettingsFile::Game ? game : addon;
        WriteProfileText(file.c_str(), entry->section.c_str(), entry->key.c_str(), entry->oldValue.c_str());
    }
}

bool IsEmptyFile(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
           (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && data.nFileSizeHigh == 0 &&
           data.nFileSizeLow == 0;
}

// Removes empty "ini*.tmp" placeholders that a run made and never named.
void RemoveEmptyBackupPlaceholders()
{
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(SystemFile("ini*.tmp").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string path = SystemFile(entry.cFileName);
        if (IsEmptyFile(path))
            DeleteFileA(path.c_str());
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

void RestoreBaseDescriptor(const RunJournal& journal)
{
    const std::string& base = journal.baseFile;
    const char* backup = journal.backupFile.c_str();
    switch (journal.descriptor) {
    case DescriptorStep::Untouched:
        break;
    case DescriptorStep::BackupPending:
        RemoveEmptyBackupPlaceholders();
        break;
    case DescriptorStep::BaseMoving:
        if (!FileExists(base.c_str()))
            MoveFileReplacing(backup, base.c_str());
        else if (IsEmptyFile(backup))
            DeleteFileA(backup);  // the move never happened: only the placeholder
        break;
    case DescriptorStep::BaseMoved:
        MakeWritable(base.c_str());  // the mod's copy, cut short before the swap cleared it
        MoveFileReplacing(backup, base.c_str());
        break;
    case DescriptorStep::CopiedWithoutBackup:
        MakeWritable(base.c_str());
        DeleteFileA(base.c_str());
        break;
    }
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

void UndoInterruptedRun(const RunJournal& journal)
{
    const std::string gameSettings = SystemFile("Valdun.ini");
    RestoreDump(journal, gameSettings);
    RestoreOverrides(journal);
    RestoreBaseDescriptor(journal);
    ActivateArchives(g_state.GameRoot, nullptr);
    RemoveRunJournal(g_state.SystemDir);
}

bool BeginRecovery()
{
    if (!LoadRunJournal(g_state.SystemDir, g_interrupted)) {
        // Cut short while writing its first journal, a run changed nothing yet.
        if (!RunJournalExists(g_state.SystemDir))
            RemoveRunJournalDraft(g_state.SystemDir);
        return false;
    }
    g_interruptedGame = OpenInterruptedGame(g_interrupted);
    if (g_interruptedGame == nullptr) {
        UndoInterruptedRun(g_interrupted);
        return false;
    }
    InterlockedExchange(&g_state.RecoveryPending, 1);
    return true;
}

void FinishInterruptedRunShown(HWND dialog)
{
    if (InterlockedExchange(&g_state.LaunchBusy, 1) != 0)
        return;
    if (dialog != nullptr) {
        LockDialog(dialog);
        PROCESS_INFORMATION game = {g_interruptedGame, nullptr, g_interrupted.gameProcessId, 0};
        WaitForGame(dialog, game);
    } else {
        WaitForSingleObject(g_interruptedGame, INFINITE);
        CloseHandle(g_interruptedGame);
    }
    g_interruptedGame = nullptr;
    UndoInterruptedRun(g_interrupted);
    InterlockedExchange(&g_state.RecoveryPending, 0);
    if (dialog != nullptr && IsWindow(dialog)) {
        ScanModDescriptors();
        UnlockDialog(dialog);
    }
    InterlockedExchange(&g_state.LaunchBusy, 0);
}
