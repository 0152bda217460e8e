// A stand-in game that runs until told to end. It marks its start with
// "game-started.flag" in its working directory and ends when
// "end-game.flag" appears there.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    HANDLE started = CreateFileA("game-started.flag", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (started != INVALID_HANDLE_VALUE)
        CloseHandle(started);
    while (GetFileAttributesA("end-game.flag") == INVALID_FILE_ATTRIBUTES)
        Sleep(10);
    return 0;
}
