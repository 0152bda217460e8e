#include "core/journal/run_journal.h"

#include <windows.h>

#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/held_file.h"
#include "core/platform/installation_files.h"
#include "core/platform/owned_handles.h"

namespace {

std::string JournalPath(const char* systemDir, const char* suffix = "")
{
    return std::string(systemDir) + kRunJournalName + suffix;
}

// Puts a folder's names (files made, moved or removed in it) on the disk.
// On FAT32 and exFAT (SD cards, USB sticks) nothing else makes a move or a
// delete durable: not a flush of the file, and under Wine not
// MOVEFILE_WRITE_THROUGH, which there is a plain rename. A folder that cannot
// be flushed (no rights, a share that refuses) leaves the journal as safe as
// the platform makes it: no error.
void FlushFolder(const std::string& folder)
{
    OwnedFile handle(FileSeam::CreateFileA(folder.c_str(), GENERIC_WRITE,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle)
        FileSeam::FlushFileBuffers(handle.get());
}

// The folders whose changes a journal may say are done: System (descriptors,
// settings files and their drafts) and the game folder (the dumps).
void FlushRecordedFolders(const char* systemDir)
{
    FlushFolder(systemDir);
    FlushFolder(GameFolderOf(systemDir));
}

bool WriteWholeFile(const std::string& path, const std::string& text)
{
    OwnedFile owned(FileSeam::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (!owned)
        return false;
    HANDLE file = owned.get();
    DWORD written = 0;
    bool whole = FileSeam::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                 FileSeam::FlushFileBuffers(file);
    if (whole && written != text.size()) {
        SetLastError(ERROR_DISK_FULL);
        whole = false;
    }
    return whole;
}

bool ReadWholeFile(const std::string& path, std::string& text)
{
    OwnedFile owned(FileSeam::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!owned)
        return false;
    HANDLE file = owned.get();
    LARGE_INTEGER size;
    bool whole = FileSeam::GetFileSizeEx(file, &size) != FALSE;
    if (whole && size.QuadPart >= (64 << 20)) {
        SetLastError(ERROR_FILE_CORRUPT);  // no journal is that long
        whole = false;
    }
    if (whole) {
        text.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        whole = FileSeam::ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr) && read == text.size();
    }
    return whole;
}

} // namespace

std::string RunJournalPath(const char* systemDir)
{
    return JournalPath(systemDir);
}

bool SaveRunJournal(const char* systemDir, const RunJournal& journal, unsigned long& error, bool waitWhileHeld)
{
    const HeldFileWait& wait = waitWhileHeld ? kHeldJournalWait : kNoHeldWait;
    const std::string text = FormatRunJournal(journal);
    const std::string fresh = JournalPath(systemDir, ".new");
    const std::string path = JournalPath(systemDir);
    // What the new journal says is done is on the disk before it, and it is
    // there before the change it records is made: whatever a power cut keeps.
    FlushRecordedFolders(systemDir);
    if (!TryWhileHeld([&] { return WriteWholeFile(fresh, text); }, wait, HeldErrors::Violations, error)) {
        FileSeam::DeleteFileA(fresh.c_str());
        return false;
    }
    if (TryWhileHeld([&] {
            return FileSeam::MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
                   FALSE;
        }, wait, HeldErrors::ViolationsOrDenied, error)) {
        FlushFolder(systemDir);
        return true;
    }
    FileSeam::DeleteFileA(fresh.c_str());
    return false;
}

JournalRead LoadRunJournal(const char* systemDir, RunJournal& journal, unsigned long& error)
{
    const std::string path = JournalPath(systemDir);
    if (FileSeam::GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        error = GetLastError();
        if (IsAbsentFileError(error))
            return JournalRead::Absent;
        return JournalRead::Unreadable;
    }
    std::string text;
    if (!TryWhileHeld([&] { return ReadWholeFile(path, text); }, kHeldJournalWait, HeldErrors::Violations, error))
        return JournalRead::Unreadable;
    if (!ParseRunJournal(text, journal)) {
        error = ERROR_FILE_CORRUPT;
        return JournalRead::Unreadable;
    }
    return JournalRead::Whole;
}

bool RemoveRunJournal(const char* systemDir, unsigned long& error)
{
    // Every change the undo made is on the disk before the journal goes: the
    // archives parked in Data\ and Data\modarko\ too.
    const std::string data = GameFolderOf(systemDir) + kDataFolder;
    FlushFolder(data);
    FlushFolder(data + kParkFolder + "\\");
    FlushRecordedFolders(systemDir);
    RemoveRunJournalDraft(systemDir);
    if (FileSeam::DeleteFileA(JournalPath(systemDir).c_str()))
        return true;
    error = GetLastError();
    return IsAbsentFileError(error);
}

std::string DamagedRunJournalName(const char* systemDir)
{
    constexpr int kNumberedNames = 99;
    for (int number = 1; number <= kNumberedNames; ++number) {
        std::string name = std::string(kRunJournalName) + ".damaged" + (number == 1 ? "" : "-" + std::to_string(number));
        if (FileSeam::GetFileAttributesA((std::string(systemDir) + name).c_str()) == INVALID_FILE_ATTRIBUTES &&
            IsAbsentFileError(GetLastError()))
            return name;
    }
    return {};
}

bool SetDamagedRunJournalAside(const char* systemDir, const std::string& name, unsigned long& error)
{
    const std::string path = JournalPath(systemDir);
    const std::string kept = std::string(systemDir) + name;
    return TryWhileHeld([&] { return FileSeam::MoveFileExA(path.c_str(), kept.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE; },
                        kHeldJournalWait, HeldErrors::Violations, error);
}

void RemoveRunJournalDraft(const char* systemDir)
{
    FileSeam::DeleteFileA(JournalPath(systemDir, ".new").c_str());
}
