#include "core/mod_list/icon_file.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/local_file_win.h"
#include "core/platform/owned_handles.h"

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

} // namespace

bool IconSourceIsSafe(const char* path, char (&full)[kPathRoom])
{
    OwnedFile owned = OpenLocalFile(path, FILE_SHARE_READ, full);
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
