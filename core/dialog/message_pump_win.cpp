/*
 * Empties the queue without waiting; a message that IsDialogMessageA has handled must not be
 * dispatched again.
 */
#include "core/dialog/message_pump.h"

void HandleDialogMessages(HWND dialog)
{
    MSG message;
    while (PeekMessageA(&message, dialog, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageA(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}
