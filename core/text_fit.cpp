/*
 * Widens a span within limits, never shrinking it.
 */
#include "core/text_fit.h"

#include <algorithm>

HorizontalSpan FitBoxToText(HorizontalSpan box, int needed, HorizontalSpan room)
{
    if (box.right - box.left >= needed)
        return box;
    HorizontalSpan fitted = box;
    // Box 10 to 50, needed 70, room 0 to 60: right stops at 60, left at 0.
    fitted.right = std::max(box.right, std::min(room.right, box.left + needed));
    fitted.left = std::min(box.left, std::max(room.left, fitted.right - needed));
    return fitted;
}
