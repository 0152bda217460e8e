// The platform's own text for a system error code, and boxes that show it
// (shown as every box is: message_box.h).
#pragma once

#include <windows.h>

#include <string>

#include "core/platform/message_box.h"

// The system's text for error in the user's default language; empty when the
// platform has none.
std::string SystemMessageText(DWORD error);

// The same without the line end the platform puts after it.
std::string SystemReason(DWORD error);

// Shows the system's text for error in the user's default language, under
// caption (null: the platform's own); shows nothing when the platform has no
// text for it.
void ShowSystemMessage(HWND owner, DWORD error, const char* caption, UINT icon);

// Shows file on the first line and, after an empty line, the system's text
// for error, captioned kMessageCaption, with the buttons and icon of style.
// Returns the pressed button.
int ShowFileMessage(HWND owner, const char* file, DWORD error, UINT style);
