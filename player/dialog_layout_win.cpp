/*
 * Records the spacing of the dialog's controls and later moves them to the boxes that
 * ComputeDialogLayout derives from it. MeasureDialogLayout reads live positions, so it has to run
 * before LayOutDialog first moves anything. The metrics stay in creation-DPI pixels and are scaled
 * afresh on each layout, so rounding does not build up.
 */
#include "player/dialog_layout_win.h"

#include <commctrl.h>

namespace {

void Move(HWND control, const ControlBox& box)
{
    MoveWindow(control, box.x, box.y, box.width, box.height, TRUE);
}

} // namespace

LayoutMetrics MeasureDialogLayout(HWND dialog, const PlayerControls& controls)
{
    RECT list = ClientRectOf(dialog, controls.list);
    RECT button = ClientRectOf(dialog, controls.playButton);
    RECT info = ClientRectOf(dialog, controls.infoPane);
    LayoutMetrics metrics;
    metrics.listLeft = list.left;
    metrics.listTop = list.top;
    // Edges at 300 and 400 give 101, one more than the real width; ScaleLayoutMetrics counts on
    // that extra one.
    metrics.buttonWidth = button.right - button.left + 1;
    metrics.buttonHeight = button.bottom - button.top + 1;
    metrics.gapX = button.left - list.right;
    metrics.gapY = info.top - button.bottom;
    return metrics;
}

void LayOutDialog(const PlayerControls& controls, const LayoutMetrics& metrics, const DialogScale& scale,
                  int referenceWidth, int clientWidth, int clientHeight)
{
    // Measured at creation; the window may have moved to a screen of another
    // resolution since.
    const LayoutMetrics scaled = ScaleLayoutMetrics(metrics, scale.CreationDpi, scale.CurrentDpi);
    // Room for the scroll bar is set aside even while none shows: 2-pixel edges and a 17-pixel bar
    // make 21.
    int columnChrome = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    DialogLayout layout =
        ComputeDialogLayout(scaled, ScaledFromCreation(scale, referenceWidth), clientWidth, clientHeight, columnChrome);

    Move(controls.list, layout.list);
    LVCOLUMNA column = {};
    // With only the width in the mask, the column's other attributes stay as they are.
    column.mask = LVCF_WIDTH;
    column.cx = layout.listColumnWidth;
    SendMessageA(controls.list, LVM_SETCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    Move(controls.playButton, layout.playButton);
    Move(controls.infoPane, layout.infoPane);
    Move(controls.descriptionPane, layout.descriptionPane);
}
