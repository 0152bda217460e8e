// A folder as the file system knows it, whatever path leads to it (a junction,
// a substituted drive, a network name, a short name): its volume's serial
// number and its file index there. No Windows header here.
#pragma once

#include <cstdint>

struct FolderIdentity {
    std::uint32_t volume = 0;
    std::uint64_t index = 0;
    bool known() const { return volume != 0 || index != 0; }
    bool operator==(const FolderIdentity&) const = default;
};

// The identity of the folder at path (folder_identity_win.cpp). False when
// the file system gives none.
bool IdentifyFolder(const char* path, FolderIdentity& identity);
