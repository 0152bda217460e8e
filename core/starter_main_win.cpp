/*
 * Carries a starter from its first library load to its exit. StarterMain takes the guard first, so
 * that a second starter ends before it can touch the journal of a run in progress. Directories
 * come next, because the options check a file in SystemDir and recovery reads the journal there.
 * Recovery may withdraw the start request that ReadOptions stored in g_state, so it runs before
 * the dialog is created. An interrupted run whose game is still alive is finished after that, with
 * or without a dialog.
 */
#include "core/starter_main.h"

#include <commctrl.h>

#include "core/command_line.h"
#include "core/file_routines.h"
#include "core/game_run.h"
#include "core/guard_name.h"
#include "core/run_recovery.h"
#include "core/shared_access_keys.h"
#include "core/starter_state.h"
#include "core/system_libraries.h"
#include "core/system_message.h"
#include "core/text_routines.h"
#include "resources/resource_ids.h"

namespace {

#if STARTER_PLAYER_BUILD
constexpr char kDefaultRtfHeader[] =
    "\\ansi\\ansicpg1252\\deflang1033\\deff0{\\fonttbl{\\f0\\fcharset0 MS Shell Dlg;}}\\fs16\\pard\\qc";
constexpr char kDefaultVersionLabel[] = "Version: ";

void LoadLabel(HINSTANCE instance, UINT id, char (&label)[kLabelRoom], const char* fallback)
{
    // LoadStringA returns 0 for a missing string, and then the built-in text is used.
    if (LoadStringA(instance, id, label, static_cast<int>(kLabelRoom)) <= 0)
        CopyText(label, fallback);
}
#endif

// Takes the instance guard: a named mutex per installation directory. Returns
// the held handle, or null when the starter runs without one. Ends the process
// with 1 when another starter holds it.
HANDLE TakeInstanceGuard()
{
    char name[kPathRoom];
    DWORD length = GetModuleFileNameA(nullptr, name, kPathRoom);
    if (length == 0 || length >= kPathRoom)
        return nullptr;
    // Mutex names are case-sensitive but paths are not: without this, the same directory spelt in
    // another case would give a second guard.
    CharUpperA(name);
    CutGuardNameFromPath(name);

    for (;;) {
        HANDLE guard = CreateMutexA(nullptr, TRUE, name);
        // Read at once: CreateMutexA also returns a valid handle for an existing mutex, and only
        // this code tells the two apart.
        DWORD error = GetLastError();
        if (guard != nullptr && error == ERROR_ALREADY_EXISTS) {
            CloseHandle(guard);
            // With a dialog of this caption already on screen, the second starter ends silently
            // instead of adding another message.
            if (FindWindowA("#32770", kMessageCaption) == nullptr)
                ShowSystemMessage(nullptr, ERROR_SERVICE_ALREADY_RUNNING, kMessageCaption, MB_ICONINFORMATION);
            ExitProcess(1);
        }
        if (guard != nullptr)
            return guard;
        // The name belongs to an object of another kind: try a longer one
        // while it still fits, otherwise run unguarded.
        if (error != ERROR_INVALID_HANDLE || !ExtendGuardName(name, kPathRoom))
            return nullptr;
    }
}

// Sets SystemDir, GameRoot and FirstGeneration, leaving SystemDir the current
// directory for the life of the process.
void FindDirectories()
{
    char path[kPathRoom];
    DWORD length = GetModuleFileNameA(nullptr, path, kPathRoom);
    if (length == 0 || length >= kPathRoom)
        path[0] = '\0';
    // Cuts behind the last separator and keeps it, so "C:\Game\System\A.exe" becomes
    // "C:\Game\System\". A path emptied above stays empty, and the current directory is then left
    // as it was.
    for (DWORD i = length; i-- > 0;) {
        if (path[i] == '\\' || path[i] == '/') {
            path[i + 1] = '\0';
            break;
        }
    }
    if (path[0] != '\0')
        SetCurrentDirectoryA(path);

    GetCurrentDirectoryA(kPathRoom, g_state.SystemDir);
    // The name is relative, so this check has to come before the move to the parent directory
    // below.
    InterlockedExchange(&g_state.FirstGeneration, FileExists("Valdun2.exe") ? 0 : 1);
    std::size_t end = lstrlenA(g_state.SystemDir);
    // Only a drive root such as "C:\" comes back with its backslash. Other paths need one, since
    // file names are appended directly.
    if (end == 0 || g_state.SystemDir[end - 1] != '\\')
        AppendStrings(g_state.SystemDir, "\\");

    SetCurrentDirectoryA("..");
    GetCurrentDirectoryA(kPathRoom, g_state.GameRoot);
    end = lstrlenA(g_state.GameRoot);
    if (end == 0 || g_state.GameRoot[end - 1] != '\\')
        AppendStrings(g_state.GameRoot, "\\");

    SetCurrentDirectoryA(g_state.SystemDir);
}

void ReadOptions(const char* rest)
{
    InterlockedExchange(&g_state.AutoStart, 0);
#if !STARTER_PLAYER_BUILD
    InterlockedExchange(&g_state.EditorRequested, 0);
#endif
    StartOptions options = ReadStartOptions(rest);
    CopyText(g_state.PreselectedDescriptor, options.preselectedDescriptor);

    bool start = options.startRequested;
    if (start) {
        char path[kPathRoom];
        // A start request for a descriptor that does not exist is reported and dropped, but the
        // starter still opens normally.
        if (!BuildDescriptorPath(path, g_state.SystemDir, g_state.PreselectedDescriptor) || !FileExists(path)) {
            start = false;
            ShowSystemMessage(nullptr, ERROR_FILE_NOT_FOUND, nullptr, MB_ICONERROR);
        }
    }
    InterlockedExchange(&g_state.AutoStart, start ? 1 : 0);
#if !STARTER_PLAYER_BUILD
    InterlockedExchange(&g_state.EditorRequested, start && options.editorRequested ? 1 : 0);
#endif
    // Copied after the file check, so a dropped start request does not leave the starter set to
    // close.
    InterlockedExchange(&g_state.CloseAfterRun, g_state.AutoStart);
}

void RunMessageLoop()
{
    MSG message;
    for (;;) {
        // Because of the window filter, GetMessageA returns -1 once the dialog is destroyed, which
        // ends the loop without a WM_QUIT.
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

int StarterMain(HINSTANCE instance, const char* rest)
{
    RestrictDllSearchToSystem();

    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    // Loading these registers the rich edit window classes, which must exist before a dialog with
    // such controls is created.
    LoadSystemLibrary("riched32.dll");
    LoadSystemLibrary("riched20.dll");

#if STARTER_PLAYER_BUILD
    LoadLabel(instance, IDS_RTF_HEADER, g_state.RtfHeader, kDefaultRtfHeader);
    LoadLabel(instance, IDS_VERSION_LABEL, g_state.VersionLabel, kDefaultVersionLabel);
#endif

    HANDLE guard = TakeInstanceGuard();
    g_state.ModuleInstance = instance;
    FindDirectories();
    ReadOptions(rest);

    // A run that an earlier starter never finished is undone first. While its
    // game still runs, the dialog waits for it, and an auto-start waits too.
    const bool recovering = BeginRecovery();
    // The request is held back here, so that nothing reading the flag starts a run while the old
    // game is alive; it is honoured below.
    const LONG autoStart = recovering ? InterlockedExchange(&g_state.AutoStart, 0) : 0;

    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_STARTER), nullptr, StarterDialogProc, 0);
    g_state.DialogWindow = dialog;
    if (dialog != nullptr && IsWindow(dialog)) {
        g_state.KeyboardHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId());

        if (IsIconic(dialog) || IsZoomed(dialog)) {
#if !STARTER_PLAYER_BUILD
            if (IsZoomed(dialog))
                ShowWindow(dialog, SW_RESTORE);
#endif
            ShowWindow(dialog, SW_HIDE);
            ShowWindow(dialog, SW_SHOW);
        }
        // The order matters: recovery must run even without an auto-start, and the new run needs a
        // completed undo and a dialog that survived the wait.
        if (recovering && FinishInterruptedRunShown(dialog) && autoStart != 0 && IsWindow(dialog))
            RunGame(dialog);
        RunMessageLoop();

        if (g_state.KeyboardHook != nullptr)
            UnhookWindowsHookEx(g_state.KeyboardHook);
    } else if (recovering) {
        // Without a dialog the starter still waits for the game and undoes its run before it ends.
        FinishInterruptedRunShown(nullptr);
    }

    if (guard != nullptr)
        CloseHandle(guard);
    return 0;
}
