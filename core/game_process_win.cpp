/*
 * Starts the game and, when that fails, reports why. StartGameProcess hands back the error code
 * that ShowLaunchFailure turns into text.
 */
#include "core/game_run_steps.h"

#include <string>

#include "core/game_command_line.h"
#include "core/system_message.h"

bool StartGameProcess(char* commandLine, PROCESS_INFORMATION& game, DWORD& error)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    game = PROCESS_INFORMATION{};
    // No application name is given, so the executable is read from the start of commandLine; a
    // path with blanks needs quotes there.
    if (CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &game))
        return true;
    error = GetLastError();
    return false;
}

void ShowLaunchFailure(HWND dialog, const char* commandLine, DWORD error)
{
    // Stays null when the system has no text for error, which LaunchFailureText accepts.
    char* systemText = nullptr;
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                   nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<char*>(&systemText), 0, nullptr);
    const std::string text = LaunchFailureText(commandLine, systemText);
    MessageBoxA(dialog, text.c_str(), kMessageCaption, MB_ICONERROR | MB_OK);
    if (systemText != nullptr)
        LocalFree(systemText);
}
