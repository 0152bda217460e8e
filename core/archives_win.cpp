#include "core/archives.h"

#include <windows.h>

#include <cstring>

#include "core/archive_name.h"
#include "core/file_routines.h"
#include "core/text_routines.h"

namespace {

// Moves every archive matching pattern in fromDir to toDir; with firstOnly,
// only the first one the search returns.
void MoveMatches(const char* fromDir, const char* pattern, const char* toDir, bool firstOnly)
{
    char search[kPathRoom];
    if (JoinStrings(search, fromDir, pattern, nullptr) == nullptr)
        return;
    WIN32_FIND_DATAA entry;
    HANDLE found = FindFirstFileA(search, &entry);
    if (found == INVALID_HANDLE_VALUE)
        return;
    do {
        // The search also matches short aliases: only real archives move.
        if (!IsModArchiveName(entry.cFileName))
            continue;
        char source[kPathRoom];
        char destination[kPathRoom];
        if (JoinStrings(source, fromDir, entry.cFileName, nullptr) != nullptr &&
            JoinStrings(destination, toDir, entry.cFileName, nullptr) != nullptr)
            MoveFileReplacing(source, destination);
        // Reached only past the name check, so a short-alias match does not use up the single
        // move.
        if (firstOnly)
            break;
    } while (FindNextFileA(found, &entry));
    FindClose(found);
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
        CreateDirectoryA(parkDir, nullptr);
    // Added only now because MoveMatches joins folder and name directly.
    if (AppendStrings(parkDir, "\\", nullptr) == nullptr)
        return;

    MoveMatches(dataDir, "*.mod", parkDir, false);
    if (record == nullptr)
        return;
    // Names end in a zero and an empty name closes the list; end bounds the walk if that is
    // missing.
    const char* end = record->archives + kArchiveListRoom;
    for (const char* name = record->archives; name < end && *name != '\0'; name += strnlen(name, end - name) + 1)
        MoveMatches(parkDir, name, dataDir, true);
}
