#include "core/game_run/game_run.h"

#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/dialog/dialog_lock.h"
#include "core/game_run/archives.h"
#include "core/game_run/archives_win.h"
#include "core/game_run/descriptor_swap.h"
#include "core/game_run/game_command_line.h"
#include "core/game_run/game_process.h"
#include "core/game_run/overrides.h"
#include "core/game_run/run_recovery.h"
#include "core/game_run/run_undo.h"
#include "core/game_run/saved_dump.h"
#include "core/journal/run_journal.h"
#include "core/journal/run_recorder.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/draft_watch.h"
#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/installation_files.h"
#include "core/platform/message_box.h"
#include "core/platform/message_text.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_class.h"
#include "core/platform/path_room.h"
#include "core/platform/resource_text.h"
#include "core/platform/text_routines.h"
#include "resources/resource_ids.h"

namespace {

// What the user is told of the run as a whole; each change's own texts are
// its stem's.

// A descriptor names value in key ("[MOD] Base", "[FILES] ARKO"), which is
// not a plain name inside its folder: the run is refused.
void ShowNameNotPlain(HWND owner, const char* descriptorFile, const char* value, const char* key)
{
    const std::string text = FillPlaceholders(
        ResourceText(IDS_NAME_NOT_PLAIN, "%1 names \"%2\" in %3. That is not a plain file name: it holds a folder, a "
                                    "drive or a device name, and a mod may name only files in their own folder "
                                    "there.\n\nThe game was not started."),
        {descriptorFile, value, key});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}

// A path the run needs is longer than the game can use: the run is refused.
void ShowPathTooLong(HWND owner, const char* path)
{
    const std::string text = FillPlaceholders(
        ResourceText(IDS_PATH_TOO_LONG, "This path is longer than the 259 characters the game can use:\n%1\n\nThe game "
                                   "was not started. Install the game in a folder with a shorter path, or give the "
                                   "mod a shorter name."),
        {path});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}

// "-start" named a descriptor that exists but is no listed mod.
void ShowStartNotListed(HWND owner, const char* descriptor)
{
    const std::string text = FillPlaceholders(
        ResourceText(IDS_START_NOT_LISTED, "%1 is not in the list of mods (a mod descriptor needs the key ARKO in its "
                                      "section [FILES] and a file name without blanks), so nothing was started."),
        {descriptor});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}

// Shows what cannot be changed and asks whether to start the game without
// it. True for Yes; No, the default, or a closed box, is false.
bool AskStartWithoutChange(HWND owner, const std::string& what)
{
    const std::string question = ResourceText(
        IDS_START_WITHOUT_CHANGE, "Start the game without this change?\n\nStart without it: the game starts, but the "
                                  "mod does not run as its maker wrote it.\nDon't start: nothing is started, and the "
                                  "game's files are put back.");
    return ShowLabelledBox(owner, what + "\n\n" + question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2,
                           {{IDYES, ResourceText(IDS_BUTTON_START_WITHOUT, "Start without it")},
                            {IDNO, ResourceText(IDS_BUTTON_DO_NOT_START, "Don't start")}}) == IDYES;
}

// The files one run changes, all built before the first change.
struct RunFiles {
    char modDescriptor[kPathRoom];
    char baseDescriptor[kPathRoom];
    char gameSettings[kPathRoom];
    char addonSettings[kPathRoom];
    DumpFiles dump;
};

bool NameRunFiles(RunFiles& files, const ModRecord& mod, const StartFacts& facts)
{
    const char* systemDir = facts.SystemDir;
    return JoinStrings(files.modDescriptor, systemDir, mod.name, ".ini", nullptr) != nullptr &&
           JoinStrings(files.baseDescriptor, systemDir, mod.base, ".ini", nullptr) != nullptr &&
           JoinStrings(files.gameSettings, systemDir, kGameSettingsName, nullptr) != nullptr &&
           JoinStrings(files.addonSettings, systemDir, kAddonSettingsName, nullptr) != nullptr &&
           NameDumpFiles(files.dump, facts.GameRoot, mod.base);
}

// The base descriptor as the file system spells it, so that it comes back
// under its own name (the record holds the base in lower case). False, with
// the last error set, when the folder cannot be looked into now: a name
// taken on a guess would rename the user's file.
bool SpellBaseDescriptor(char (&path)[kPathRoom])
{
    WIN32_FIND_DATAA entry;
    if (!OwnedFind(FileSeam::FindFirstFileA(path, &entry)))
        return GetLastError() == ERROR_FILE_NOT_FOUND;  // its own folder is there
    // A name equal but for letter case has the same length: it fits.
    char* name = path + (FileNamePart(path) - path);
    if (lstrcmpiA(entry.cFileName, name) == 0)
        CopyText(name, kPathRoom - (name - path), entry.cFileName);
    return true;
}

bool SwapsDescriptor(const ModRecord& mod)
{
    return lstrcmpiA(mod.name, mod.base) != 0;
}

// A preparation step that may not go as the mod says.
enum class StepOutcome {
    Done,           // as the mod says, or without it as the user chose
    Declined,       // the user chose no run: the undo puts back what was done
    JournalFailed,  // its record could not be saved
};

// The first path of the run that does not fit its room (the base
// descriptor's when all seem to).
std::string PathThatDoesNotFit(const ModRecord& mod, const StartFacts& facts)
{
    const std::string systemDir = facts.SystemDir;
    for (std::string path : {systemDir + mod.name + ".ini", systemDir + mod.base + ".ini",
                             std::string(facts.GameRoot) + kSavedDumpPrefix + mod.base + kSavedDumpExtension}) {
        if (path.size() >= kPathRoom)
            return path;
    }
    return systemDir + mod.base + ".ini";
}

// The base and the archives must be names inside their folders: a name with
// a path in it would reach a descriptor or archive elsewhere. False, after
// telling the user which value, when one is not.
bool NamesStayInTheirFolders(HWND dialog, const ModRecord& mod)
{
    const char* value = nullptr;
    const char* key = "[MOD] Base";
    if (!IsPlainName(mod.base, false)) {
        value = mod.base;
    } else {
        key = "[FILES] ARKO";
        for (const char* name = mod.archives.c_str(); *name != '\0' && value == nullptr;
             name += std::strlen(name) + 1) {
            if (!IsPlainName(name, true))
                value = name;
        }
    }
    if (value == nullptr)
        return true;
    ShowNameNotPlain(dialog, (std::string(mod.name) + ".ini").c_str(), value, key);
    return false;
}

// Lays the mod's archives out and asks, when one of them could not be
// brought in or another mod's could not leave Data\, whether to go on so.
bool ActivateModArchives(HWND dialog, const ModRecord& mod, const StartFacts& facts)
{
    ArchiveShortfall shortfall;
    ActivateArchives(facts.GameRoot, &mod, &shortfall);
    if (shortfall.archives.empty() && shortfall.strays.empty())
        return true;
    std::vector<std::string> what;
    for (const auto& [archive, error] : shortfall.archives)
        what.push_back(error == ERROR_FILE_NOT_FOUND ? ArchiveMissingText(archive.c_str())
                                                     : ArchiveNotActivatedText(archive.c_str(), error));
    for (const auto& [archive, error] : shortfall.strays)
        what.push_back(ArchiveNotParkedText(archive.c_str(), error));
    return AskStartWithoutChange(dialog, NameAFew(what, "\n\n", MoreNotNamedText().c_str()));
}

// Writes the mod's overrides into both settings files. When one cannot be
// written, the values already written go back at once (and leave the
// journal, which would otherwise write them once more into a file that may
// refuse it), and the user is asked whether to go on without them.
StepOutcome ApplyModOverrides(HWND dialog, ModRecord& mod, const RunFiles& files, RunRecorder& recorder)
{
    if (const char* unread = recorder.unreadSettings())
        return AskStartWithoutChange(dialog, OverridesNotWrittenText(unread, recorder.unreadError()))
                   ? StepOutcome::Done
                   : StepOutcome::Declined;
    const char* failed = nullptr;
    if (!ApplyOverrides(mod.overrides, files.gameSettings))
        failed = files.gameSettings;
    else if (!ApplyOverrides(mod.addonOverrides, files.addonSettings))
        failed = files.addonSettings;
    if (failed == nullptr)
        return StepOutcome::Done;
    const DWORD error = GetLastError();
    const bool addonBack = RestoreOverrides(mod.addonOverrides, files.addonSettings);
    if (RestoreOverrides(mod.overrides, files.gameSettings) && addonBack && !recorder.ForgetOverrides())
        return StepOutcome::JournalFailed;
    return AskStartWithoutChange(dialog, OverridesNotWrittenText(failed, error)) ? StepOutcome::Done
                                                                                   : StepOutcome::Declined;
}

// Builds the command line, starts the game and waits for it; shows the one
// message of a run when it cannot be started. False when the start could not
// be recorded, so the game was not started.
bool PlayGame(HWND dialog, const ModRecord& mod, RunRecorder& recorder, const StartFacts& facts, RunFront& front)
{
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
bool PrepareAndPlay(const RunContext& run, ModRecord& mod, const RunFiles& files, RunRecorder& recorder)
{
    HWND dialog = run.dialog;
    const StartFacts& facts = run.facts;
    if (!recorder.Begin())
        return false;
    // A change the mod needs that cannot be made: the user chooses between
    // the game without it and no run at all (true: nothing failed to be
    // recorded, and the undo puts back what was done so far).
    if (!ActivateModArchives(dialog, mod, facts))
        return true;
    if (SwapsDescriptor(mod)) {
        DWORD error = 0;
        switch (SwapInModDescriptor(facts.SystemDir, files.modDescriptor, files.baseDescriptor, recorder, error)) {
        case SwapResult::JournalFailed:
            return false;
        case SwapResult::NotSwapped:
            if (!AskStartWithoutChange(dialog, DescriptorNotInPlaceText(files.baseDescriptor, error)))
                return true;
            break;
        case SwapResult::Swapped:
            break;
        }
    }
    if (!recorder.RecordOverrides(mod, files.gameSettings, files.addonSettings))
        return false;
    switch (ApplyModOverrides(dialog, mod, files, recorder)) {
    case StepOutcome::JournalFailed:
        return false;
    case StepOutcome::Declined:
        return true;
    case StepOutcome::Done:
        break;
    }
    if (!facts.FirstGeneration && FileExists(files.dump.savedDump)) {
        if (!recorder.RecordDumpConsumed())
            return false;
        PlaceSavedDump(files.dump, files.gameSettings);
    }
    return PlayGame(dialog, mod, recorder, facts, run.front);
}

// Runs the mod from the first change to the last undo.
void PlayWithUndo(const RunContext& run, ModRecord& mod, const RunFiles& files)
{
    HWND dialog = run.dialog;
    const StartFacts& facts = run.facts;
    RunRecorder recorder(facts.SystemDir, mod);
    bool played = false;
    {
        // Every draft the preparation makes is named in the journal first.
        ScopedDraftWatch watching(recorder);
        played = PrepareAndPlay(run, mod, files, recorder);
    }
    // Without a journal on disk nothing was changed.
    if (recorder.begun())
        FinishUndo(dialog, recorder.journal(), facts);
    if (!played)
        ShowFileMessage(dialog, RunJournalPath(facts.SystemDir).c_str(),
                        recorder.saveError(), MB_OK | MB_ICONERROR);
}

// Reads the descriptors again and selects the row of the same name; its
// record, or null when it is gone.
ModRecord* ReadSelectedModAgain(const RunContext& run, const ModRecord& mod)
{
    char wanted[kPathRoom];
    if (JoinStrings(wanted, mod.name, ".ini", nullptr) == nullptr)
        return nullptr;
    ScanModDescriptors(run.list, run.facts.SystemDir, wanted, run.reader);
    return GetSelectedMod(run.list);
}

} // namespace

void RunGame(const RunContext& run)
{
    ModRecord* mod = GetSelectedMod(run.list);
    if (mod == nullptr)
        return;
    HWND dialog = run.dialog;
    const StartFacts& facts = run.facts;
    if (std::exchange(run.flags.LaunchBusy, true))
        return;

    HWND focus = GetFocus();
    const std::span<const LockedControl> locked = run.front.LockedControls();
    LockDialog(dialog, locked);
    // No run while an earlier one is not wholly undone. An undo finished
    // only now may have put back a descriptor whose stand-in the list read:
    // the list is read again, and the run takes the record read now.
    bool lateUndo = false;
    if (FinishUnfinishedUndo(dialog, facts, &lateUndo)) {
        if (lateUndo)
            mod = ReadSelectedModAgain(run, *mod);
        RunFiles files;
        if (mod != nullptr && NamesStayInTheirFolders(dialog, *mod)) {
            if (!NameRunFiles(files, *mod, facts))
                ShowPathTooLong(dialog, PathThatDoesNotFit(*mod, facts).c_str());
            else if (!SpellBaseDescriptor(files.baseDescriptor))
                ShowFileMessage(dialog, files.baseDescriptor, GetLastError(), MB_OK | MB_ICONERROR);
            else
                PlayWithUndo(run, *mod, files);
        }
    }
    UnlockDialog(dialog, locked, GetSelectedMod(run.list) != nullptr);
    if (focus != nullptr)
        SetFocus(focus);
    run.flags.LaunchBusy = false;
    if (std::exchange(run.flags.CloseAfterRun, false)) {
        SendMessageA(dialog, WM_CLOSE, 0, 0);
    } else if (IsIconic(dialog)) {
        ShowWindow(dialog, SW_RESTORE);
        // Restoring activates the dialog, which gives the focus to the control
        // it had when minimized: give it back to the one from before the run.
        if (focus != nullptr)
            SetFocus(focus);
    }
}

void RunAutoStart(const RunContext& run)
{
    // CloseAfterRun stays set: only a run that gets going takes it, so the
    // user's first run closes the starter and passes no free parameters.
    if (GetSelectedMod(run.list) == nullptr && !run.flags.LaunchBusy) {
        ShowStartNotListed(run.dialog, run.facts.PreselectedDescriptor);
        return;
    }
    RunGame(run);
}
