#include "core/game_run/game_process.h"

#include <string>

#include "core/game_run/game_command_line.h"
#include "core/platform/system_message.h"

bool StartGameProcess(char* commandLine, PROCESS_INFORMATION& game, DWORD& error)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    game = PROCESS_INFORMATION{};
    if (CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &game))
        return true;
    error = GetLastError();
    return false;
}

void ShowLaunchFailure(HWND dialog, const char* commandLine, DWORD error)
{
    const std::string text = LaunchFailureText(commandLine, SystemMessageText(error).c_str());
    ShowOwnMessage(dialog, text, MB_ICONERROR | MB_OK);
}
