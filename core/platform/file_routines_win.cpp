#include "core/platform/file_routines.h"

#include <windows.h>

#include <string>

#include "core/platform/draft_replace.h"
#include "core/platform/draft_watch.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/held_file.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/text_routines.h"

namespace {

// Drafts are named as the platform names temporary files, with a prefix of
// their own.
constexpr char kDraftPrefix[] = "vsd";

// The folder part of path, with its separator; empty when path has none.
std::string FolderOf(const char* path)
{
    return std::string(path, static_cast<std::size_t>(FileNamePart(path) - path));
}

// The steps of a change through a draft on disk.
class DraftOnDisk : public DraftSteps {
public:
    DraftOnDisk(const char* destination, const std::function<bool(const char*)>& fill)
        : destination_(destination), fill_(fill)
    {
    }

    bool Make(std::string& draft) override
    {
        char path[kPathRoom];
        DraftWatch* watch = CurrentDraftWatch();
        std::string folder = FolderOf(destination_);
        if (folder.empty())
            folder = ".\\";
        if (!MakeUniqueFile(folder.c_str(), kDraftPrefix, path,
                            [&](const char* name) { return watch == nullptr || watch->DraftComing(name); }))
            return false;
        draft = path;
        return true;
    }
    bool Fill(const std::string& draft) override { return fill_(draft.c_str()); }
    bool Flush(const std::string& draft) override { return FlushFileToDisk(draft.c_str()); }
    bool Replace(const std::string& draft) override
    {
        return FileSeam::MoveFileExA(draft.c_str(), destination_, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    }
    void Discard(const std::string& draft) override
    {
        const DWORD error = GetLastError();
        MakeWritable(draft.c_str());
        FileSeam::DeleteFileA(draft.c_str());
        SetLastError(error);
    }
    void Forget(const std::string& draft) override
    {
        if (DraftWatch* watch = CurrentDraftWatch())
            watch->DraftGone(draft.c_str());
    }

private:
    const char* destination_;
    const std::function<bool(const char*)>& fill_;
};

} // namespace

bool ChangeThroughDraft(const char* destination, const std::function<bool(const char* draft)>& fill)
{
    if (destination == nullptr || *FileNamePart(destination) == '\0') {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    DraftOnDisk steps(destination, fill);
    return ReplaceThroughDraft(steps);
}

bool MakeUniqueFile(const char* folder, const char* prefix, char (&path)[kPathRoom],
                    const std::function<bool(const char* path)>& record)
{
    // GetTempFileNameA takes a folder name of at most MAX_PATH - 14 characters.
    if (lstrlenA(folder) > MAX_PATH - 14) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    // Starting where the platform's own routine starts, then one by one.
    const UINT first = (GetTickCount() ^ (GetCurrentProcessId() << 4)) & 0xFFFF;
    for (UINT step = 0; step < 0x10000; ++step) {
        const UINT unique = ((first + step) & 0xFFFF) == 0 ? 1 : (first + step) & 0xFFFF;
        if (FileSeam::GetTempFileNameA(folder, prefix, unique, path) == 0)
            return false;
        if (FileSeam::GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
            continue;
        if (!record(path))
            return false;
        OwnedFile file(FileSeam::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file)
            return true;
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return false;
}

bool FlushFileToDisk(const char* path)
{
    OwnedFile file(FileSeam::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    return file && FileSeam::FlushFileBuffers(file.get());
}

bool IsAbsentFileError(unsigned long error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

int FileExists(const char* path)
{
    if (path == nullptr || *path == '\0')
        return 0;
    WIN32_FIND_DATAA entry;
    return OwnedFind(FileSeam::FindFirstFileA(path, &entry)) ? 1 : 0;
}

int CopyFileKeepTimes(const char* source, const char* destination, bool replace)
{
    if (!FileExists(source) || destination == nullptr)
        return 0;

    FILETIME created, accessed, written;
    {
        OwnedFile file(FileSeam::CreateFileA(source, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        if (!file || !FileSeam::GetFileTime(file.get(), &created, &accessed, &written))
            return 0;
    }

    if (!FileSeam::CopyFileA(source, destination, replace ? FALSE : TRUE))
        return 0;

    OwnedFile file(FileSeam::CreateFileA(destination, FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file)
        return 0;
    BOOL timesSet = FileSeam::SetFileTime(file.get(), &created, &accessed, &written);
    return timesSet ? 1 : 0;
}

int CopyFileWhole(const char* source, const char* destination)
{
    return ChangeThroughDraft(destination, [&](const char* draft) { return CopyFileKeepTimes(source, draft) != 0; })
               ? 1
               : 0;
}

int MoveFileReplacing(const char* source, const char* destination)
{
    if (destination == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A look that failed keeps its own error: one for another reason than
    // absence (a held folder, one away for a moment) may pass.
    if (!FileExists(source))
        return 0;
    if (lstrcmpiA(source, destination) == 0)
        return 1;

    // A read-only destination is refused, as the platform's delete would; a
    // folder in its place (an archive unpacked under the archive's name) is
    // no file to replace, and says so.
    DWORD attributes = FileSeam::GetFileAttributesA(destination);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        SetLastError((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? ERROR_ALREADY_EXISTS : ERROR_ACCESS_DENIED);
        return 0;
    }

    // Replace in one step, so that a failed move never leaves the destination
    // deleted while the source stays where it was.
    unsigned long error = 0;
    return TryWhileHeld([&] { return FileSeam::MoveFileExA(source, destination, MOVEFILE_REPLACE_EXISTING) != FALSE; },
                        kHeldMoveWait, HeldErrors::Violations, error)
               ? 1
               : 0;
}

bool CanReadFile(const char* path)
{
    // Opened as the profile service opens a settings file.
    OwnedFile file(FileSeam::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) {
        return IsAbsentFileError(GetLastError());
    }
    return true;
}

void MakeWritable(const char* path)
{
    DWORD attributes = FileSeam::GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        FileSeam::SetFileAttributesA(path, attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
}

namespace {

bool FolderOfFileExists(const char* path)
{
    char folder[kPathRoom];
    if (!CopyText(folder, path))
        return false;
    char* name = folder + (FileNamePart(folder) - folder);  // the separator stays: "C:\"
    if (name == folder)
        return true;  // the current folder
    *name = '\0';
    const DWORD attributes = FileSeam::GetFileAttributesA(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

bool FailureMayPassLater(unsigned long error, std::initializer_list<const char*> paths)
{
    if (IsHeldFileError(error) || error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL)
        return true;
    if (error == ERROR_PATH_NOT_FOUND) {
        // Every folder named is there again: its drive or share was away
        // for a moment.
        for (const char* path : paths) {
            if (!FolderOfFileExists(path))
                return false;
        }
        return paths.size() > 0;
    }
    if (error != ERROR_ACCESS_DENIED)
        return false;
    // A denied access is how the platform refuses to replace or delete a file
    // another program has open; a read-only file, one the user may not write,
    // or a folder where a file should be is refused the same way, for good.
    for (const char* path : paths) {
        const DWORD attributes = FileSeam::GetFileAttributesA(path);
        if (attributes == INVALID_FILE_ATTRIBUTES)
            continue;
        if ((attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
            return false;
        OwnedFile file(FileSeam::CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, 0, nullptr));
        if (!file && GetLastError() == ERROR_ACCESS_DENIED)
            return false;
    }
    return true;
}
