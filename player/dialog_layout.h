// Where the player dialog's controls go for a client size. No Windows header
// here.
#pragma once

// Measured once from the template's first placement, in client pixels.
struct LayoutMetrics {
    int listLeft;      // L, also the right margin
    int listTop;       // T, also the bottom margin
    int buttonWidth;   // BW: the play button's right minus left edge, plus 1
    int buttonHeight;  // BH: its bottom minus top edge, plus 1
    int gapX;          // GX: button's left edge minus the list's right edge
    int gapY;          // GY: info pane's top edge minus the button's bottom edge
};

struct ControlBox {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const ControlBox&) const = default;
};

struct DialogLayout {
    ControlBox list;
    int listColumnWidth;
    ControlBox playButton;
    ControlBox infoPane;
    ControlBox descriptionPane;
};

// The layout for client width and height. referenceWidth is W0, the dialog's
// outer width at creation: the right-hand column grows by a quarter of what
// the client gains beyond it, the description pane takes about 16/46 of the
// height. columnChrome is what the list's borders and scroll bar take from its
// one column.
DialogLayout ComputeDialogLayout(const LayoutMetrics& metrics, int referenceWidth, int clientWidth,
                                 int clientHeight, int columnChrome);

// The metrics measured at fromDpi, at toDpi: the gaps and margins scaled, and
// the button's width and height (BW and BH count one more) scaled as sizes.
LayoutMetrics ScaleLayoutMetrics(const LayoutMetrics& metrics, int fromDpi, int toDpi);
