#include "core/mod_list/icon_file.h"

#include <windows.h>

#include "core/platform/file_seam_win.h"
#include "core/platform/owned_handles.h"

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

bool IconSourceIsSafe(const char* path)
{
    OwnedFile owned(FileSeam::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!owned)
        return true;  // found on the platform's search path (a library), or nowhere
    HANDLE file = owned.get();
    bool safe = true;
    unsigned char header[kIconHeaderSize];
    DWORD size = FileSeam::GetFileSize(file, nullptr);
    if (size != INVALID_FILE_SIZE && size >= kIconHeaderSize && ReadExactly(file, header, kIconHeaderSize) &&
        StartsLikeIconFile(header, kIconHeaderSize)) {
        std::vector<unsigned char> data(size <= kLargestIconFile ? size : 0);
        safe = !data.empty() && FileSeam::SetFilePointer(file, 0, nullptr, FILE_BEGIN) == 0 &&
               ReadExactly(file, data.data(), size) && IconFileIsWhole(data.data(), data.size());
    }
    return safe;
}
