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
    if (!TryWhileHeld([&] { return WriteWholeFile(fresh, text); }, wait, HeldErrors::Violations, error)) {
        FileSeam::DeleteFileA(fresh.c_str());
        return false;
    }
    if (TryWhileHeld([&] {
            return FileSeam::MoveFileExA(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
                   FALSE;
        }, wait, HeldErrors::ViolationsOrDenied, error))
        return true;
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
