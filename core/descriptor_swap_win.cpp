#include "core/game_run_steps.h"

#include "core/file_routines.h"
#include "core/text_routines.h"

namespace {

// Used when no temporary name can be made; relative, so it lands in the
// current directory, which is SystemDir.
constexpr char kFallbackBackupName[] = "ini12345.tmp";

} // namespace

DescriptorSwap SwapInModDescriptor(const char* systemDir, const char* modDescriptor, const char* baseDescriptor,
                                   RunRecorder& recorder)
{
    DescriptorSwap swap{DescriptorSwap::State::Untouched, {}};
    if (FileExists(baseDescriptor)) {
        recorder.RecordDescriptorStep(DescriptorStep::BackupPending, baseDescriptor);
        if (GetTempFileNameA(systemDir, "ini", 0, swap.backupFile) == 0)
            CopyText(swap.backupFile, kFallbackBackupName);
        recorder.RecordDescriptorStep(DescriptorStep::BaseMoving, baseDescriptor, swap.backupFile);
        // Without the prior descriptor safely aside, copying over it would
        // lose it: the run then goes on with the base as it is.
        if (!MoveFileReplacing(baseDescriptor, swap.backupFile)) {
            DeleteFileA(swap.backupFile);
            recorder.RecordDescriptorStep(DescriptorStep::Untouched, baseDescriptor);
            return swap;
        }
        swap.state = DescriptorSwap::State::BackedUp;
        recorder.RecordDescriptorStep(DescriptorStep::BaseMoved, baseDescriptor, swap.backupFile);
    } else {
        swap.state = DescriptorSwap::State::CopiedOverNothing;
        recorder.RecordDescriptorStep(DescriptorStep::CopiedWithoutBackup, baseDescriptor);
    }
    CopyFileKeepTimes(modDescriptor, baseDescriptor);
    // A read-only mod descriptor must not make its copy one that the undo
    // cannot replace or delete.
    MakeWritable(baseDescriptor);
    return swap;
}

void PutBaseDescriptorBack(const DescriptorSwap& swap, const char* baseDescriptor)
{
    switch (swap.state) {
    case DescriptorSwap::State::BackedUp:
        MoveFileReplacing(swap.backupFile, baseDescriptor);
        break;
    case DescriptorSwap::State::CopiedOverNothing:
        DeleteFileA(baseDescriptor);
        break;
    case DescriptorSwap::State::Untouched:
        break;
    }
}
