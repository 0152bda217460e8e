// Stands in for the game in the benchmarks: notes when it started, waits for
// the driver's word (a named event) and notes when it ends. Its notes go to
// "bench_game.txt" in the current folder, the starter's System folder.
#include <windows.h>

#include <cstdio>

#include "bench/bench_clock.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const double started = NowMs();
    HANDLE end = OpenEventA(SYNCHRONIZE, FALSE, kBenchGameEndEvent);
    if (FILE* notes = std::fopen("bench_game.txt", "w")) {
        std::fprintf(notes, "started %.3f\n", started);
        std::fclose(notes);
    }
    if (end != nullptr)
        WaitForSingleObject(end, INFINITE);
    const double ended = NowMs();
    if (FILE* notes = std::fopen("bench_game.txt", "a")) {
        std::fprintf(notes, "ended %.3f\n", ended);
        std::fclose(notes);
    }
    return 0;
}
