// Opening a link that the user clicked in an information pane.
#pragma once

#include <windows.h>

#include <richedit.h>

// Opens the clicked web or mail link with the shell, for a left-button press
// on a link shorter than 2048 characters; other schemes are never opened.
// True when the shell reported success.
bool OpenClickedLink(HWND dialog, const ENLINK& link);
