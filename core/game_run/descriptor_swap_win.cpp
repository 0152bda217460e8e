#include "core/game_run/descriptor_swap.h"

#include <string>

#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/file_time_win.h"
#include "core/platform/message_box.h"
#include "core/platform/message_text.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/resource_text.h"
#include "core/platform/text_routines.h"
#include "resources/resource_ids.h"

namespace {

// The meaning of a descriptor that could not be put back: where the
// original is (backup), or that it is gone.
std::string DescriptorLeftText(DescriptorLeft left, const std::string& backup)
{
    return ResourceTextWith(left == DescriptorLeft::Lost ? IDS_UNDO_LOST_DESCRIPTOR : IDS_UNDO_LEFT_DESCRIPTOR,
                            {backup});
}

bool DeleteIfPresent(const char* path)
{
    if (FileSeam::DeleteFileA(path))
        return true;
    return IsAbsentFileError(GetLastError());
}

bool IsEmptyFile(const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    return FileSeam::GetFileAttributesExA(path, GetFileExInfoStandard, &data) &&
           (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && data.nFileSizeHigh == 0 &&
           data.nFileSizeLow == 0;
}

// True when the file at path is the base descriptor the run set aside (its
// size and last write time, which a move keeps).
bool IsOriginalBase(const RunJournal& journal, const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!FileSeam::GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return false;
    const std::uint64_t size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    const std::uint64_t written =
        FileTimeNumber(data.ftLastWriteTime);
    return size == journal.baseSize && written == journal.baseWriteTime;
}

bool PutBack(const RunJournal& journal, const char* base, const char* backup, DescriptorLeft& left)
{
    switch (journal.descriptor) {
    case DescriptorStep::Untouched:
    case DescriptorStep::BackupPending:  // an earlier format's step: no file of it is known by name
        return true;
    case DescriptorStep::BaseMoving:
    case DescriptorStep::BaseMoved:
        if (!FileExists(backup)) {
            // A look that failed for another reason than absence (a held
            // folder, a folder away for a moment) proves nothing: the step
            // waits for a retry.
            if (GetLastError() != ERROR_FILE_NOT_FOUND)
                return false;
            // Moving, the base was not moved yet. Moved, it is back only if
            // what stands there is the original (an earlier format did not
            // record it: its base is taken as back).
            if (journal.descriptor == DescriptorStep::BaseMoving || journal.baseWriteTime == 0 ||
                IsOriginalBase(journal, base))
                return true;
            left = DescriptorLeft::Lost;
            SetLastError(ERROR_FILE_NOT_FOUND);
            return false;
        }
        if (journal.descriptor == DescriptorStep::BaseMoving && FileExists(base)) {
            if (IsEmptyFile(backup))
                return DeleteIfPresent(backup);  // only the empty backup was made
            // The base was moved, and the mod's copy stands in its place,
            // while the record of the move was lost (a power cut that kept
            // the renames and not the journal's write): the original comes
            // back. Anything else at the base stays, and so does the backup.
            if (journal.baseWriteTime == 0 || IsOriginalBase(journal, base) || !IsOriginalBase(journal, backup))
                return true;
        }
        MakeWritable(base);  // the mod's copy, which a read-only source made read-only
        return MoveFileReplacing(backup, base) != 0;
    case DescriptorStep::CopiedWithoutBackup:
        MakeWritable(base);
        return DeleteIfPresent(base);
    }
    return true;
}

} // namespace

SwapResult SwapInModDescriptor(const char* systemDir, const char* modDescriptor, const char* baseDescriptor,
                               RunRecorder& recorder, DWORD& error)
{
    const bool baseThere = FileExists(baseDescriptor);
    if (!baseThere && GetLastError() != ERROR_FILE_NOT_FOUND) {
        // A look that failed for another reason proves no absence: copying
        // over a base not set aside would lose it.
        error = GetLastError();
        return SwapResult::NotSwapped;
    }
    if (baseThere) {
        char backupFile[kPathRoom];
        // The backup's name is recorded before the file exists, so that an
        // undo never takes another "ini*.tmp" for it.
        bool recorded = true;
        if (!MakeUniqueFile(systemDir, "ini", backupFile, [&](const char* name) {
                recorded = recorder.RecordDescriptorStep(DescriptorStep::BaseMoving, baseDescriptor, name);
                return recorded;
            })) {
            if (!recorded)
                return SwapResult::JournalFailed;
            // Nowhere to set the base aside: the base stays as it is.
            error = GetLastError();
            recorder.journal().descriptor = DescriptorStep::Untouched;
            return SwapResult::NotSwapped;
        }
        // Without the prior descriptor safely aside, copying over it would
        // lose it: the base stays as it is.
        if (!MoveFileReplacing(baseDescriptor, backupFile)) {
            error = GetLastError();
            FileSeam::DeleteFileA(backupFile);
            recorder.journal().descriptor = DescriptorStep::Untouched;
            return SwapResult::NotSwapped;
        }
        if (!recorder.RecordDescriptorStep(DescriptorStep::BaseMoved, baseDescriptor, backupFile))
            return SwapResult::JournalFailed;
    } else if (!recorder.RecordDescriptorStep(DescriptorStep::CopiedWithoutBackup, baseDescriptor)) {
        return SwapResult::JournalFailed;
    }
    // The base is aside or was never there: a file in its place now is no
    // file of the run's, and stays.
    if (!CopyFileKeepTimes(modDescriptor, baseDescriptor, false)) {
        error = GetLastError();
        if (error == ERROR_FILE_EXISTS && !baseThere)
            return recorder.RecordDescriptorStep(DescriptorStep::Untouched, "") ? SwapResult::NotSwapped
                                                                                : SwapResult::JournalFailed;
        // The base comes back now, so that a run without the mod's descriptor
        // has the user's own; what cannot come back now, the undo brings.
        UndoFailure failure;
        if (PutBaseDescriptorBack(systemDir, recorder.journal(), failure) &&
            !recorder.RecordDescriptorStep(DescriptorStep::Untouched, ""))
            return SwapResult::JournalFailed;
        return SwapResult::NotSwapped;
    }
    // A read-only mod descriptor must not make its copy one that the undo
    // cannot replace or delete.
    MakeWritable(baseDescriptor);
    return SwapResult::Swapped;
}

bool PutBaseDescriptorBack(const char* systemDir, RunJournal& journal, UndoFailure& failure, DescriptorLeft* left)
{
    const std::string gameRoot = GameFolderOf(systemDir);
    const std::string base = JournalFilePath(journal, journal.baseFile, gameRoot.c_str(), systemDir);
    const std::string backup = JournalFilePath(journal, journal.backupFile, gameRoot.c_str(), systemDir);
    DescriptorLeft why = DescriptorLeft::None;
    if (!PutBack(journal, base.c_str(), backup.c_str(), why)) {
        failure = {base, GetLastError()};
        if (left != nullptr)
            *left = why;
        return false;
    }
    journal.descriptor = DescriptorStep::Untouched;
    return true;
}

std::string DescriptorNotInPlaceText(const char* baseDescriptor, DWORD error)
{
    return FillPlaceholders(ResourceText(IDS_DESCRIPTOR_NOT_IN_PLACE, "The mod's descriptor cannot stand in for %1:\n%2"),
                            {baseDescriptor, SystemReason(error).c_str()});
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
