// The installation's lock: a byte-range lock on a hidden file beside the
// starter, held for the starter's life. The named guard reaches only the
// starters of one session (under Wine, of one prefix); a file lock reaches
// every starter of the installation, whatever session or prefix it runs in.
#pragma once

#include <string>

#include "core/platform/owned_handles.h"

class InstallationLock {
public:
    InstallationLock() = default;
    InstallationLock(OwnedFile file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}
    InstallationLock(InstallationLock&&) = default;
    InstallationLock& operator=(InstallationLock&&) = delete;
    // Removes the lock file, then lets go of it.
    ~InstallationLock();

    bool held() const { return static_cast<bool>(file_); }

private:
    OwnedFile file_;
    std::string path_;
};

// Locks the installation of the running executable. Ends the process with 1,
// after the guard's message, when a starter in another session or prefix
// holds it. Where no lock can be had (a read-only folder, a file system
// without locks) the starter goes on under the named guard alone.
InstallationLock TakeInstallationLock();
