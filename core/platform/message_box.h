// The starters' message boxes: every box either program shows is shown here.
#pragma once

#include <windows.h>

#include <string>

// The caption of the starters' own message boxes.
inline constexpr char kMessageCaption[] = "ValdunStarter";

// Shows text in a box owned by owner while that is still a window (on
// Windows a box owned by a destroyed window fails at once, unseen), with the
// buttons and icon of style, under caption (null: the platform's own).
// Returns the pressed button, 0 when no box could be shown.
int ShowOwnMessage(HWND owner, const std::string& text, UINT style, const char* caption = kMessageCaption);
