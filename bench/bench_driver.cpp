// The benchmarks' driver: starts a program under test in a prepared folder,
// drives it as a user would and prints what it measured, one "key value" per
// line. scripts/bench prepares the folders, repeats the runs and sums up.
//
//   bench_driver startup EXE SYSTEMDIR ROWS    until the list holds ROWS rows
//   bench_driver baseline EXE SYSTEMDIR        until EXE has ended
//   bench_driver dialog EXE SYSTEMDIR          until EXE shows a dialog
//   bench_driver run EXE SYSTEMDIR MODE        one game run (MODE: timing,
//                                              quiet, probes)
//   bench_driver bare SYSTEMDIR                the same moves as a bare loop
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_clock.h"

namespace {

constexpr int kListId = 1001;
constexpr int kPlayId = 1002;
constexpr int kProbes = 50;
constexpr DWORD kQuietGameMs = 10000;

struct Started {
    PROCESS_INFORMATION process = {};
    double at = 0;  // just before CreateProcess
};

bool Start(const std::string& exe, const std::string& arguments, const std::string& folder, Started& started)
{
    std::string line = "\"" + exe + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    started.at = NowMs();
    return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                          &started.process) != FALSE;
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindVisibleDialog(HWND window, LPARAM context)
{
    auto* search = reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[16];
    if (owner == search->processId && IsWindowVisible(window) &&
        GetClassNameA(window, className, sizeof className) > 0 && std::strcmp(className, "#32770") == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND VisibleDialogOf(DWORD processId)
{
    WindowSearch search = {processId, nullptr};
    EnumWindows(FindVisibleDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls until ready() or the process ends; the time it first held.
template <typename Ready> double WaitFor(HANDLE process, Ready ready, DWORD timeoutMs = 600000)
{
    const double until = NowMs() + timeoutMs;
    for (;;) {
        if (ready())
            return NowMs();
        if (WaitForSingleObject(process, 1) == WAIT_OBJECT_0 || NowMs() > until)
            return -1;
    }
}

// The Linux process whose command line holds needle (without regard to case):
// Wine's processes show their Windows command line there.
std::string UnixProcessFolder(const std::string& needle)
{
    std::string lowerNeedle = needle;
    CharLowerA(lowerNeedle.data());
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA("Z:\\proc\\*", &entry);
    if (search == INVALID_HANDLE_VALUE)
        return "";
    std::string found;
    do {
        if (entry.cFileName[0] < '0' || entry.cFileName[0] > '9')
            continue;
        std::string folder = std::string("Z:\\proc\\") + entry.cFileName;
        HANDLE file = CreateFileA((folder + "\\cmdline").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        char text[1024] = {};
        DWORD read = 0;
        ReadFile(file, text, sizeof text - 1, &read, nullptr);
        CloseHandle(file);
        std::replace(text, text + read, '\0', ' ');
        CharLowerA(text);
        if (std::strstr(text, lowerNeedle.c_str()) != nullptr && std::strstr(text, "bench_driver") == nullptr) {
            found = folder;
            break;
        }
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return found;
}

std::string ReadWhole(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "";
    std::string text;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
        text.append(chunk, read);
    CloseHandle(file);
    return text;
}

// Peak resident memory (VmHWM) of a Linux process, in kB.
long PeakKilobytes(const std::string& procFolder)
{
    std::string status = ReadWhole(procFolder + "\\status");
    std::size_t at = status.find("VmHWM:");
    return at == std::string::npos ? -1 : std::strtol(status.c_str() + at + 6, nullptr, 10);
}

// Processor time of all threads of a Linux process, in ms (from the
// scheduler's nanoseconds, finer than the tick counts of "stat").
double ProcessorMs(const std::string& procFolder)
{
    double total = 0;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((procFolder + "\\task\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return -1;
    do {
        if (entry.cFileName[0] >= '0' && entry.cFileName[0] <= '9')
            total += std::strtod(ReadWhole(procFolder + "\\task\\" + entry.cFileName + "\\schedstat").c_str(),
                                 nullptr) / 1e6;
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return total;
}

int RowCount(HWND dialog)
{
    return static_cast<int>(SendMessageA(GetDlgItem(dialog, kListId), LVM_GETITEMCOUNT, 0, 0));
}

void CloseAndWait(Started& started, HWND dialog)
{
    if (dialog != nullptr)
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(started.process.hProcess, 20000) != WAIT_OBJECT_0)
        TerminateProcess(started.process.hProcess, 1);
    CloseHandle(started.process.hProcess);
    CloseHandle(started.process.hThread);
}

int Startup(const std::string& exe, const std::string& folder, int rows)
{
    Started started;
    if (!Start(exe, "", folder, started))
        return 1;
    HWND dialog = nullptr;
    double ready = WaitFor(started.process.hProcess, [&] {
        dialog = VisibleDialogOf(started.process.dwProcessId);
        return dialog != nullptr && RowCount(dialog) == rows;
    });
    std::string proc = UnixProcessFolder(exe);
    std::printf("startup_ms %.1f\npeak_kb %ld\n", ready < 0 ? -1 : ready - started.at, PeakKilobytes(proc));
    CloseAndWait(started, dialog);
    return ready < 0 ? 1 : 0;
}

int Baseline(const std::string& exe, const std::string& folder)
{
    Started started;
    if (!Start(exe, "", folder, started))
        return 1;
    WaitForSingleObject(started.process.hProcess, INFINITE);
    std::printf("startup_ms %.1f\n", NowMs() - started.at);
    CloseAndWait(started, nullptr);
    return 0;
}

int Dialog(const std::string& exe, const std::string& folder)
{
    Started started;
    if (!Start(exe, "", folder, started))
        return 1;
    HWND dialog = nullptr;
    double ready = WaitFor(started.process.hProcess, [&] {
        dialog = VisibleDialogOf(started.process.dwProcessId);
        return dialog != nullptr;
    });
    std::printf("startup_ms %.1f\n", ready < 0 ? -1 : ready - started.at);
    CloseAndWait(started, dialog);
    return ready < 0 ? 1 : 0;
}

// A note of the stand-in game ("started" or "ended"), or a negative time.
double GameNote(const std::string& folder, const char* key)
{
    std::string notes = ReadWhole(folder + "\\bench_game.txt");
    std::size_t at = notes.find(key);
    return at == std::string::npos ? -1 : std::strtod(notes.c_str() + at + std::strlen(key), nullptr);
}

double WaitForNote(const std::string& folder, const char* key)
{
    const double until = NowMs() + 600000;
    double at = -1;
    while ((at = GameNote(folder, key)) < 0 && NowMs() < until)
        Sleep(1);
    return at;
}

// Round trips of a message to the dialog at random moments, in ms.
std::vector<double> Probe(HWND dialog, std::mt19937& random)
{
    std::uniform_int_distribution<int> pause(20, 180);
    std::vector<double> trips;
    for (int i = 0; i < kProbes; ++i) {
        Sleep(pause(random));
        double before = NowMs();
        DWORD_PTR result = 0;
        SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
        trips.push_back(NowMs() - before);
    }
    return trips;
}

void PrintTrips(const char* name, std::vector<double> trips)
{
    std::sort(trips.begin(), trips.end());
    std::printf("%s_median_ms %.2f\n%s_p95_ms %.2f\n", name, trips[trips.size() / 2], name,
                trips[(trips.size() * 95) / 100 - 1]);
}

// One game run of the mod "benchmod" (preselected), started with the play
// button. timing: Play to the game's start and the game's end to the unlocked
// dialog; quiet: the starter's processor time over a 10 s game; probes:
// message round trips without and during a game.
int Run(const std::string& exe, const std::string& folder, const std::string& mode)
{
    HANDLE end = CreateEventA(nullptr, TRUE, FALSE, kBenchGameEndEvent);
    DeleteFileA((folder + "\\bench_game.txt").c_str());
    Started started;
    if (end == nullptr || !Start(exe, "-game:benchmod", folder, started))
        return 1;
    HWND dialog = nullptr;
    WaitFor(started.process.hProcess, [&] {
        dialog = VisibleDialogOf(started.process.dwProcessId);
        return dialog != nullptr && RowCount(dialog) == 1;
    });
    if (dialog == nullptr)
        return 1;
    std::mt19937 random(GetCurrentProcessId());
    if (mode == "probes")
        PrintTrips("idle", Probe(dialog, random));

    HWND list = GetDlgItem(dialog, kListId);
    const double clicked = NowMs();
    PostMessageA(GetDlgItem(dialog, kPlayId), BM_CLICK, 0, 0);
    const double gameStarted = WaitForNote(folder, "started");
    std::string proc = UnixProcessFolder(exe);
    if (mode == "quiet") {
        Sleep(200);  // the start's own work is done
        double before = ProcessorMs(proc);
        Sleep(kQuietGameMs);
        std::printf("wait_cpu_ms %.2f\n", ProcessorMs(proc) - before);
    } else if (mode == "probes") {
        PrintTrips("running", Probe(dialog, random));
    }
    SetEvent(end);
    const double gameEnded = WaitForNote(folder, "ended");
    const double unlocked = WaitFor(started.process.hProcess, [&] { return IsWindowEnabled(list) != FALSE; });
    if (mode == "timing")
        std::printf("play_to_start_ms %.1f\nend_to_unlock_ms %.1f\n", gameStarted - clicked, unlocked - gameEnded);
    CloseAndWait(started, dialog);
    CloseHandle(end);
    return gameStarted < 0 || unlocked < 0 ? 1 : 0;
}

// Moves what matches pattern in from to to; with firstOnly the first match.
void BareMoves(const std::string& from, const char* pattern, const std::string& to, bool firstOnly)
{
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((from + pattern).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        MoveFileA((from + entry.cFileName).c_str(), (to + entry.cFileName).c_str());
    } while (!firstOnly && FindNextFileA(search, &entry));
    FindClose(search);
}

// The same game run as a bare loop: park every archive, bring back the mod's
// 20, start the game; after its end park again.
int Bare(const std::string& folder)
{
    const std::string data = folder + "\\..\\Data\\";
    const std::string park = data + "modarko\\";
    HANDLE end = CreateEventA(nullptr, TRUE, FALSE, kBenchGameEndEvent);
    DeleteFileA((folder + "\\bench_game.txt").c_str());
    const double clicked = NowMs();
    BareMoves(data, "*.mod", park, false);
    for (int i = 0; i < 20; ++i) {
        char name[32];
        wsprintfA(name, "m%02d.mod", i);
        BareMoves(park, name, data, true);
    }
    Started game;
    if (end == nullptr || !Start(folder + "\\Valdun2.exe", "-game:benchmod.ini", folder, game))
        return 1;
    const double gameStarted = WaitForNote(folder, "started");
    SetEvent(end);
    const double gameEnded = WaitForNote(folder, "ended");
    WaitForSingleObject(game.process.hProcess, INFINITE);
    BareMoves(data, "*.mod", park, false);
    const double parked = NowMs();
    std::printf("play_to_start_ms %.1f\nend_to_unlock_ms %.1f\n", gameStarted - clicked, parked - gameEnded);
    CloseAndWait(game, nullptr);
    CloseHandle(end);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "startup" && argc == 5)
        return Startup(argv[2], argv[3], std::atoi(argv[4]));
    if (command == "baseline" && argc == 4)
        return Baseline(argv[2], argv[3]);
    if (command == "dialog" && argc == 4)
        return Dialog(argv[2], argv[3]);
    if (command == "run" && argc == 5)
        return Run(argv[2], argv[3], argv[4]);
    if (command == "bare" && argc == 3)
        return Bare(argv[2]);
    std::fprintf(stderr, "usage: see the head of bench_driver.cpp\n");
    return 2;
}
