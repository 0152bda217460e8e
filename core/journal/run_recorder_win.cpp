/*
 * Builds the run's journal in memory and saves the whole of it through SaveRunJournal at each
 * recorded step. The caller records a step first and makes the change only if the call returned
 * true. DraftGone and ForgetGame change memory only, so the disk catches up at the next save. The
 * undo reads the same journal object or its saved copy.
 */
#include "core/journal/run_recorder.h"

#include "core/journal/run_journal.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/file_time_win.h"
#include "core/platform/profile.h"

RunRecorder::RunRecorder(const char* systemDir, const ModRecord& mod)
    : systemDir_(systemDir), gameRoot_(GameFolderOf(systemDir))
{
    journal_.mod = mod.name;
    journal_.base = mod.base;
    IdentifyFolder(systemDir, journal_.folder);
    FILETIME created, exited, kernel, user;
    // Windows reuses process ids, so the start time is kept beside the id to tell this process
    // from a later one.
    journal_.starterProcessId = GetCurrentProcessId();
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        journal_.starterStartTime = FileTimeNumber(created);
}

bool RunRecorder::Begin()
{
    begun_ = Save();
    return begun_;
}

bool RunRecorder::RecordDescriptorStep(DescriptorStep step, const char* baseFile, const char* backupFile)
{
    if (step == DescriptorStep::BaseMoving) {
        // The base as it is before it is set aside, to know it again should
        // its backup be gone when the run is undone.
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (FileSeam::GetFileAttributesExA(baseFile, GetFileExInfoStandard, &data)) {
            // The size comes in two 32-bit halves: high 1 and low 5 give 4294967301. The cast
            // comes before the shift, which would otherwise lose the high half.
            journal_.baseSize = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
            journal_.baseWriteTime = FileTimeNumber(data.ftLastWriteTime);
        }
    }
    journal_.descriptor = step;
    journal_.baseFile = JournalRelativePath(baseFile, gameRoot_.c_str());
    journal_.backupFile = *backupFile == '\0' ? std::string() : JournalRelativePath(backupFile, gameRoot_.c_str());
    return Save();
}

bool RunRecorder::DraftComing(const char* path)
{
    journal_.drafts.push_back(JournalRelativePath(path, gameRoot_.c_str()));
    if (Save())
        return true;
    // A refused draft is not to be created, so its name must not stay for a later save.
    journal_.drafts.pop_back();
    SetLastError(saveError_);
    return false;
}

void RunRecorder::DraftGone(const char* path)
{
    // Not saved here: a name still on disk does no harm, since the undo counts an absent draft as
    // removed.
    std::erase(journal_.drafts, JournalRelativePath(path, gameRoot_.c_str()));
}

void RunRecorder::AddOverrides(const OverrideEntry* list, SettingsFile file, const char* path)
{
    for (const OverrideEntry* entry = list; entry != nullptr; entry = entry->next) {
        std::string value;
        // Only keys that exist with a value are ever changed by a run.
        if (ReadProfileValueWhole(path, entry->line.c_str(), entry->key, value)) {
            if (!value.empty() && value != InvalidMarker)
                journal_.overrides.push_back({file, entry->line, entry->key, value});
        } else if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND && unreadSettings_.empty()) {
            // Only the first unreadable file is kept, and the result of RecordOverrides does not
            // show it, so callers must check unreadSettings as well.
            unreadSettings_ = path;
            unreadError_ = error;
        }
    }
}

bool RunRecorder::RecordOverrides(const ModRecord& mod, const char* gameSettings, const char* addonSettings)
{
    AddOverrides(mod.overrides, SettingsFile::Game, gameSettings);
    AddOverrides(mod.addonOverrides, SettingsFile::Addon, addonSettings);
    // Both lists are read before this one save. A key listed twice is recorded twice, each time
    // with its value from before the run.
    return journal_.overrides.empty() || Save();
}

bool RunRecorder::ForgetOverrides()
{
    if (journal_.overrides.empty())
        return true;
    journal_.overrides.clear();
    return Save();
}

bool RunRecorder::RecordDumpConsumed()
{
    journal_.dumpConsumed = true;
    return Save();
}

bool RunRecorder::RecordGameStarting(const char* executable)
{
    journal_.gameStarting = true;
    journal_.gameExecutable = executable;
    return Save();
}

bool RunRecorder::RecordGameStarted(const PROCESS_INFORMATION& game)
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(game.hProcess, &created, &exited, &kernel, &user))
        return true;  // the name recorded before the start still finds it
    journal_.gameProcessId = game.dwProcessId;
    journal_.gameStartTime = FileTimeNumber(created);
    return Save();
}

void RunRecorder::ForgetGame()
{
    // While this is set, the undo takes the game as having run and looks for a normal end before
    // it keeps the dump.
    journal_.gameStarting = false;
    journal_.gameExecutable.clear();
}

bool RunRecorder::Save()
{
    return SaveRunJournal(systemDir_, journal_, saveError_);
}
