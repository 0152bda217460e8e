// The developer build's additions to the game's command line: engine
// switches, the message level (with the message viewer) and free parameters.
#pragma once

#include <windows.h>

#include <cstddef>

// Appends the additions that the dialog's controls ask for to commandLine,
// which holds room bytes, and starts the message viewer when needed.
void AppendDeveloperOptions(HWND dialog, char* commandLine, std::size_t room);
