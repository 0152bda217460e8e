#include "core/mod_list/icon_file.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/local_file_win.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_class.h"
#include "core/platform/path_room.h"
#include "core/platform/text_routines.h"

#include <windows.h>

#include <vector>

namespace {

// Far more than an icon file of every size and depth needs.
constexpr DWORD kLargestIconFile = 16u << 20;

bool ReadExactly(HANDLE file, unsigned char* data, DWORD size)
{
    DWORD read = 0;
    return FileSeam::ReadFile(file, data, size, &read, nullptr) && read == size;
}

// A bare name (a system library, as the platform's own pictures are named)
// missing from the current folder is taken from the system folder, which is
// local and only read. Nothing else is searched: a folder on the search path
// may be another computer's.
OwnedFile OpenIconSource(const char* path, char (&full)[kPathRoom])
{
    OwnedFile file = OpenLocalFile(path, FILE_SHARE_READ, full);
    const DWORD error = GetLastError();
    if (file || (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) || !IsPlainName(path, false))
        return file;
    char system[kPathRoom];
    const UINT length = GetSystemDirectoryA(system, sizeof system);
    if (length == 0 || length >= sizeof system || !AppendStrings(system, "\\", path)) {
        SetLastError(error);
        return file;
    }
    return OpenLocalFile(system, FILE_SHARE_READ, full);
}

} // namespace

bool IconSourceIsSafe(const char* path, char (&full)[kPathRoom])
{
    OwnedFile owned = OpenIconSource(path, full);
    if (!owned)
        return false;
    HANDLE file = owned.get();
    unsigned char header[kIconHeaderSize];
    const DWORD size = FileSeam::GetFileSize(file, nullptr);
    // Too small to hold any picture, or a size the file does not give.
    if (size == INVALID_FILE_SIZE || size < kIconHeaderSize || !ReadExactly(file, header, kIconHeaderSize))
        return false;
    if (!StartsLikeIconFile(header, kIconHeaderSize))
        return true;  // a program or library: the platform reads its resources
    std::vector<unsigned char> data(size <= kLargestIconFile ? size : 0);
    return !data.empty() && FileSeam::SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 &&
           ReadExactly(file, data.data(), size) && IconFileIsWhole(data.data(), data.size());
}
