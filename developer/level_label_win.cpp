/*
 * Reads the trackbar's position once, so that the label and the highlighted range show the same
 * value.
 */
#include "developer/level_label.h"

#include "core/starter_state.h"
#include "developer/launch_switches.h"

void UpdateLogLevelLabel()
{
    WORD position = LOWORD(SendMessageA(g_state.LevelTrackbar, TBM_GETPOS, 0, 0));
    SetWindowTextA(g_state.LevelLabel, LogLevelText(position));
    SendMessageA(g_state.LevelTrackbar, TBM_SETSEL, TRUE, MAKELPARAM(0, position));
}
