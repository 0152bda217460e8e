// Keeps the journal of the run in progress on disk, one step ahead of the
// run: each change is recorded before it is made, with what undoes it. A
// change whose record cannot be saved must not be made.
#pragma once

#include <windows.h>

#include <string>

#include "core/journal/run_journal.h"
#include "core/mod_list/mod_record.h"
#include "core/platform/draft_watch.h"

// Also the draft watch of the run's preparation: each draft is named in the
// journal before it exists.
class RunRecorder : public DraftWatch {
public:
    RunRecorder(const char* systemDir, const ModRecord& mod);
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Each is false when the journal could not be saved (see saveError).
    // Records the run's mod and base, before its first change.
    bool Begin();
    bool RecordDescriptorStep(DescriptorStep step, const char* baseFile, const char* backupFile = "");
    // Records the current values of every key that the mod's override lists
    // will change, before any of them is written. A settings file whose
    // values cannot be read is named by unreadSettings: no override may then
    // be written, since its value could not be put back.
    bool RecordOverrides(const ModRecord& mod, const char* gameSettings, const char* addonSettings);
    // The overrides are all back as they were (or were never written): the
    // journal drops them.
    bool ForgetOverrides();
    bool RecordDumpConsumed();
    bool RecordGameStarting(const char* executable);
    bool RecordGameStarted(const PROCESS_INFORMATION& game);
    // The start failed: no game ran.
    void ForgetGame();

    bool DraftComing(const char* path) override;
    void DraftGone(const char* path) override;

    // True once a journal is on disk, so that there may be something to undo.
    bool begun() const { return begun_; }
    DWORD saveError() const { return saveError_; }
    const char* unreadSettings() const { return unreadSettings_.empty() ? nullptr : unreadSettings_.c_str(); }
    DWORD unreadError() const { return unreadError_; }
    // What the run changed, for the undo.
    RunJournal& journal() { return journal_; }

private:
    bool Save();
    void AddOverrides(const OverrideEntry* list, SettingsFile file, const char* path);

    const char* systemDir_;
    std::string gameRoot_;
    RunJournal journal_;
    bool begun_ = false;
    DWORD saveError_ = 0;
    std::string unreadSettings_;
    DWORD unreadError_ = 0;
};
