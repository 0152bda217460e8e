/*
 * Creates a uniquely named folder under the user's temp path, and deletes it recursively when the
 * object goes out of scope. File helpers join names onto path_, which keeps its trailing backslash
 * throughout. The free functions read, set and compare file times.
 */
#include "temp_folder.h"

#include <atomic>

namespace {

// Works depth first, because RemoveDirectoryA removes only empty directories. The path must come
// without a trailing backslash, as one is added here.
void RemoveTree(const std::string& directory)
{
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            // Following these two would recurse into the same directory or its parent.
            if (name == "." || name == "..")
                continue;
            std::string full = directory + "\\" + name;
            // DeleteFileA refuses read-only files, so the attributes are reset first.
            SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(full);
            else
                DeleteFileA(full.c_str());
        } while (FindNextFileA(search, &entry));
        // An open search handle would keep the directory from going away below.
        FindClose(search);
    }
    RemoveDirectoryA(directory.c_str());
}

} // namespace

TempFolder::TempFolder()
{
    // Shared by all instances in the process; the process id in the name keeps parallel runs
    // apart. If a name is already taken, the loop moves on to the next number.
    static std::atomic<int> counter{0};
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    do {
        path_ = std::string(temp) + "vs-unit-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(counter++) + "\\";
    } while (!CreateDirectoryA(path_.c_str(), nullptr));
}

TempFolder::~TempFolder()
{
    // Drops the trailing backslash that RemoveTree adds itself.
    RemoveTree(path_.substr(0, path_.size() - 1));
}

// Replaces an existing file and writes the bytes unchanged, so callers spell out "\r\n"
// themselves.
void TempFolder::write(const std::string& name, const std::string& content) const
{
    HANDLE file = CreateFileA((path_ + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

std::string TempFolder::read(const std::string& name) const
{
    HANDLE file = CreateFileA((path_ + name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    // A marker text rather than "", so that an absent file differs from an empty one.
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string content(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
    CloseHandle(file);
    return content;
}

// True for directories as well as files.
bool TempFolder::exists(const std::string& name) const
{
    return GetFileAttributesA((path_ + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ReadFileTimes(const std::string& path, FileTimes& times)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BOOL ok = GetFileTime(file, &times.created, &times.accessed, &times.written);
    CloseHandle(file);
    return ok != FALSE;
}

bool WriteFileTimes(const std::string& path, const FileTimes& times)
{
    // Setting times needs only attribute access, not the right to write data.
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    BOOL ok = SetFileTime(file, &times.created, &times.accessed, &times.written);
    CloseHandle(file);
    return ok != FALSE;
}

bool operator==(const FILETIME& a, const FILETIME& b)
{
    return a.dwLowDateTime == b.dwLowDateTime && a.dwHighDateTime == b.dwHighDateTime;
}
