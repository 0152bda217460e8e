/*
 * Keeps the run journal on disk as text and reads it back. Saving fills a hidden draft beside the
 * journal and moves it over the old file only once it is complete. Loading accepts a file only
 * when all its bytes arrived and ParseRunJournal takes them.
 */
#include "core/run_journal_file.h"

#include <windows.h>

#include <string>

namespace {

// No separator is added, so systemDir must already end in a backslash.
std::string JournalPath(const char* systemDir, const char* suffix = "")
{
    return std::string(systemDir) + kRunJournalName + suffix;
}

} // namespace

bool SaveRunJournal(const char* systemDir, const RunJournal& journal)
{
    std::string text = FormatRunJournal(journal);
    std::string fresh = JournalPath(systemDir, ".new");
    HANDLE file = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    // A short write counts as a failure too, and the flush must precede the move, or the journal's
    // name could refer to data not yet on disk.
    bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                 written == text.size() && FlushFileBuffers(file);
    CloseHandle(file);
    if (!whole) {
        DeleteFileA(fresh.c_str());
        return false;
    }
    return MoveFileExA(fresh.c_str(), JournalPath(systemDir).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}

bool LoadRunJournal(const char* systemDir, RunJournal& journal)
{
    HANDLE file = CreateFileA(JournalPath(systemDir).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size;
    // Sizes from 64 MiB up are refused, which also keeps the casts below lossless.
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart < (64 << 20);
    std::string text;
    if (ok) {
        text.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        ok = ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr) && read == text.size();
    }
    CloseHandle(file);
    return ok && ParseRunJournal(text, journal);
}

bool RunJournalExists(const char* systemDir)
{
    return GetFileAttributesA(JournalPath(systemDir).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveRunJournal(const char* systemDir)
{
    DeleteFileA(JournalPath(systemDir, ".new").c_str());
    DeleteFileA(JournalPath(systemDir).c_str());
}
