#include "core/startup/auto_start.h"

#include <utility>

#include "core/game_run/game_run.h"
#include "core/startup/starter_state.h"

bool HandleAutoStart(HWND dialog, UINT message, WPARAM wParam)
{
    if (message == WM_SHOWWINDOW && wParam != 0 && std::exchange(g_state.Flags.AutoStart, false))
        PostMessageA(dialog, kAutoStartMessage, 0, 0);
    if (message != kAutoStartMessage)
        return false;
    RunAutoStart(RunContextFor(dialog));
    return true;
}
