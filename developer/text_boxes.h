// Check boxes and labels whose texts are longer in some languages than the
// boxes the dialog gives them.
#pragma once

#include <windows.h>

// Widens every check box and label of the dialog whose text does not fit its
// box, as far as needed and as the dialog allows: up to the right margin (the
// list's left margin) or the next control on the same line, then, in the
// column beside the list, leftwards to the launch buttons' left edge. Boxes
// whose texts fit keep their places.
void FitTextBoxes(HWND dialog);
