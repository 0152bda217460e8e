#include "core/game_run/descriptor_swap.h"

#include <string>

#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/owned_handles.h"
#include "core/platform/text_routines.h"

namespace {

// Used when no temporary name can be made; relative, so it lands in the
// current directory, which is SystemDir.
constexpr char kFallbackBackupName[] = "ini12345.tmp";

bool IsEmptyFile(const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return FileSeam::GetFileAttributesExA(path, GetFileExInfoStandard, &data) &&
           (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && data.nFileSizeHigh == 0 &&
           data.nFileSizeLow == 0;
}

// Removes empty "ini*.tmp" placeholders that a run made and never named.
void RemoveEmptyBackupPlaceholders(const char* systemDir)
{
    WIN32_FIND_DATAA entry;
    OwnedFind search(FileSeam::FindFirstFileA((std::string(systemDir) + "ini*.tmp").c_str(), &entry));
    if (!search)
        return;
    do {
        std::string path = std::string(systemDir) + entry.cFileName;
        if (IsEmptyFile(path.c_str()))
            FileSeam::DeleteFileA(path.c_str());
    } while (FileSeam::FindNextFileA(search.get(), &entry));
}

bool DeleteIfPresent(const char* path)
{
    if (FileSeam::DeleteFileA(path))
        return true;
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool PutBack(const RunJournal& journal, const char* systemDir)
{
    const char* base = journal.baseFile.c_str();
    const char* backup = journal.backupFile.c_str();
    switch (journal.descriptor) {
    case DescriptorStep::Untouched:
        return true;
    case DescriptorStep::BackupPending:
        RemoveEmptyBackupPlaceholders(systemDir);
        return true;
    case DescriptorStep::BaseMoving:
    case DescriptorStep::BaseMoved:
        // Without its backup the base is back already (or nothing is left
        // that could put it back).
        if (!FileExists(backup))
            return true;
        if (journal.descriptor == DescriptorStep::BaseMoving && FileExists(base))
            return !IsEmptyFile(backup) || DeleteIfPresent(backup);  // only the placeholder was made
        MakeWritable(base);  // the mod's copy, which a read-only source made read-only
        return MoveFileReplacing(backup, base) != 0;
    case DescriptorStep::CopiedWithoutBackup:
        MakeWritable(base);
        return DeleteIfPresent(base);
    }
    return true;
}

} // namespace

bool SwapInModDescriptor(const char* systemDir, const char* modDescriptor, const char* baseDescriptor,
                         RunRecorder& recorder)
{
    if (FileExists(baseDescriptor)) {
        char backupFile[kPathRoom];
        if (!recorder.RecordDescriptorStep(DescriptorStep::BackupPending, baseDescriptor))
            return false;
        if (FileSeam::GetTempFileNameA(systemDir, "ini", 0, backupFile) == 0)
            CopyText(backupFile, kFallbackBackupName);
        if (!recorder.RecordDescriptorStep(DescriptorStep::BaseMoving, baseDescriptor, backupFile)) {
            FileSeam::DeleteFileA(backupFile);
            return false;
        }
        // Without the prior descriptor safely aside, copying over it would
        // lose it: the run then goes on with the base as it is.
        if (!MoveFileReplacing(baseDescriptor, backupFile)) {
            FileSeam::DeleteFileA(backupFile);
            recorder.journal().descriptor = DescriptorStep::Untouched;
            return true;
        }
        if (!recorder.RecordDescriptorStep(DescriptorStep::BaseMoved, baseDescriptor, backupFile))
            return false;
    } else if (!recorder.RecordDescriptorStep(DescriptorStep::CopiedWithoutBackup, baseDescriptor)) {
        return false;
    }
    CopyFileKeepTimes(modDescriptor, baseDescriptor);
    // A read-only mod descriptor must not make its copy one that the undo
    // cannot replace or delete.
    MakeWritable(baseDescriptor);
    return true;
}

bool PutBaseDescriptorBack(const char* systemDir, RunJournal& journal, UndoFailure& failure)
{
    if (!PutBack(journal, systemDir)) {
        failure = {journal.baseFile, GetLastError()};
        return false;
    }
    journal.descriptor = DescriptorStep::Untouched;
    return true;
}
