/*
 * Sorts error codes into held and not held, and repeats a step by the tick clock until it
 * succeeds, fails for another reason or runs out of time.
 */
#include "core/platform/held_file.h"

#include <windows.h>

bool IsHeldFileError(unsigned long error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool MayBeHeldFileError(unsigned long error)
{
    return IsHeldFileError(error) || error == ERROR_ACCESS_DENIED;
}

HeldFileRetry::HeldFileRetry(const HeldFileWait& wait) : wait_(wait), start_(GetTickCount()) {}

bool HeldFileRetry::TimeLeft() const
{
    // Unsigned subtraction stays right when the tick count wraps to zero. With totalMs 0 this is
    // false at once, so kNoHeldWait gives one try.
    return GetTickCount() - start_ < wait_.totalMs;
}

unsigned long HeldFileRetry::PauseMs() const
{
    return wait_.pauseMs;
}

void HeldFileRetry::Restart()
{
    start_ = GetTickCount();
}

bool TryWhileHeld(const std::function<bool()>& step, const HeldFileWait& wait, HeldErrors held, unsigned long& error)
{
    const HeldFileRetry retry(wait);
    for (;;) {
        if (step())
            return true;
        // A failing step must leave its reason as the last error.
        error = GetLastError();
        const bool mayPass = held == HeldErrors::ViolationsOrDenied ? MayBeHeldFileError(error) : IsHeldFileError(error);
        if (!mayPass || !retry.TimeLeft())
            return false;
        Sleep(retry.PauseMs());
    }
}
