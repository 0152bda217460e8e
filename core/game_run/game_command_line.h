// The game's command line and the message shown when it cannot be started.
// No Windows header here.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/platform/installation_files.h"
#include "core/platform/path_room.h"

// Room for the player build's command line: the quoted longest SystemDir and
// executable name, one space, "-game:", the longest base and ".ini".
constexpr std::size_t kLongestExecutableName =
    std::max({sizeof kFirstGenerationGame, sizeof kSecondGenerationGame, sizeof kFirstGenerationEditor,
              sizeof kSecondGenerationEditor}) - 1;
constexpr std::size_t kPlayerCommandLineRoom =
    1 + (kPathRoom - 1) + kLongestExecutableName + 2 + 6 + (kPathRoom - 1) + 4 + 1;

// Room for any starter's command line: the player's and the developer's
// additions, which are cut to what fits.
constexpr std::size_t kCommandLineRoom = 4360;

// The executable a run starts, by generation and (developer build) editor.
const char* GameExecutableName(bool firstGeneration, bool editorRequested);

// Writes '"' systemDir executable '" -game:' base ".ini" into buffer. False
// (and buffer left empty) when it does not fit in room.
bool BuildGameCommandLine(char* buffer, std::size_t room, const char* systemDir, const char* executable,
                          const char* base);

constexpr std::size_t kShownCommandLineLength = 1024;

// The text of the failed-start message: the command line (cut to 1024
// characters and marked " [...]" when longer), an empty line, the system's
// text. The blank in front of the first "-game:" becomes a line feed, so the
// executable stands on the first line and its arguments on the second.
std::string LaunchFailureText(const char* commandLine, const char* systemText);
