#include "core/platform/folder_identity.h"

#include <windows.h>

#include "core/platform/file_seam_win.h"
#include "core/platform/owned_handles.h"

bool IdentifyFolder(const char* path, FolderIdentity& identity)
{
    // Opened for no access at all, so that nobody's use of the folder is in
    // the way; backup semantics opens a folder.
    OwnedFile folder(FileSeam::CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information;
    if (!folder || !FileSeam::GetFileInformationByHandle(folder.get(), &information))
        return false;
    identity.volume = information.dwVolumeSerialNumber;
    identity.index = (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    return identity.known();
}
