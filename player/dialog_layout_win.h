// Laying out the player dialog's controls when its client area changes size.
#pragma once

#include <windows.h>

#include "core/dialog/screen_scale_win.h"
#include "player/dialog_layout.h"

struct PlayerControls {
    HWND list;
    HWND playButton;
    HWND infoPane;
    HWND descriptionPane;
};

// Takes the template's first placement of the controls as the layout metrics.
LayoutMetrics MeasureDialogLayout(HWND dialog, const PlayerControls& controls);

// Moves the controls for the client size; metrics and referenceWidth (the
// dialog's outer width) as measured at creation, scaled to the current
// resolution.
void LayOutDialog(const PlayerControls& controls, const LayoutMetrics& metrics, const DialogScale& scale,
                  int referenceWidth, int clientWidth, int clientHeight);
