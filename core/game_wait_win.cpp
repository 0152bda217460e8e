#include "core/game_run_steps.h"

namespace {

// The error box the game's memory manager shows; its first button dismisses it.
constexpr char kSmartHeapBoxClass[] = "#32770";
constexpr char kSmartHeapBoxTitle[] = "SmartHeap Library";
constexpr DWORD kWaitStepMs = 500;
// A box of a game that stopped answering must not freeze the dialog.
constexpr UINT kPressTimeoutMs = 500;

HWND FirstButton(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[16];
        if (GetClassNameA(child, className, sizeof className) > 0 && lstrcmpiA(className, "Button") == 0)
            return child;
    }
    return nullptr;
}

// Presses the first button of every "SmartHeap Library" box of the game;
// boxes of other processes are left alone.
void PressSmartHeapBoxes(DWORD gameProcessId)
{
    HWND box = nullptr;
    while ((box = FindWindowExA(nullptr, box, kSmartHeapBoxClass, kSmartHeapBoxTitle)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(box, &owner);
        if (owner != gameProcessId)
            continue;
        HWND button = FirstButton(box);
        if (button == nullptr)
            continue;
        DWORD_PTR result = 0;
        SendMessageTimeoutA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                            reinterpret_cast<LPARAM>(button), SMTO_ABORTIFHUNG, kPressTimeoutMs, &result);
    }
}

} // namespace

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
    for (;;) {
        HandleDialogMessages(dialog);
        PressSmartHeapBoxes(game.dwProcessId);
        // Wakes for the game's end, for new input, or after the step, so the
        // box is looked for at least every step and no time is spent idle.
        DWORD result = MsgWaitForMultipleObjects(1, &game.hProcess, FALSE, kWaitStepMs, QS_ALLINPUT);
        if (result != WAIT_TIMEOUT && result != WAIT_OBJECT_0 + 1)
            break;
    }
    CloseHandle(game.hProcess);
    CloseHandle(game.hThread);
}
