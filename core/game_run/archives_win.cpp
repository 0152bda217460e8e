#include "core/game_run/archives.h"

#include <windows.h>

#include <cstring>

#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/owned_handles.h"
#include "core/platform/text_routines.h"

namespace {

// The plain move first: under Wine, looking at the destination before a move
// reads the whole folder once more, which doubled the cost of parking. Only a
// move that fails (a name that exists there, a file held open) goes the
// careful way, which replaces a same-named archive.
bool MoveArchive(const char* source, const char* destination)
{
    return FileSeam::MoveFileA(source, destination) || MoveFileReplacing(source, destination);
}

// Moves every archive matching pattern in fromDir to toDir; with firstOnly,
// only the first one the search returns. 0 when that one (or, without
// firstOnly, every one) moved; otherwise why not, ERROR_FILE_NOT_FOUND when
// no archive matched.
DWORD MoveMatches(const char* fromDir, const char* pattern, const char* toDir, bool firstOnly)
{
    char search[kPathRoom];
    if (JoinStrings(search, fromDir, pattern, nullptr) == nullptr)
        return ERROR_FILENAME_EXCED_RANGE;
    WIN32_FIND_DATAA entry;
    OwnedFind found(FileSeam::FindFirstFileA(search, &entry));
    if (!found)
        return ERROR_FILE_NOT_FOUND;
    DWORD result = ERROR_FILE_NOT_FOUND;
    do {
        // The search also matches short aliases: only real archives move.
        if (!IsModArchiveName(entry.cFileName))
            continue;
        char source[kPathRoom];
        char destination[kPathRoom];
        DWORD error = ERROR_FILENAME_EXCED_RANGE;
        if (JoinStrings(source, fromDir, entry.cFileName, nullptr) != nullptr &&
            JoinStrings(destination, toDir, entry.cFileName, nullptr) != nullptr)
            error = MoveArchive(source, destination) ? 0 : GetLastError();
        if (error != 0 || result == ERROR_FILE_NOT_FOUND)
            result = error;
        if (firstOnly)
            break;
    } while (FileSeam::FindNextFileA(found.get(), &entry));
    return result;
}

// True when an archive matching pattern lies in dir.
bool ArchiveIn(const char* dir, const char* pattern)
{
    char search[kPathRoom];
    WIN32_FIND_DATAA entry;
    OwnedFind found;
    if (JoinStrings(search, dir, pattern, nullptr) == nullptr || !(found = OwnedFind(FileSeam::FindFirstFileA(search, &entry))))
        return false;
    do {
        if (IsModArchiveName(entry.cFileName))
            return true;
    } while (FileSeam::FindNextFileA(found.get(), &entry));
    return false;
}

} // namespace

void ActivateArchives(const char* gameRoot, const ModRecord* record, ArchiveShortfall* shortfall)
{
    char dataDir[kPathRoom];
    char parkDir[kPathRoom];
    const bool named = JoinStrings(dataDir, gameRoot, "Data\\", nullptr) != nullptr &&
                       JoinStrings(parkDir, dataDir, "modarko", nullptr) != nullptr;
    if (named && !FileExists(parkDir))
        FileSeam::CreateDirectoryA(parkDir, nullptr);
    const bool parkNamed = named && AppendStrings(parkDir, "\\", nullptr) != nullptr;

    if (parkNamed)
        MoveMatches(dataDir, "*.mod", parkDir, false);
    if (record == nullptr)
        return;
    for (const char* name = record->archives.c_str(); *name != '\0'; name += std::strlen(name) + 1) {
        const DWORD error = parkNamed ? MoveMatches(parkDir, name, dataDir, true) : ERROR_FILENAME_EXCED_RANGE;
        // One that could not be parked is still in place.
        if (error != 0 && shortfall != nullptr && !(parkNamed && ArchiveIn(dataDir, name)))
            shortfall->archives.emplace_back(name, error);
    }
}
