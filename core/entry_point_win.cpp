// The process entry point. Built into each executable itself rather than the
// core library, so that the linker always finds WinMain.
#include "core/command_line.h"
#include "core/starter_main.h"

void StarterEntry()
{
    const char* rest = SkipProgramName(GetCommandLineA());
    ExitProcess(static_cast<UINT>(StarterMain(GetModuleHandleA(nullptr), rest)));
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    StarterEntry();
}
