#include "core/startup/starter_main.h"

#include <commctrl.h>

#include <utility>

#include "core/dialog/access_key_win.h"
#include "core/game_run/game_run.h"
#include "core/game_run/run_recovery.h"
#include "core/platform/file_routines.h"
#include "core/platform/folder_identity.h"
#include "core/platform/installation_files.h"
#include "core/platform/message_box.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/system_libraries.h"
#include "core/platform/text_routines.h"
#include "core/startup/command_line.h"
#include "core/startup/front_end.h"
#include "core/startup/guard_name.h"
#include "core/startup/installation_lock.h"
#include "core/startup/second_starter.h"
#include "core/startup/starter_state.h"
#include "resources/resource_ids.h"


namespace {

// The two mutexes of the instance guard, held until the starter ends.
struct InstanceGuard {
    OwnedHandle bySpelling;
    OwnedHandle byIdentity;
};

// Takes the guard mutex called name. Returns the held handle, or none when
// the starter goes on without it. Ends the process with 1 when another
// starter holds it.
OwnedHandle TakeGuardMutex(char (&name)[kPathRoom])
{
    for (;;) {
        OwnedHandle guard(CreateMutexA(nullptr, TRUE, name));
        DWORD error = GetLastError();
        if (guard && error == ERROR_ALREADY_EXISTS) {
            guard.reset();
            RefuseSecondStarter();
        }
        if (guard)
            return guard;
        // The name belongs to an object of another kind: try a longer one
        // while it still fits, otherwise run unguarded.
        if (error != ERROR_INVALID_HANDLE || !ExtendGuardName(name, kPathRoom))
            return {};
    }
}

// Takes the instance guard of the installation directory under two names:
// its spelling, which starters of earlier versions take too, and the folder's
// identity, so that every path to it (a junction, a substituted drive, a
// network or short name) meets the same guard. Ends the process with 1 when
// another starter holds either.
InstanceGuard TakeInstanceGuard()
{
    char name[kPathRoom];
    DWORD length = GetModuleFileNameA(nullptr, name, kPathRoom);
    if (length == 0 || length >= kPathRoom)
        return {};
    CharUpperA(name);
    CutGuardNameFromPath(name);
    FolderIdentity folder;
    const bool identified = name[0] != '\0' && IdentifyFolder(name, folder);

    InstanceGuard guard;
    guard.bySpelling = TakeGuardMutex(name);
    if (identified) {
        CopyText(name, GuardNameForFolder(folder).c_str());
        guard.byIdentity = TakeGuardMutex(name);
    }
    return guard;
}

// Sets SystemDir, GameRoot and FirstGeneration, leaving SystemDir the current
// directory for the life of the process.
void FindDirectories()
{
    char path[kPathRoom];
    DWORD length = GetModuleFileNameA(nullptr, path, kPathRoom);
    if (length == 0 || length >= kPathRoom)
        path[0] = '\0';
    if (char* name = path + (FileNamePart(path) - path); name != path)
        *name = '\0';
    if (path[0] != '\0')
        SetCurrentDirectoryA(path);

    GetCurrentDirectoryA(kPathRoom, g_state.Facts.SystemDir);
    // Only a second-generation game that is surely absent makes the first
    // generation: a look that failed otherwise would make a recovery skip
    // the saved dump.
    g_state.Facts.FirstGeneration = !FileExists(kSecondGenerationGame) && GetLastError() == ERROR_FILE_NOT_FOUND;
    std::size_t end = lstrlenA(g_state.Facts.SystemDir);
    if (end == 0 || g_state.Facts.SystemDir[end - 1] != '\\')
        AppendStrings(g_state.Facts.SystemDir, "\\");

    SetCurrentDirectoryA("..");
    GetCurrentDirectoryA(kPathRoom, g_state.Facts.GameRoot);
    end = lstrlenA(g_state.Facts.GameRoot);
    if (end == 0 || g_state.Facts.GameRoot[end - 1] != '\\')
        AppendStrings(g_state.Facts.GameRoot, "\\");

    SetCurrentDirectoryA(g_state.Facts.SystemDir);
}

// Sets AutoStart and CloseAfterRun; true when the start asks for the editor.
bool ReadOptions(const char* rest)
{
    StartOptions options = ReadStartOptions(rest);
    CopyText(g_state.Facts.PreselectedDescriptor, options.preselectedDescriptor);

    bool start = options.startRequested;
    if (start) {
        char path[kPathRoom];
        if (!BuildDescriptorPath(path, g_state.Facts.SystemDir, g_state.Facts.PreselectedDescriptor) || !FileExists(path)) {
            start = false;
            // No caption of its own: the guard of a second starter looks for
            // a box captioned as the starters' own, which this is not.
            ShowSystemMessage(nullptr, ERROR_FILE_NOT_FOUND, nullptr, MB_ICONERROR);
        }
    }
    g_state.Flags.AutoStart = start;
    g_state.Flags.CloseAfterRun = start;
    return start && options.editorRequested;
}

void RunMessageLoop()
{
    MSG message;
    for (;;) {
        BOOL result = GetMessageA(&message, g_state.DialogWindow, 0, 0);
        if (result == 0 || result == -1)
            break;
        if (MoveToSharedAccessKey(g_state.DialogWindow, message))
            continue;
        if (!IsDialogMessageA(g_state.DialogWindow, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

} // namespace

void StarterEntry(FrontEnd& front)
{
    const char* rest = SkipProgramName(GetCommandLineA());
    ExitProcess(static_cast<UINT>(StarterMain(GetModuleHandleA(nullptr), rest, front)));
}

int StarterMain(HINSTANCE instance, const char* rest, FrontEnd& front)
{
    RestrictDllSearchToSystem();

    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    LoadSystemLibrary("riched32.dll");
    LoadSystemLibrary("riched20.dll");

    // Held until the starter ends.
    const InstanceGuard guard = TakeInstanceGuard();
    // The guard stops at the session (under Wine, at the prefix); the lock
    // keeps out the starters of this installation beyond it, before anything
    // of an interrupted run is undone.
    const InstallationLock lock = TakeInstallationLock();
    g_state.Front = &front;
    g_state.ModuleInstance = instance;
    FindDirectories();
    g_state.List.FirstGeneration = g_state.Facts.FirstGeneration;
    front.Start(instance, ReadOptions(rest));

    // A run that an earlier starter never finished is undone first. While its
    // game still runs, the dialog waits for it, and an auto-start waits too.
    const bool recovering = BeginRecovery(RunContextFor(nullptr));
    const bool autoStart = recovering && std::exchange(g_state.Flags.AutoStart, false);

    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_STARTER), nullptr, front.DialogProcedure(), 0);
    g_state.DialogWindow = dialog;
    if (dialog != nullptr && IsWindow(dialog)) {
        const OwnedHook hook(SetWindowsHookExA(WH_KEYBOARD, front.KeyboardHook(), nullptr, GetCurrentThreadId()));
        g_state.KeyboardHook = hook.get();

        if (IsIconic(dialog) || IsZoomed(dialog))
            front.ShowFirstTime(dialog);
        if (recovering && FinishInterruptedRunShown(RunContextFor(dialog)) && autoStart && IsWindow(dialog))
            RunAutoStart(RunContextFor(dialog));
        RunMessageLoop();
    } else if (recovering) {
        FinishInterruptedRunShown(RunContextFor(nullptr));
    }
    return 0;
}
