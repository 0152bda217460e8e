#include "core/game_run/game_process.h"

#include <string>

#include "core/dialog/dialog_lock.h"
#include "core/game_run/game_command_line.h"
#include "core/platform/message_box.h"
#include "core/platform/owned_handles.h"
#include "core/platform/resource_text.h"
#include "resources/resource_ids.h"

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

constexpr UINT kLookEveryMs = 200;
constexpr INT_PTR kGameEnded = 0x4745;  // the box's result when the game ended, not the user

HANDLE g_waitedGame = nullptr;  // one thread: the dialog's

void CALLBACK LookAtGame(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = ShownLabelledBox();
    if (box != nullptr && g_waitedGame != nullptr && WaitForSingleObject(g_waitedGame, 0) != WAIT_TIMEOUT)
        EndDialog(box, kGameEnded);
}

struct VisibleWindowSearch {
    DWORD processId;
    bool found;
};

// An enumeration callback needs the platform's calling convention, which a
// lambda lacks in the 32-bit build.
BOOL CALLBACK LookForVisibleWindow(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<VisibleWindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId && IsWindowVisible(window)) {
        search.found = true;
        return FALSE;
    }
    return TRUE;
}

bool HasVisibleWindow(DWORD processId)
{
    VisibleWindowSearch search = {processId, false};
    EnumWindows(LookForVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// After a box that could not be shown (0): when its owner went while it was
// up, the next box is shown on its own (true, ask again); otherwise the user
// cannot be asked, and the game keeps its files until it ends.
bool AskAgainWithoutOwner(HWND& owner, HANDLE game)
{
    if (owner != nullptr && !IsWindow(owner)) {
        owner = nullptr;
        return true;
    }
    WaitForProcess(nullptr, game);
    return false;
}

} // namespace

void WaitForProcess(HWND dialog, HANDLE process, const std::function<DWORD()>& wakeAfter)
{
    if (dialog == nullptr) {
        WaitForSingleObject(process, INFINITE);
        return;
    }
    for (;;) {
        HandleDialogMessages(dialog);
        const DWORD step = wakeAfter ? wakeAfter() : INFINITE;
        const DWORD result = MsgWaitForMultipleObjects(1, &process, FALSE, step, QS_ALLINPUT);
        if (result != WAIT_TIMEOUT && result != WAIT_OBJECT_0 + 1)
            return;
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
    // The events arrive while messages are taken.
    WaitForProcess(dialog, game.hProcess, [&] {
        if (g_gameWindowEvent) {
            g_gameWindowEvent = false;
            lookUntil = GetTickCount64() + kLookAfterEventMs;
        }
        const bool looking = !hook || GetTickCount64() < lookUntil;
        if (looking && PressSmartHeapBoxes(game.dwProcessId))
            lookUntil = GetTickCount64() + kLookAfterEventMs;  // until the box is shown
        // Wakes for the game's end, for new input or a window event, and
        // while looking (or without the hook) after the step.
        return looking ? kWaitStepMs : INFINITE;
    });
}

void WaitForInterruptedGame(HWND owner, HANDLE game, DWORD processId, const char* program)
{
    const std::string id = std::to_string(processId);
    for (;;) {
        if (WaitForSingleObject(game, 0) != WAIT_TIMEOUT)
            return;
        g_waitedGame = game;
        const UINT_PTR timer = SetTimer(nullptr, 0, kLookEveryMs, LookAtGame);
        const int pressed = ShowLabelledBox(owner, ResourceTextWith(IDS_WAIT_FOR_GAME, {program, id}),
                                            MB_OK | MB_ICONINFORMATION,
                                            {{IDOK, ResourceText(IDS_BUTTON_STOP_WAITING)}});
        KillTimer(nullptr, timer);
        g_waitedGame = nullptr;
        if (pressed == kGameEnded || WaitForSingleObject(game, 0) != WAIT_TIMEOUT)
            return;
        if (pressed == 0) {
            if (AskAgainWithoutOwner(owner, game))
                continue;
            return;
        }
        // A game that never showed a window never ran (a start cut short
        // can leave it blocked for good); one that shows a window is warned of.
        if (!HasVisibleWindow(processId))
            return;
        const int answer = ShowLabelledBox(owner, ResourceTextWith(IDS_WAIT_GAME_RUNS, {program, id}),
                                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2,
                                           {{IDYES, ResourceText(IDS_BUTTON_PUT_BACK_NOW)},
                                            {IDNO, ResourceText(IDS_BUTTON_KEEP_WAITING)}});
        if (answer == IDYES || (answer == 0 && !AskAgainWithoutOwner(owner, game)))
            return;
    }
}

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
