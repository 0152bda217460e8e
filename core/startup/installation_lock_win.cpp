#include "core/startup/installation_lock.h"

#include <windows.h>

#include "core/platform/installation_files.h"
#include "core/platform/path_room.h"
#include "core/platform/text_routines.h"
#include "core/startup/second_starter.h"

namespace {

// A starter that ends removes its lock file; one that opened the file just
// before finds the name gone and makes it anew, a few times at most.
constexpr int kLockTries = 3;

// The lock file beside the running executable; empty when its path is not known.
std::string LockFilePath()
{
    char path[kPathRoom];
    const DWORD length = GetModuleFileNameA(nullptr, path, kPathRoom);
    if (length == 0 || length >= kPathRoom)
        return {};
    const char* name = FileNamePart(path);
    if (name == path)
        return {};
    return std::string(path, static_cast<std::size_t>(name - path)) + kInstallationLockName;
}

// True when path still names the file that file holds.
bool StillNamedBy(HANDLE file, const std::string& path)
{
    OwnedFile named(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION held, found;
    return named && GetFileInformationByHandle(file, &held) && GetFileInformationByHandle(named.get(), &found) &&
           held.dwVolumeSerialNumber == found.dwVolumeSerialNumber && held.nFileIndexHigh == found.nFileIndexHigh &&
           held.nFileIndexLow == found.nFileIndexLow;
}

} // namespace

InstallationLock::~InstallationLock()
{
    // Removed while still locked, so that no starter can take the lock of a
    // file that is about to go; the handle's close lets go of the lock.
    if (file_)
        DeleteFileA(path_.c_str());
}

InstallationLock TakeInstallationLock()
{
    const std::string path = LockFilePath();
    if (path.empty())
        return {};
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        OwnedFile file(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (!file)
            return {};
        const bool made = GetLastError() != ERROR_ALREADY_EXISTS;
        // The file stays empty: the locked byte lies behind its end, so that
        // reading it (a backup, a search) is never refused.
        OVERLAPPED start{};
        if (!LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
            if (GetLastError() == ERROR_LOCK_VIOLATION)
                RefuseSecondStarter();
            // The file system has no locks: nothing of this one is left.
            if (made) {
                file.reset();
                DeleteFileA(path.c_str());
            }
            return {};
        }
        if (StillNamedBy(file.get(), path))
            return InstallationLock(std::move(file), path);
    }
    return {};
}
