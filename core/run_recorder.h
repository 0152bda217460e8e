// Keeps the journal of the run in progress on disk, one step ahead of the
// run: each change is recorded before it is made, with what undoes it.
#pragma once

#include <windows.h>

#include "core/mod_record.h"
#include "core/run_journal.h"

class RunRecorder {
public:
    // Records the run's mod and base, before its first change.
    RunRecorder(const char* systemDir, const ModRecord& mod);
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    void RecordDescriptorStep(DescriptorStep step, const char* baseFile, const char* backupFile = "");
    // Records the current values of every key that the mod's override lists
    // will change, before any of them is written.
    void RecordOverrides(const ModRecord& mod, const char* gameSettings, const char* addonSettings);
    void RecordDumpConsumed();
    void RecordGameStarting(const char* executable);
    void RecordGameStarted(const PROCESS_INFORMATION& game);
    // The run's undo is complete: the journal goes.
    void Finish();

private:
    void Save();
    void AddOverrides(const OverrideEntry* list, SettingsFile file, const char* path);

    const char* systemDir_;
    RunJournal journal_;
};
