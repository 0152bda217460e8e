// The benchmarks' clock, shared by the driver and the stand-in game.
#pragma once

#include <windows.h>

// The stand-in game ends when the driver sets this event.
inline constexpr char kBenchGameEndEvent[] = "ValdunBenchGameEnd";

// Milliseconds on the system's precise clock, comparable between processes.
inline double NowMs()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return static_cast<double>((static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime) /
           10000.0;
}
