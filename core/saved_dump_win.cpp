#include "core/game_run_steps.h"

#include "core/file_routines.h"
#include "core/profile.h"
#include "core/text_routines.h"

namespace {

constexpr char kInternalSection[] = "INTERNAL";
constexpr char kAbnormalExitKey[] = "gameAbnormalExit";

} // namespace

bool NameDumpFiles(DumpFiles& dump, const char* gameRoot, const char* base)
{
    return JoinStrings(dump.liveDump, gameRoot, "ARKOS.DMP", nullptr) != nullptr &&
           JoinStrings(dump.savedDump, gameRoot, "arkos_", base, ".dmp", nullptr) != nullptr;
}

void PlaceSavedDump(const DumpFiles& dump, const char* gameSettingsFile)
{
    if (!FileExists(dump.savedDump))
        return;
    WriteProfileText(gameSettingsFile, kInternalSection, kAbnormalExitKey, "0");
    FlushProfile(gameSettingsFile);
    if (CopyFileKeepTimes(dump.savedDump, dump.liveDump)) {
        DeleteFileA(dump.savedDump);
        return;
    }
    // The live dump may be stale or half written: keep the saved one and let
    // the game rebuild its dump instead of trusting it.
    WriteProfileText(gameSettingsFile, kInternalSection, kAbnormalExitKey, "1");
    FlushProfile(gameSettingsFile);
}

void KeepDumpAfterNormalEnd(const DumpFiles& dump, const char* gameSettingsFile)
{
    if (ReadProfileNumber(gameSettingsFile, kInternalSection, kAbnormalExitKey, 1) != 0)
        return;
    // A copy that did not finish must not be taken for a good dump next time.
    if (!CopyFileKeepTimes(dump.liveDump, dump.savedDump))
        DeleteFileA(dump.savedDump);
}
