#include "core/game_run/game_process.h"

#include <tlhelp32.h>

#include <string>

#include "core/game_run/game_command_line.h"
#include "core/platform/owned_handles.h"
#include "core/platform/system_message.h"

namespace {

// The error box the game's memory manager shows; its button dismisses it.
constexpr char kSmartHeapBoxClass[] = "#32770";
constexpr char kSmartHeapBoxTitle[] = "SmartHeap Library";
// Where the platform cannot tell of the game's new windows, they are looked
// for at this step.
constexpr DWORD kWaitStepMs = 500;
// A box of a game that stopped answering must not freeze the dialog.
constexpr UINT kPressTimeoutMs = 500;

bool IsPressableButton(HWND control)
{
    char className[16];
    return GetClassNameA(control, className, sizeof className) > 0 && lstrcmpiA(className, "Button") == 0 &&
           IsWindowVisible(control) && IsWindowEnabled(control);
}

// The button a user would press to dismiss the box: its default button, or
// else its first button that is shown and enabled. A message box is built
// with every button it could have, the unused ones hidden only before it is
// shown, so a box still being built has none to press yet.
HWND DismissingButton(HWND box)
{
    if (!IsWindowVisible(box))
        return nullptr;
    DWORD_PTR defaultId = 0;
    if (SendMessageTimeoutA(box, DM_GETDEFID, 0, 0, SMTO_ABORTIFHUNG, kPressTimeoutMs, &defaultId) != 0 &&
        HIWORD(defaultId) == DC_HASDEFID) {
        HWND button = GetDlgItem(box, LOWORD(defaultId));
        if (button != nullptr && IsPressableButton(button))
            return button;
    }
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsPressableButton(child))
            return child;
    }
    return nullptr;
}

// Presses away every "SmartHeap Library" box of the game once it is shown;
// boxes of other processes are left alone. Tells whether a box of the game is
// still being built, to be looked at again.
bool PressSmartHeapBoxes(DWORD gameProcessId)
{
    bool boxNotReady = false;
    HWND box = nullptr;
    while ((box = FindWindowExA(nullptr, box, kSmartHeapBoxClass, kSmartHeapBoxTitle)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        if (owner != gameProcessId)
            continue;
        HWND button = DismissingButton(box);
        if (button == nullptr) {
            boxNotReady = true;
            continue;
        }
        DWORD_PTR result = 0;
        SendMessageTimeoutA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                            reinterpret_cast<LPARAM>(button), SMTO_ABORTIFHUNG, kPressTimeoutMs, &result);
    }
    return boxNotReady;
}

// Set when a window of the game appears or takes the focus: the next pass
// looks for its box.
bool g_gameWindowEvent = false;

// Windows tells when a window is shown; Wine tells only of its creation
// (before its title is set) and of its focus, so all of these count, and
// after each the game's windows are looked at for a little while: a box made
// a moment ago may only now have its title.
constexpr ULONGLONG kLookAfterEventMs = 1000;

void CALLBACK NoteGameWindow(HWINEVENTHOOK, DWORD event, HWND window, LONG, LONG, DWORD, DWORD)
{
    if (window != nullptr && event != EVENT_OBJECT_DESTROY && event != EVENT_OBJECT_HIDE)
        g_gameWindowEvent = true;
}

} // namespace

bool StartGameProcess(char* commandLine, PROCESS_INFORMATION& game, DWORD& error)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    game = PROCESS_INFORMATION{};
    if (CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &game))
        return true;
    error = GetLastError();
    return false;
}

void ShowLaunchFailure(HWND dialog, const char* commandLine, DWORD error)
{
    const std::string text = LaunchFailureText(commandLine, SystemMessageText(error).c_str());
    ShowOwnMessage(dialog, text, MB_ICONERROR | MB_OK);
}

bool VisitProcessesNamed(const char* executable, const std::function<bool(DWORD id)>& visit)
{
    const OwnedFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return false;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
        if (lstrcmpiA(entry.szExeFile, executable) == 0 && visit(entry.th32ProcessID))
            return true;
    }
    return false;
}


void HandleDialogMessages(HWND dialog)
{
    MSG message;
    while (PeekMessageA(&message, dialog, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

void WaitForGame(HWND dialog, PROCESS_INFORMATION& game)
{
    const OwnedProcess closedAtTheEnd(game);
    // The platform tells of the game's new windows, so the wait sleeps until
    // something happens instead of waking twice a second to look.
    const OwnedWinEventHook hook(SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_FOCUS, nullptr, NoteGameWindow,
                                                 game.dwProcessId, 0, WINEVENT_OUTOFCONTEXT));
    g_gameWindowEvent = true;  // a box shown before the hook was set
    ULONGLONG lookUntil = 0;
    for (;;) {
        // The events arrive while messages are taken.
        HandleDialogMessages(dialog);
        if (g_gameWindowEvent) {
            g_gameWindowEvent = false;
            lookUntil = GetTickCount64() + kLookAfterEventMs;
        }
        const bool looking = !hook || GetTickCount64() < lookUntil;
        if (looking && PressSmartHeapBoxes(game.dwProcessId))
            lookUntil = GetTickCount64() + kLookAfterEventMs;  // until the box is shown
        // Wakes for the game's end, for new input or a window event, and
        // while looking (or without the hook) after the step.
        DWORD result =
            MsgWaitForMultipleObjects(1, &game.hProcess, FALSE, looking ? kWaitStepMs : INFINITE, QS_ALLINPUT);
        if (result != WAIT_TIMEOUT && result != WAIT_OBJECT_0 + 1)
            break;
    }
}
