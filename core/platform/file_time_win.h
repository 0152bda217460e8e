// A FILETIME as the one number it holds: 100-nanosecond ticks since 1601.
#pragma once

#include <windows.h>

#include <cstdint>

inline std::uint64_t FileTimeNumber(const FILETIME& time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}
