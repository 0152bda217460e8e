#include "core/journal/game_wait.h"

#include <string>

#include "core/platform/labelled_box.h"
#include "core/platform/resource_text.h"
#include "resources/resource_ids.h"

namespace {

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
    WaitForSingleObject(game, INFINITE);
    return false;
}

} // namespace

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
