// The run journal's added cost per game run, with 1,000 parked archives: the
// saves a run makes before its changes (each written, flushed and moved into
// place), and what the journal adds to the undo (its own saves, the look for
// archives left in Data\ and the journal's removal). Prints medians.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/game_run/archives.h"
#include "core/game_run/run_undo.h"
#include "core/journal/run_journal.h"
#include "core/platform/text_routines.h"
#include "core/startup/starter_state.h"

namespace {

constexpr int kParkedArchives = 1000;
constexpr int kModArchives = 10;
constexpr int kRuns = 30;

double Now()
{
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void WriteSmallFile(const std::string& path, const char* text)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text, static_cast<DWORD>(strlen(text)), &written, nullptr);
    CloseHandle(file);
}

std::string ArchiveName(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "a%04d.mod", number);
    return name;
}

// The journal a run of a mod with a swapped descriptor and two overrides
// holds once its game runs.
RunJournal RealisticJournal(const std::string& systemDir)
{
    RunJournal journal;
    journal.mod = "mymod";
    journal.base = "valdungame";
    journal.descriptor = DescriptorStep::BaseMoved;
    journal.baseFile = systemDir + "ValdunGame.ini";
    journal.backupFile = systemDir + "ini1A2B.tmp";
    journal.overrides = {{SettingsFile::Game, "GAME", "speed", "1"}, {SettingsFile::Addon, "SOUND", "volume", "7"}};
    journal.gameStarting = true;
    journal.gameExecutable = "Valdun2.exe";
    journal.gameProcessId = 4242;
    journal.gameStartTime = 133000000000000000ull;
    return journal;
}

} // namespace

int main()
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string root = std::string(temp) + "journal-cost-" + std::to_string(GetCurrentProcessId()) + "\\";
    const std::string systemDir = root + "System\\";
    CreateDirectoryA(root.c_str(), nullptr);
    CreateDirectoryA(systemDir.c_str(), nullptr);
    CreateDirectoryA((root + "Data").c_str(), nullptr);
    CreateDirectoryA((root + "Data\\modarko").c_str(), nullptr);
    for (int i = 0; i < kParkedArchives; ++i)
        WriteSmallFile(root + "Data\\modarko\\" + ArchiveName(i), "archive");
    WriteSmallFile(systemDir + "ValdunGame.ini", "[FILES]\r\nARKO=\r\n");
    WriteSmallFile(systemDir + "Valdun.ini", "[GAME]\r\nspeed=1\r\n");
    WriteSmallFile(systemDir + "Corvel.ini", "[SOUND]\r\nvolume=7\r\n");
    CopyText(g_state.Facts.SystemDir, systemDir.c_str());
    CopyText(g_state.Facts.GameRoot, root.c_str());
    g_state.Facts.FirstGeneration = true;

    // Each name with its terminating zero; the string's own ends the list.
    ModRecord mod{};
    for (int i = 0; i < kModArchives; ++i) {
        mod.archives += ArchiveName(i * (kParkedArchives / kModArchives));
        mod.archives += '\0';
    }

    // Saves in a run: the start, three descriptor steps, the overrides, the
    // game starting and started.
    constexpr int kSavesPerRun = 7;
    const RunJournal full = RealisticJournal(systemDir);
    std::vector<double> saves, undoWithJournal, parkingAlone, activation;
    for (int run = 0; run < kRuns; ++run) {
        double start = Now();
        ActivateArchives(root.c_str(), &mod);
        activation.push_back(Now() - start);

        unsigned long error = 0;
        start = Now();
        for (int i = 0; i < kSavesPerRun; ++i)
            SaveRunJournal(systemDir.c_str(), full, error);
        saves.push_back(Now() - start);

        // The undo from the journal: every step finds its file already back
        // (settings at their old values, the base descriptor in place), so
        // what is left is the journal's own work - a save after each step,
        // the look for archives left and the removal - beside the parking
        // that every run does anyway.
        RunJournal journal = full;
        start = Now();
        FinishUndo(nullptr, journal, g_state.Facts);
        undoWithJournal.push_back(Now() - start);

        ActivateArchives(root.c_str(), &mod);
        start = Now();
        ActivateArchives(root.c_str(), nullptr);
        parkingAlone.push_back(Now() - start);
    }

    std::printf("journal cost per run, %d parked archives, %d active, median of %d runs\n", kParkedArchives,
                kModArchives, kRuns);
    std::printf("  activation (parking check and %d moves in):  %8.2f ms\n", kModArchives, Median(activation));
    std::printf("  %d journal saves before the changes:          %8.2f ms (%.2f ms a save)\n", kSavesPerRun,
                Median(saves), Median(saves) / kSavesPerRun);
    std::printf("  undo from the journal (parking included):     %8.2f ms\n", Median(undoWithJournal));
    std::printf("  parking alone, as without a journal:          %8.2f ms\n", Median(parkingAlone));
    std::printf("  added by the journal per run:                 %8.2f ms\n",
                Median(saves) + Median(undoWithJournal) - Median(parkingAlone));

    for (int i = 0; i < kParkedArchives; ++i)
        DeleteFileA((root + "Data\\modarko\\" + ArchiveName(i)).c_str());
    RemoveDirectoryA((root + "Data\\modarko").c_str());
    RemoveDirectoryA((root + "Data").c_str());
    for (const char* name : {"ValdunGame.ini", "Valdun.ini", "Corvel.ini"})
        DeleteFileA((systemDir + name).c_str());
    RemoveDirectoryA(systemDir.c_str());
    RemoveDirectoryA(root.c_str());
    return 0;
}
