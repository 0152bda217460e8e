#include "developer/launch_request.h"

#include "core/game_run.h"
#include "core/starter_state.h"

bool ShiftHeld()
{
    return GetKeyState(VK_LSHIFT) < 0 || GetKeyState(VK_RSHIFT) < 0;
}

void RequestLaunch(HWND dialog, bool editor)
{
    // The game run reads this before it starts the process.
    g_state.EditorRequested = editor ? 1 : 0;
    RunGame(dialog);
}
