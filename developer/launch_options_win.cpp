#include "developer/launch_options.h"

void AppendDeveloperOptions(HWND, char*, std::size_t)
{
}
