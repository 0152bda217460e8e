#include "core/platform/file_routines.h"

#include <windows.h>

#include "core/platform/file_seam_win.h"
#include "core/platform/owned_handles.h"
#include "core/platform/text_routines.h"

namespace {

// A destination held open by a virus scanner or an indexer is often free again
// a moment later; anything else will not change by waiting.
constexpr int kMoveAttempts = 10;
constexpr DWORD kMoveRetryDelayMs = 20;

} // namespace

bool NameCopyDraft(char (&draft)[kPathRoom], const char* destination)
{
    return JoinStrings(draft, destination, ".new", nullptr) != nullptr;
}

bool IsHeldFileError(unsigned long error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

int FileExists(const char* path)
{
    if (path == nullptr || *path == '\0')
        return 0;
    WIN32_FIND_DATAA entry;
    return OwnedFind(FileSeam::FindFirstFileA(path, &entry)) ? 1 : 0;
}

int CopyFileKeepTimes(const char* source, const char* destination)
{
    if (!FileExists(source) || destination == nullptr)
        return 0;

    FILETIME created, accessed, written;
    {
        OwnedFile file(FileSeam::CreateFileA(source, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        if (!file || !FileSeam::GetFileTime(file.get(), &created, &accessed, &written))
            return 0;
    }

    if (!FileSeam::CopyFileA(source, destination, FALSE))
        return 0;

    OwnedFile file(FileSeam::CreateFileA(destination, FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file)
        return 0;
    BOOL timesSet = FileSeam::SetFileTime(file.get(), &created, &accessed, &written);
    return timesSet ? 1 : 0;
}

bool MayBeHeldFileError(unsigned long error)
{
    return IsHeldFileError(error) || error == ERROR_ACCESS_DENIED;
}

int CopyFileWhole(const char* source, const char* destination)
{
    char draft[kPathRoom];
    if (destination == nullptr || !NameCopyDraft(draft, destination)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return 0;
    }
    if (CopyFileKeepTimes(source, draft) &&
        FileSeam::MoveFileExA(draft, destination, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 1;
    DWORD error = GetLastError();
    FileSeam::DeleteFileA(draft);
    SetLastError(error);
    return 0;
}

void RemoveCopyDraft(const char* destination)
{
    char draft[kPathRoom];
    if (destination != nullptr && NameCopyDraft(draft, destination))
        FileSeam::DeleteFileA(draft);
}

int MoveFileReplacing(const char* source, const char* destination)
{
    if (!FileExists(source) || destination == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    if (lstrcmpiA(source, destination) == 0)
        return 1;

    // A read-only destination is refused, as the platform's delete would.
    DWORD attributes = FileSeam::GetFileAttributesA(destination);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }

    // Replace in one step, so that a failed move never leaves the destination
    // deleted while the source stays where it was.
    for (int attempt = 1;; ++attempt) {
        if (FileSeam::MoveFileExA(source, destination, MOVEFILE_REPLACE_EXISTING))
            return 1;
        if (attempt == kMoveAttempts || !IsHeldFileError(GetLastError()))
            return 0;
        Sleep(kMoveRetryDelayMs);
    }
}

bool CanReadFile(const char* path)
{
    // Opened as the profile service opens a settings file.
    OwnedFile file(FileSeam::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) {
        DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    return true;
}

void MakeWritable(const char* path)
{
    DWORD attributes = FileSeam::GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        FileSeam::SetFileAttributesA(path, attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
}
