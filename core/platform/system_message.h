// Message boxes with the platform's own text for a system error code.
#pragma once

#include <windows.h>

#include <string>

// The caption of the starters' own message boxes.
inline constexpr char kMessageCaption[] = "ValdunStarter";

// The system's text for error in the user's default language; empty when the
// platform has none.
std::string SystemMessageText(DWORD error);

// The same without the line end the platform puts after it.
std::string SystemReason(DWORD error);

// owner while it is still a window, else none: on Windows a box owned by a
// destroyed window fails at once, unseen.
HWND LiveOwner(HWND owner);

// Shows text in a box owned by owner (when it is still a window), captioned
// kMessageCaption, with the buttons and icon of style. Returns the pressed
// button.
int ShowOwnMessage(HWND owner, const std::string& text, UINT style);

// Shows the system's text for error in the user's default language, under
// caption (null: the platform's own); shows nothing when the platform has no
// text for it. Like every box here, it is owned by owner while that is still
// a window.
void ShowSystemMessage(HWND owner, DWORD error, const char* caption, UINT icon);

// Shows file on the first line and, after an empty line, the system's text
// for error, captioned kMessageCaption, with the buttons and icon of style.
// Returns the pressed button.
int ShowFileMessage(HWND owner, const char* file, DWORD error, UINT style);
