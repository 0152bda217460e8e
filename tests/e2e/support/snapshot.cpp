/*
 * Walks a folder tree into a map from path to file state, and turns two such maps into a readable
 * list of differences. TakeSnapshot hands an empty map to Collect, which calls itself for
 * subfolders and ReadContent for the files it can open. CompareSnapshots works on the finished
 * maps alone and does not touch the disk. SettingsValues stands apart: it turns settings text into
 * keyed values, whatever the order of the lines.
 */
#include "support/snapshot.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// Files up to this size are kept whole; larger ones (a game's dump) by their
// size and a hash of their bytes.
constexpr DWORD kWholeContentLimit = 1 << 20;

std::string ReadContent(HANDLE file)
{
    // When the size cannot be had, GetFileSize gives 0xFFFFFFFF, which is over the limit and so
    // takes the hashing branch.
    const DWORD size = GetFileSize(file, nullptr);
    DWORD read = 0;
    if (size <= kWholeContentLimit) {
        std::string content(size, '\0');
        ReadFile(file, content.data(), size, &read, nullptr);
        content.resize(read);
        return content;
    }
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    std::uint64_t total = 0;
    std::string chunk(1 << 20, '\0');
    while (ReadFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &read, nullptr) && read > 0) {
        total += read;
        // The hash runs on across chunks. Without the cast, a signed char of 0x80 or more would
        // widen with its upper bits set and change the hash.
        for (DWORD i = 0; i < read; ++i)
            hash = (hash ^ static_cast<unsigned char>(chunk[i])) * 1099511628211ull;
    }
    return "<" + std::to_string(total) + " bytes, hash " + std::to_string(hash) + ">";
}

// The parts are simply joined, so root must end in a backslash, and relative is empty or ends in
// one: "C:\game\" + "System\" + "*". A folder that cannot be searched adds nothing.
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
        // A running starter's lock (it removes it when it ends): the tests
        // that care look for it themselves.
        if (path == "System\\ValdunStarter.lock")
            continue;
        FileState& state = snapshot[path];
        // The times come from the search entry, got before the file is opened below, so this
        // reading does not show in them.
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
        state.content = ReadContent(file);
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
        // A file gets one line at most: its write time counts only when the content is equal.
        // Access times are not compared.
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

// Values keep their case: "Speed=Fast" under "[GAME]" becomes "game|speed" -> "Fast". Only the
// first '=' splits, a line without one is dropped, and a repeated key keeps its last value.
std::map<std::string, std::string> SettingsValues(const std::string& text)
{
    std::map<std::string, std::string> values;
    std::string section;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (line.front() == '[') {
            // "[GAME]" has its ']' at 5, so 4 characters from position 1 give "game".
            section = lower.substr(1, lower.find(']') - 1);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            values[section + "|" + lower.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}
