/*
 * Polls a condition until a deadline, which the environment can stretch.
 */
#include "support/wait.h"

#include <cstdlib>

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    timeoutMs = ScaledTimeout(timeoutMs);
    DWORD start = GetTickCount();
    for (;;) {
        if (condition())
            return true;
        // Unsigned subtraction gives the right span even when the tick count wraps.
        if (GetTickCount() - start >= timeoutMs)
            return condition();
        Sleep(15);
    }
}

DWORD ScaledTimeout(DWORD timeoutMs)
{
    static const DWORD scale = [] {
        char text[16] = {};
        DWORD length = GetEnvironmentVariableA("STARTER_TEST_TIME_SCALE", text, sizeof text);
        // Unset or overlong text gives 0, which counts as scale 1.
        DWORD value = length > 0 && length < sizeof text ? strtoul(text, nullptr, 10) : 0;
        return value > 0 && value <= 100 ? value : 1;
    }();
    return timeoutMs * scale;
}
