#include "core/game_run/saved_dump.h"

#include <windows.h>

#include "core/journal/run_journal.h"
#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/installation_files.h"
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
    return JoinStrings(dump.liveDump, gameRoot, kLiveDumpName, nullptr) != nullptr &&
           JoinStrings(dump.savedDump, gameRoot, kSavedDumpPrefix, base, kSavedDumpExtension, nullptr) != nullptr;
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

void PutDumpBack(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome, bool waitForDump)
{
    if (!journal.dumpConsumed && !journal.gameStarting)
        return;
    DumpFiles dump;
    if (!facts.FirstGeneration && NameDumpFiles(dump, facts.GameRoot, journal.base.c_str())) {
        const std::string settings = SystemFile(facts, kGameSettingsName);
        bool kept = true;
        if (journal.gameStarting) {
            // The game ran: its dump is kept only after a normal end, which
            // a settings file held by another program cannot tell yet.
            bool normalEnd = false;
            if (!CanReadFile(settings.c_str()) || !ReadGameEndedNormally(settings.c_str(), normalEnd)) {
                const DWORD error = GetLastError();
                if (FailureMayPassLater(error, {settings.c_str()})) {
                    outcome.held.push_back({settings, error});
                    return;
                }
                kept = false;
            } else if (normalEnd) {
                kept = KeepLiveDump(dump);
            }
        } else if (!FileExists(dump.savedDump)) {
            // Cut short after the saved dump went live: the live one is its copy.
            kept = KeepLiveDump(dump);
        }
        if (!kept) {
            const DWORD error = GetLastError();
            if (waitForDump && FileExists(dump.liveDump) &&
                FailureMayPassLater(error, {dump.liveDump, dump.savedDump})) {
                outcome.held.push_back({dump.savedDump, error});
                return;
            }
            // Nothing to keep, or no way to keep it now (a full disk, a dump
            // still held): asking would lock every later run over a cache.
            TellGameToRebuildDump(settings.c_str());
        }
    }
    journal.dumpConsumed = false;
    journal.gameStarting = false;
    journal.gameExecutable.clear();
    journal.gameProcessId = 0;
    journal.gameStartTime = 0;
}
