#include "core/game_run/archives.h"
#include "core/game_run/archives_win.h"

#include <windows.h>

#include <cstring>
#include <functional>

#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/installation_files.h"
#include "core/platform/message_box.h"
#include "core/platform/message_text.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/resource_text.h"
#include "core/platform/text_routines.h"
#include "resources/resource_ids.h"

namespace {

using ArchiveErrors = std::vector<std::pair<std::string, unsigned long>>;

// The plain move first: under Wine, looking at the destination before a move
// reads the whole folder once more, which doubled the cost of parking. Only a
// move that fails (a name that exists there, a file held open) goes the
// careful way, which replaces a same-named archive.
bool MoveArchive(const char* source, const char* destination)
{
    return FileSeam::MoveFileA(source, destination) || MoveFileReplacing(source, destination);
}

// Bringing an archive back never replaces one in Data: whatever lies there
// after parking could not be parked, and may be the user's newer copy of the
// parked one.
bool BringArchiveBack(const char* parked, const char* destination)
{
    return FileSeam::MoveFileA(parked, destination) != FALSE;
}

// Hands each archive matching pattern in dir to found, in the order of the
// search, until found returns false. 0 when the search began; otherwise why
// not: ERROR_FILENAME_EXCED_RANGE when dir and pattern do not fit a path,
// ERROR_FILE_NOT_FOUND when nothing matched.
DWORD ForEachArchive(const char* dir, const char* pattern, const std::function<bool(const char* name)>& found)
{
    char search[kPathRoom];
    if (JoinStrings(search, dir, pattern, nullptr) == nullptr)
        return ERROR_FILENAME_EXCED_RANGE;
    WIN32_FIND_DATAA entry;
    OwnedFind listing(FileSeam::FindFirstFileA(search, &entry));
    if (!listing)
        return ERROR_FILE_NOT_FOUND;
    do {
        // The search also matches short aliases and folders: only archives count.
        if (IsModArchive(entry) && !found(entry.cFileName))
            break;
    } while (FileSeam::FindNextFileA(listing.get(), &entry));
    return 0;
}

// Moves every archive matching pattern in fromDir to toDir; with firstOnly,
// only the first one the search returns. 0 when that one (or, without
// firstOnly, every one) moved; otherwise why not, ERROR_FILE_NOT_FOUND when
// no archive matched. Given unmoved, each archive that stayed is added with
// its reason.
DWORD MoveMatches(const char* fromDir, const char* pattern, const char* toDir, bool firstOnly,
                  ArchiveErrors* unmoved = nullptr)
{
    bool (*const move)(const char*, const char*) = firstOnly ? BringArchiveBack : MoveArchive;
    DWORD result = ERROR_FILE_NOT_FOUND;
    const DWORD search = ForEachArchive(fromDir, pattern, [&](const char* name) {
        char source[kPathRoom];
        char destination[kPathRoom];
        DWORD error = ERROR_FILENAME_EXCED_RANGE;
        if (JoinStrings(source, fromDir, name, nullptr) != nullptr &&
            JoinStrings(destination, toDir, name, nullptr) != nullptr)
            error = move(source, destination) ? 0 : GetLastError();
        if (error != 0 || result == ERROR_FILE_NOT_FOUND)
            result = error;
        if (error != 0 && unmoved != nullptr)
            unmoved->emplace_back(name, error);
        return !firstOnly;
    });
    return search != 0 ? search : result;
}

// True when an archive matching pattern lies in dir.
bool ArchiveIn(const char* dir, const char* pattern)
{
    bool found = false;
    ForEachArchive(dir, pattern, [&](const char*) { return !(found = true); });
    return found;
}

// Drops from archives those that pattern matches in dir: the mod names them.
void DropNamed(const char* dir, const char* pattern, ArchiveErrors& archives)
{
    ForEachArchive(dir, pattern, [&](const char* name) {
        std::erase_if(archives, [&](const auto& archive) { return lstrcmpiA(archive.first.c_str(), name) == 0; });
        return !archives.empty();
    });
}

// The meaning of an archive that stays in Data\.
std::string ArchiveLeftText()
{
    return ResourceText(IDS_UNDO_LEFT_ARCHIVE);
}

bool IsFolder(const char* path)
{
    DWORD attributes = FileSeam::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

bool IsModArchive(const WIN32_FIND_DATAA& entry)
{
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsModArchiveName(entry.cFileName);
}

void ActivateArchives(const char* gameRoot, const ModRecord* record, ArchiveShortfall* shortfall)
{
    char dataDir[kPathRoom];
    char parkDir[kPathRoom];
    const bool named = JoinStrings(dataDir, gameRoot, kDataFolder, nullptr) != nullptr &&
                       JoinStrings(parkDir, dataDir, kParkFolder, nullptr) != nullptr;
    if (named && !FileExists(parkDir))
        FileSeam::CreateDirectoryA(parkDir, nullptr);
    const bool parkNamed = named && AppendStrings(parkDir, "\\", nullptr) != nullptr;

    ArchiveErrors unparked;
    if (parkNamed)
        MoveMatches(dataDir, kArchivePattern, parkDir, false, &unparked);
    if (record == nullptr)
        return;
    for (const char* name = record->archives.c_str(); *name != '\0'; name += std::strlen(name) + 1) {
        const DWORD error = parkNamed ? MoveMatches(parkDir, name, dataDir, true) : ERROR_FILENAME_EXCED_RANGE;
        if (shortfall == nullptr)
            continue;
        // One that could not be parked is still in place.
        if (error != 0 && !(parkNamed && ArchiveIn(dataDir, name)))
            shortfall->archives.emplace_back(name, error);
        if (!unparked.empty())
            DropNamed(dataDir, name, unparked);
    }
    if (shortfall != nullptr)
        shortfall->strays.insert(shortfall->strays.end(), unparked.begin(), unparked.end());
}

std::string ArchiveMissingText(const char* archive)
{
    return FillPlaceholders(
        ResourceText(IDS_ARCHIVE_MISSING, "The archive %1 that the mod needs is neither in Data nor in Data\\modarko."),
        {archive});
}

std::string ArchiveNotActivatedText(const char* archive, DWORD error)
{
    return FillPlaceholders(
        ResourceText(IDS_ARCHIVE_NOT_ACTIVATED, "The archive %1 that the mod needs cannot be brought into Data:\n%2"),
        {archive, SystemReason(error).c_str()});
}

std::string ArchiveNotParkedText(const char* archive, DWORD error)
{
    return FillPlaceholders(ResourceText(IDS_ARCHIVE_NOT_PARKED, "The archive %1, which the mod does not name, cannot "
                                                                 "be moved out of Data into Data\\modarko, so the "
                                                                 "game would load it beside the mod's:\n%2"),
                            {archive, SystemReason(error).c_str()});
}

void ParkAllArchives(const StartFacts& facts, UndoOutcome& outcome)
{
    ActivateArchives(facts.GameRoot, nullptr);
    char dataDir[kPathRoom];
    char parkDir[kPathRoom];
    if (JoinStrings(dataDir, facts.GameRoot, kDataFolder, nullptr) == nullptr ||
        JoinStrings(parkDir, dataDir, kParkFolder, nullptr) == nullptr || !IsFolder(parkDir))
        return;
    WIN32_FIND_DATAA entry;
    OwnedFind search(FileSeam::FindFirstFileA((std::string(dataDir) + kArchivePattern).c_str(), &entry));
    if (!search)
        return;
    do {
        char source[kPathRoom];
        char destination[kPathRoom];
        // A name too long for its parked place was never let in by a run.
        if (!IsModArchive(entry) ||
            JoinStrings(source, dataDir, entry.cFileName, nullptr) == nullptr ||
            JoinStrings(destination, parkDir, "\\", entry.cFileName, nullptr) == nullptr)
            continue;
        if (!MoveFileReplacing(source, destination))
            SortUndoFailure(outcome, source, GetLastError(), {source, destination}, ArchiveLeftText());
    } while (FileSeam::FindNextFileA(search.get(), &entry));
}
