// Laying out the player dialog's controls when its client area changes size.
#pragma once

#include <windows.h>

// Takes the template's first placement of the controls as the layout
// metrics. Needs the control handles in g_state.
void MeasureDialogLayout(HWND dialog);

// Moves the controls for the client size; nothing before they were measured.
void LayOutDialog(int clientWidth, int clientHeight);
