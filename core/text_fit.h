// Widening a control whose text does not fit its box. No Windows header here.
#pragma once

struct HorizontalSpan {
    int left;
    int right;  // one past the last pixel
    bool operator==(const HorizontalSpan&) const = default;
};

// The span of a box whose text needs `needed` pixels: box itself when it
// fits; otherwise wider to the right up to room.right, then to the left down
// to room.left, as far as needed.
HorizontalSpan FitBoxToText(HorizontalSpan box, int needed, HorizontalSpan room);
