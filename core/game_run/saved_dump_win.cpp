/*
 * Carries the engine's dump between its live place and a saved copy per base, using the
 * gameAbnormalExit flag to tell the game whether the live one can be used.
 */
#include "core/game_run/saved_dump.h"

#include <windows.h>

#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/profile.h"
#include "core/platform/text_routines.h"

namespace {

constexpr char kInternalSection[] = "INTERNAL";
constexpr char kAbnormalExitKey[] = "gameAbnormalExit";

bool MarkDump(const char* gameSettingsFile, const char* abnormalExit)
{
    if (!WriteProfileText(gameSettingsFile, kInternalSection, kAbnormalExitKey, abnormalExit))
        return false;
    // PlaceSavedDump depends on the flag being written out before it goes on to the dump files.
    FlushProfile(gameSettingsFile);
    return true;
}

} // namespace

bool NameDumpFiles(DumpFiles& dump, const char* gameRoot, const char* base)
{
    return JoinStrings(dump.liveDump, gameRoot, "ARKOS.DMP", nullptr) != nullptr &&
           JoinStrings(dump.savedDump, gameRoot, "arkos_", base, ".dmp", nullptr) != nullptr;
}

void PlaceSavedDump(const DumpFiles& dump, const char* gameSettingsFile)
{
    // The game is told to rebuild before the live dump is touched, and that
    // it is good only once the saved copy stands whole in its place.
    if (!FileExists(dump.savedDump) || !MarkDump(gameSettingsFile, "1"))
        return;
    // If the copy or the second mark fails, the saved dump is kept for a later run.
    if (CopyFileWhole(dump.savedDump, dump.liveDump) && MarkDump(gameSettingsFile, "0"))
        FileSeam::DeleteFileA(dump.savedDump);
}

bool ReadGameEndedNormally(const char* gameSettingsFile, bool& normalEnd)
{
    int abnormalExit = 1;
    // The default of 1 makes a missing key count as an abnormal end.
    const bool read = ReadProfileNumber(gameSettingsFile, kInternalSection, kAbnormalExitKey, 1, abnormalExit);
    normalEnd = read && abnormalExit == 0;
    return read;
}

bool KeepLiveDump(const DumpFiles& dump)
{
    return CopyFileWhole(dump.liveDump, dump.savedDump) != 0;
}

bool TellGameToRebuildDump(const char* gameSettingsFile)
{
    return MarkDump(gameSettingsFile, "1");
}
