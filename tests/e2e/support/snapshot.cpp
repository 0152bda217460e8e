#include "support/snapshot.h"

namespace {

void Collect(const std::string& root, const std::string& relative, TreeSnapshot& snapshot)
{
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((root + relative + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        std::string path = relative + name;
        FileState& state = snapshot[path];
        state.written = entry.ftLastWriteTime;
        state.accessed = entry.ftLastAccessTime;
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            state.directory = true;
            Collect(root, path + "\\", snapshot);
            continue;
        }
        HANDLE file = CreateFileA((root + path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            state.content = "<unreadable>";
            continue;
        }
        state.content.resize(GetFileSize(file, nullptr));
        DWORD read = 0;
        ReadFile(file, state.content.data(), static_cast<DWORD>(state.content.size()), &read, nullptr);
        state.content.resize(read);
        CloseHandle(file);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
}

bool SameTime(const FILETIME& a, const FILETIME& b)
{
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}

} // namespace

TreeSnapshot TakeSnapshot(const std::string& root)
{
    TreeSnapshot snapshot;
    Collect(root, "", snapshot);
    return snapshot;
}

std::string CompareSnapshots(const TreeSnapshot& before, const TreeSnapshot& after,
                             const std::set<std::string>& contentOnly)
{
    std::string differences;
    for (const auto& [path, state] : before) {
        auto found = after.find(path);
        if (found == after.end()) {
            differences += "missing: " + path + "\n";
            continue;
        }
        if (state.directory)
            continue;
        if (found->second.content != state.content)
            differences += "content changed: " + path + "\n";
        else if (contentOnly.count(path) == 0 && !SameTime(found->second.written, state.written))
            differences += "write time changed: " + path + "\n";
    }
    for (const auto& [path, state] : after) {
        if (before.count(path) == 0)
            differences += "new: " + path + "\n";
    }
    return differences;
}
