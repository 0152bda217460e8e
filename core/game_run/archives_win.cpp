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
void MoveArchive(const char* source, const char* destination)
{
    if (!FileSeam::MoveFileA(source, destination))
        MoveFileReplacing(source, destination);
}

// Moves every archive matching pattern in fromDir to toDir; with firstOnly,
// only the first one the search returns.
void MoveMatches(const char* fromDir, const char* pattern, const char* toDir, bool firstOnly)
{
    char search[kPathRoom];
    if (JoinStrings(search, fromDir, pattern, nullptr) == nullptr)
        return;
    WIN32_FIND_DATAA entry;
    OwnedFind found(FileSeam::FindFirstFileA(search, &entry));
    if (!found)
        return;
    do {
        // The search also matches short aliases: only real archives move.
        if (!IsModArchiveName(entry.cFileName))
            continue;
        char source[kPathRoom];
        char destination[kPathRoom];
        if (JoinStrings(source, fromDir, entry.cFileName, nullptr) != nullptr &&
            JoinStrings(destination, toDir, entry.cFileName, nullptr) != nullptr)
            MoveArchive(source, destination);
        if (firstOnly)
            break;
    } while (FileSeam::FindNextFileA(found.get(), &entry));
}

} // namespace

void ActivateArchives(const char* gameRoot, const ModRecord* record)
{
    char dataDir[kPathRoom];
    char parkDir[kPathRoom];
    if (JoinStrings(dataDir, gameRoot, "Data\\", nullptr) == nullptr ||
        JoinStrings(parkDir, dataDir, "modarko", nullptr) == nullptr)
        return;
    if (!FileExists(parkDir))
        FileSeam::CreateDirectoryA(parkDir, nullptr);
    if (AppendStrings(parkDir, "\\", nullptr) == nullptr)
        return;

    MoveMatches(dataDir, "*.mod", parkDir, false);
    if (record == nullptr)
        return;
    for (const char* name = record->archives.c_str(); *name != '\0'; name += std::strlen(name) + 1)
        MoveMatches(parkDir, name, dataDir, true);
}
