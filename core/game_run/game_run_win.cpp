#include "core/game_run/game_run.h"

#include <utility>

#include "core/game_run/archives.h"
#include "core/game_run/descriptor_swap.h"
#include "core/game_run/dialog_lock.h"
#include "core/game_run/game_command_line.h"
#include "core/game_run/game_process.h"
#include "core/game_run/overrides.h"
#include "core/game_run/saved_dump.h"
#include "core/journal/run_journal.h"
#include "core/journal/run_recorder.h"
#include "core/journal/run_recovery.h"
#include "core/journal/run_undo.h"
#include "core/mod_list/descriptor_text.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/owned_handles.h"
#include "core/platform/system_message.h"
#include "core/platform/text_routines.h"
#include "core/startup/front_end.h"
#include "core/startup/starter_state.h"

namespace {

// The files one run changes, all built before the first change.
struct RunFiles {
    char modDescriptor[kPathRoom];
    char baseDescriptor[kPathRoom];
    char gameSettings[kPathRoom];
    char addonSettings[kPathRoom];
    DumpFiles dump;
};

// The base descriptor as the file system spells it, so that it comes back
// under its own name (the record holds the base in lower case).
bool NameBaseDescriptor(char (&path)[kPathRoom], const char* systemDir, const char* base)
{
    if (JoinStrings(path, systemDir, base, ".ini", nullptr) == nullptr)
        return false;
    WIN32_FIND_DATAA entry;
    if (!OwnedFind(FileSeam::FindFirstFileA(path, &entry)))
        return true;
    return lstrcmpiA(entry.cFileName, FileNamePart(path)) != 0 ||
           JoinStrings(path, systemDir, entry.cFileName, nullptr) != nullptr;
}

bool NameRunFiles(RunFiles& files, const ModRecord& mod, const StartFacts& facts)
{
    const char* systemDir = facts.SystemDir;
    return JoinStrings(files.modDescriptor, systemDir, mod.name, ".ini", nullptr) != nullptr &&
           NameBaseDescriptor(files.baseDescriptor, systemDir, mod.base) &&
           JoinStrings(files.gameSettings, systemDir, "Valdun.ini", nullptr) != nullptr &&
           JoinStrings(files.addonSettings, systemDir, "Corvel.ini", nullptr) != nullptr &&
           NameDumpFiles(files.dump, facts.GameRoot, mod.base);
}

bool SwapsDescriptor(const ModRecord& mod)
{
    return lstrcmpiA(mod.name, mod.base) != 0;
}

// Builds the command line, starts the game and waits for it; shows the one
// message of a run when it cannot be started. False when the start could not
// be recorded, so the game was not started.
bool PlayGame(HWND dialog, const ModRecord& mod, RunRecorder& recorder, const StartFacts& facts)
{
    FrontEnd& front = *g_state.Front;
    const char* executable = GameExecutableName(facts.FirstGeneration, front.StartsEditor());
    char commandLine[kCommandLineRoom];
    BuildGameCommandLine(commandLine, sizeof commandLine, facts.SystemDir, executable, mod.base);
    front.ExtendCommandLine(dialog, commandLine, sizeof commandLine);

    PROCESS_INFORMATION game;
    DWORD error = 0;
    if (!recorder.RecordGameStarting(executable))
        return false;
    if (!StartGameProcess(commandLine, game, error)) {
        recorder.ForgetGame();
        ShowLaunchFailure(dialog, commandLine, error);
        return true;
    }
    recorder.RecordGameStarted(game);  // without the id, the recorded name finds the game
    WaitForGame(dialog, game);
    return true;
}

// Prepares the files for the mod and plays it. Every change is recorded
// before it is made: false, before the change, when its record cannot be.
bool PrepareAndPlay(HWND dialog, ModRecord& mod, const RunFiles& files, RunRecorder& recorder,
                    const StartFacts& facts)
{
    if (!recorder.Begin())
        return false;
    ActivateArchives(facts.GameRoot, &mod);
    if (SwapsDescriptor(mod) &&
        !SwapInModDescriptor(facts.SystemDir, files.modDescriptor, files.baseDescriptor, recorder))
        return false;
    if (!recorder.RecordOverrides(mod, files.gameSettings, files.addonSettings))
        return false;
    ApplyOverrides(mod.overrides, files.gameSettings);
    ApplyOverrides(mod.addonOverrides, files.addonSettings);
    if (!facts.FirstGeneration && FileExists(files.dump.savedDump)) {
        if (!recorder.RecordDumpConsumed())
            return false;
        PlaceSavedDump(files.dump, files.gameSettings);
    }
    return PlayGame(dialog, mod, recorder, facts);
}

// Runs the mod from the first change to the last undo.
void PlayWithUndo(HWND dialog, ModRecord& mod, const RunFiles& files, const StartFacts& facts)
{
    RunRecorder recorder(facts.SystemDir, mod);
    const bool played = PrepareAndPlay(dialog, mod, files, recorder, facts);
    // Without a journal on disk nothing was changed.
    if (recorder.begun())
        FinishUndo(dialog, recorder.journal(), facts);
    if (!played)
        ShowFileMessage(IsWindow(dialog) ? dialog : nullptr, RunJournalPath(facts.SystemDir).c_str(),
                        recorder.saveError(), MB_OK | MB_ICONERROR);
}

} // namespace

void RunGame(HWND dialog)
{
    ModRecord* mod = GetSelectedMod();
    if (mod == nullptr)
        return;
    const StartFacts& facts = g_state;
    RunFiles files;
    if (!NameRunFiles(files, *mod, facts))
        return;
    if (std::exchange(g_state.LaunchBusy, true))
        return;

    HWND focus = GetFocus();
    LockDialog(dialog);
    // No run while an earlier one is not wholly undone.
    if (FinishUnfinishedUndo(dialog, facts))
        PlayWithUndo(dialog, *mod, files, facts);
    UnlockDialog(dialog);
    if (focus != nullptr)
        SetFocus(focus);
    g_state.LaunchBusy = false;
    if (std::exchange(g_state.CloseAfterRun, false)) {
        SendMessageA(dialog, WM_CLOSE, 0, 0);
    } else if (IsIconic(dialog)) {
        ShowWindow(dialog, SW_RESTORE);
        // Restoring activates the dialog, which gives the focus to the control
        // it had when minimized: give it back to the one from before the run.
        if (focus != nullptr)
            SetFocus(focus);
    }
}
