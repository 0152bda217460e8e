// Entry point and main routine of both starters.
#pragma once

#include <windows.h>

// Splits the program name off the command line, runs StarterMain and ends the
// process with its result.
[[noreturn]] void StarterEntry();

// Guards the installation, fills the state, creates the dialog and runs the
// message loop until the dialog is gone. Returns 0; ends the process itself
// with 1 when another starter runs from the same directory.
int StarterMain(HINSTANCE instance, const char* rest);
