/*
 * Derives the boxes of the player dialog's controls from the client size and the metrics, in
 * integer pixels; both must be in the same resolution, so metrics are scaled first.
 */
#include "player/dialog_layout.h"

#include "core/dialog/screen_scale.h"

DialogLayout ComputeDialogLayout(const LayoutMetrics& m, int referenceWidth, int clientWidth,
                                 int clientHeight, int columnChrome)
{
    const int w = clientWidth;
    const int h = clientHeight;
    // Up to referenceWidth the column keeps the button's width; 200 pixels more add 50.
    const int column = w > referenceWidth ? m.buttonWidth + (w - referenceWidth) / 4 : m.buttonWidth;
    const int columnLeft = w - column - m.listLeft + 1;
    // With h 460 and listTop 10 this is 460 - 20 - 160 + 1 = 281, and the description pane runs
    // from 282 to 450.
    const int split = h - 2 * m.listTop - (16 * h) / 46 + 1;

    DialogLayout layout;
    layout.list = {m.listLeft, m.listTop, columnLeft - m.gapX - m.listLeft + 1, split - m.gapY - m.listTop + 1};
    layout.listColumnWidth = layout.list.width - columnChrome;
    layout.playButton = {columnLeft, m.listTop, column, m.buttonHeight};
    layout.infoPane = {columnLeft, m.listTop + m.buttonHeight + m.gapY, column,
                       split - m.listTop - m.buttonHeight - 2 * m.gapY + 1};
    layout.descriptionPane = {m.listLeft, split + 1, w - 2 * m.listLeft + 1, h - m.listTop - split - 1};
    return layout;
}

LayoutMetrics ScaleLayoutMetrics(const LayoutMetrics& m, int fromDpi, int toDpi)
{
    auto scale = [&](int length) { return ScaleToDpi(length, fromDpi, toDpi); };
    return {scale(m.listLeft), scale(m.listTop), scale(m.buttonWidth - 1) + 1, scale(m.buttonHeight - 1) + 1,
            scale(m.gapX), scale(m.gapY)};
}
