// Shows a "SmartHeap Library" box that belongs to some other program than the
// game, and ends with the box's result when it is dismissed.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    return MessageBoxA(nullptr, "Not the game's box", "SmartHeap Library", MB_OK | MB_ICONWARNING);
}
