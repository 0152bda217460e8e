// Entry point and main routine of both starters, each run for its front end.
#pragma once

#include <windows.h>

class FrontEnd;

// Splits the program name off the command line, runs StarterMain and ends the
// process with its result. Each front end's WinMain calls it.
[[noreturn]] void StarterEntry(FrontEnd& front);

// Guards the installation, finds the start-up facts, creates the front end's
// dialog and runs the message loop until the dialog is gone. Returns 0; ends
// the process itself with 1 when another starter runs from the same directory.
int StarterMain(HINSTANCE instance, const char* rest, FrontEnd& front);
