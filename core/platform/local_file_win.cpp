/*
 * Judges a path twice, first as written and then as the platform expanded it, because expansion
 * can change its class. OpenLocalFile opens only the expanded path that passed, then asks the
 * handle what was really opened, which a path's form cannot tell.
 */
#include "core/platform/local_file_win.h"

#include "core/platform/file_seam_win.h"
#include "core/platform/path_class.h"
#include "core/platform/path_room.h"

namespace {

// The drive letter of the current folder, 0 when it has none (a share).
char CurrentDriveLetter()
{
    char current[kPathRoom];
    const DWORD length = GetCurrentDirectoryA(sizeof current, current);
    if (length == 0 || length >= sizeof current)
        return '\0';
    return DriveLetterOf(current);
}

bool DriveIsLocal(char letter)
{
    if (letter == CurrentDriveLetter())
        return true;  // a game installed on a network drive keeps its own paths
    // GetDriveTypeA wants the root with its trailing backslash, as "D:\".
    const char root[] = {letter, ':', '\\', '\0'};
    const UINT kind = GetDriveTypeA(root);
    return kind == DRIVE_FIXED || kind == DRIVE_REMOVABLE || kind == DRIVE_CDROM || kind == DRIVE_RAMDISK;
}

} // namespace

bool LocalFilePath(const char* path, char (&full)[kPathRoom])
{
    full[0] = '\0';
    const PathClass pathClass = ClassifyPath(path);
    if (!MayNameLocalFile(pathClass)) {
        SetLastError(pathClass == PathClass::Network ? ERROR_BAD_NETPATH : ERROR_BAD_PATHNAME);
        return false;
    }
    const DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
    // When full is too small, the call returns the size needed, so a length of sizeof full or more
    // means that full holds no usable path.
    if (length == 0 || length >= sizeof full) {
        full[0] = '\0';
        SetLastError(length == 0 ? GetLastError() : ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    // What the platform made of it must still be a local file's path.
    const PathClass fullClass = ClassifyPath(full);
    // A relative path may become a network path only when the current folder has no drive letter:
    // from "\\server\share\game", "pic.bmp" becomes "\\server\share\game\pic.bmp" and is allowed,
    // while the same path written out in full was refused above.
    bool local = fullClass == PathClass::Drive ? DriveIsLocal(DriveLetterOf(full))
                                               : pathClass == PathClass::Relative && fullClass == PathClass::Network &&
                                                     CurrentDriveLetter() == '\0';
    if (!local) {
        full[0] = '\0';
        SetLastError(fullClass == PathClass::Device || fullClass == PathClass::ReservedName ? ERROR_BAD_PATHNAME
                                                                                            : ERROR_BAD_NETPATH);
    }
    return local;
}

OwnedFile OpenLocalFile(const char* path, DWORD share, char (&full)[kPathRoom])
{
    if (!LocalFilePath(path, full))
        return OwnedFile();
    OwnedFile file(FileSeam::CreateFileA(full, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    BY_HANDLE_FILE_INFORMATION facts;
    // The empty handle is tested first, so a failed open keeps CreateFileA's own error.
    if (file && (FileSeam::GetFileType(file.get()) != FILE_TYPE_DISK || !FileSeam::GetFileInformationByHandle(file.get(), &facts) ||
                 (facts.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
        file.reset();
        SetLastError(ERROR_BAD_FILE_TYPE);
    }
    // Covers both a failed open and a refused handle, so full names a file only when one is
    // returned.
    if (!file)
        full[0] = '\0';
    return file;
}
