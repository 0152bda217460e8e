// The starters' command line: splitting off the program name and reading the
// options "-game:", "-start" and "-terrax". No Windows header here.
#pragma once

#include <cstddef>

#include "core/platform/path_room.h"

// Returns the command-line rest: the text behind the program name (quoted or
// not) and the blanks that follow it. Never null for a non-null line.
const char* SkipProgramName(const char* commandLine);

struct StartOptions {
    // File name of the descriptor whose row is selected first. Empty when a
    // "-game:" name is too long to name any file the starter can open.
    char preselectedDescriptor[kPathRoom];
    bool startRequested;   // "-start" found
    bool editorRequested;  // "-terrax" found (only counts together with -start)
};

// Reads the options from the command-line rest. Options are found by a
// case-sensitive substring search anywhere in the rest.
StartOptions ReadStartOptions(const char* rest);

// The full path of the descriptor named by options, or false when it would not
// fit in kPathRoom (then no such file can exist for the starter).
bool BuildDescriptorPath(char (&path)[kPathRoom], const char* systemDir, const char* fileName);
