#include "core/startup/second_starter.h"

#include <windows.h>

#include "core/platform/message_box.h"

void RefuseSecondStarter()
{
    if (FindWindowA("#32770", kMessageCaption) == nullptr)
        ShowSystemMessage(nullptr, ERROR_SERVICE_ALREADY_RUNNING, kMessageCaption, MB_ICONINFORMATION);
    ExitProcess(1);
}
