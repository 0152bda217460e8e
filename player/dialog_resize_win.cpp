/*
 * Lays out the player dialog through g_state, which holds the control handles, the metrics and
 * both resolutions. MeasureDialogLayout fills the metrics once the controls stand in their first
 * placement; LayOutDialog then computes the boxes from a scaled copy and moves the controls. The
 * stored metrics keep their creation values, so each call scales from the same base.
 */
#include "player/dialog_resize.h"

#include <commctrl.h>

#include "core/dpi_change.h"
#include "core/starter_state.h"
#include "player/dialog_layout.h"

namespace {

RECT ClientRectOf(HWND dialog, HWND control)
{
    RECT rect = {};
    GetWindowRect(control, &rect);
    // A null source window means screen coordinates; the count of 2 converts both corners of the
    // rectangle.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void Move(HWND control, const ControlBox& box)
{
    MoveWindow(control, box.x, box.y, box.width, box.height, TRUE);
}

} // namespace

void MeasureDialogLayout(HWND dialog)
{
    RECT list = ClientRectOf(dialog, g_state.ModList);
    RECT button = ClientRectOf(dialog, g_state.PlayButton);
    RECT info = ClientRectOf(dialog, g_state.InfoPane);
    auto& layout = g_state.Layout;
    layout.listLeft = list.left;
    layout.listTop = list.top;
    layout.buttonWidth = button.right - button.left + 1;
    layout.buttonHeight = button.bottom - button.top + 1;
    layout.gapX = button.left - list.right;
    layout.gapY = info.top - button.bottom;
    // Set after the metrics are filled, as LayOutDialog takes it as leave to use them.
    layout.measured = true;
}

void LayOutDialog(int clientWidth, int clientHeight)
{
    const auto& measured = g_state.Layout;
    if (!measured.measured)
        return;
    LayoutMetrics metrics = {measured.listLeft, measured.listTop, measured.buttonWidth,
                             measured.buttonHeight, measured.gapX, measured.gapY};
    // Measured at creation; the window may have moved to a screen of another
    // resolution since.
    metrics = ScaleLayoutMetrics(metrics, g_state.CreationDpi, g_state.CurrentDpi);
    int columnChrome = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    // The scaled minimum width serves as the reference: only what the client has beyond it widens
    // the right-hand column.
    DialogLayout layout =
        ComputeDialogLayout(metrics, ScaledMinTrackSize().x, clientWidth, clientHeight, columnChrome);

    Move(g_state.ModList, layout.list);
    LVCOLUMNA column = {};
    // With this mask alone the column's other properties stay as they are.
    column.mask = LVCF_WIDTH;
    column.cx = layout.listColumnWidth;
    SendMessageA(g_state.ModList, LVM_SETCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    Move(g_state.PlayButton, layout.playButton);
    Move(g_state.InfoPane, layout.infoPane);
    Move(g_state.DescriptionPane, layout.descriptionPane);
}
