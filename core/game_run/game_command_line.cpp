/*
 * Picks the executable's name, builds the quoted command line that starts it, and words the
 * message for a start that failed.
 */
#include "core/game_run/game_command_line.h"

#include <cstring>

#include "core/platform/text_routines.h"

const char* GameExecutableName(bool firstGeneration, bool editorRequested)
{
    if (editorRequested)
        return firstGeneration ? kFirstGenerationEditor : kSecondGenerationEditor;
    return firstGeneration ? kFirstGenerationGame : kSecondGenerationGame;
}

bool BuildGameCommandLine(char* buffer, std::size_t room, const char* systemDir, const char* executable,
                          const char* base)
{
    // Nothing is put between systemDir and executable, so the path separator must already be in
    // one of them.
    if (JoinStringList(buffer, room, {"\"", systemDir, executable, "\" -game:", base, ".ini", nullptr}) != nullptr)
        return true;
    if (buffer != nullptr && room > 0)
        buffer[0] = '\0';
    return false;
}

std::string LaunchFailureText(const char* commandLine, const char* systemText)
{
    std::string text = commandLine != nullptr ? commandLine : "";
    // Cut before the search below, so a "-game:" beyond the limit gives no line break.
    if (text.size() > kShownCommandLineLength) {
        text.resize(kShownCommandLineLength);
        text += " [...]";
    }
    std::size_t arguments = text.find("-game:");
    // Overwrites the character before "-game:", which puts the arguments on their own line; at
    // position 0 there is none to overwrite.
    if (arguments != std::string::npos && arguments > 0)
        text[arguments - 1] = '\n';
    text += "\n\n";
    if (systemText != nullptr)
        text += systemText;
    return text;
}
