// The live dump cannot be kept after the game: the disk filled while the
// game ran (on a real small disk; keeping it needs its size in free space),
// or another program holds it. The saved dump is a cache that the game
// rebuilds, so the game is told to rebuild it, every other step is taken,
// and nothing waits for the dump or blames another program.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";
constexpr ULONGLONG kSmallDiskBytes = 64ull << 20;  // anything larger is no small disk
constexpr std::size_t kDumpBytes = 2u << 20;
constexpr ULONGLONG kRoomLeft = 512u << 10;  // for settings and journal, not for the dump

// The small disk that the test session mounts (tests/support/small-disk-start).
std::string SmallDisk()
{
    return HostPathToWindows(STARTER_SMALL_DISK_DIR) + "\\";
}

bool IsSmallDisk(const std::string& folder)
{
    ULARGE_INTEGER free, total;
    return GetDiskFreeSpaceExA(folder.c_str(), &free, &total, nullptr) && total.QuadPart < kSmallDiskBytes;
}

// Fills the disk of folder up to room bytes with one file.
bool FillDisk(const std::string& filler, ULONGLONG room)
{
    ULARGE_INTEGER free;
    const std::string folder = filler.substr(0, filler.rfind('\\') + 1);
    if (!GetDiskFreeSpaceExA(folder.c_str(), &free, nullptr, nullptr) || free.QuadPart <= room)
        return false;
    HANDLE file = CreateFileA(filler.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const std::string block(64 << 10, 'f');
    ULONGLONG left = free.QuadPart - room;
    DWORD written = 1;
    while (left > 0 && written > 0) {
        const DWORD size = static_cast<DWORD>(left < block.size() ? left : block.size());
        if (!WriteFile(file, block.data(), size, &written, nullptr))
            break;
        left -= written;
    }
    CloseHandle(file);
    return true;
}

// Ends the game, and expects the run undone but for the dump, which the
// game is told to rebuild, and a later start with nothing to tell. The dump
// that another program holds, if any, is let go once the starter ended.
void ExpectDumpRebuilt(const GameInstallation& installation, StarterProcess& starter, const std::string& dump,
                       HANDLE held = nullptr)
{
    installation.writeFile("System\\end-game.flag", "");
    const DWORD exit = starter.waitForExit(20000);
    if (exit == STILL_ACTIVE) {
        HWND box = WaitForMessageBox(starter.id(), 0);
        ADD_FAILURE() << "a box after the run: " << (box != nullptr ? MessageBoxText(box) : "none");
    }
    if (held != nullptr)
        CloseHandle(held);
    EXPECT_EQ(exit, 0u);
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(SettingsValue(installation.path("System\\Valdun.ini"), "GAME", "speed"), "1");
    EXPECT_EQ(SettingsValue(installation.path("System\\Corvel.ini"), "SOUND", "volume"), "7");
    EXPECT_EQ(installation.readFile("System\\ValdunGame.ini"), "[FILES]\r\nARKO=\r\n[GAME]\r\nworld=valdun\r\n");
    EXPECT_EQ(ModFilesIn(installation.dataDir()), "");
    EXPECT_EQ(SettingsValue(installation.path("System\\Valdun.ini"), "INTERNAL", "gameAbnormalExit"), "1");
    EXPECT_FALSE(installation.exists("arkos_valdungame.dmp"));
    EXPECT_EQ(installation.readFile("ARKOS.DMP"), dump);
    EXPECT_EQ(TemporaryDescriptorBackups(installation.systemDir()), 0);
    for (const char* folder : {"", "System\\"}) {
        WIN32_FIND_DATAA entry;
        HANDLE drafts = FindFirstFileA(installation.path(std::string(folder) + "vsd*.tmp").c_str(), &entry);
        EXPECT_EQ(drafts, INVALID_HANDLE_VALUE) << "a draft left: " << folder << entry.cFileName;
        if (drafts != INVALID_HANDLE_VALUE)
            FindClose(drafts);
    }

    EXPECT_TRUE(StartsQuietly(installation));
}

TEST(DumpNotKeptTest, OnAFullDisk)
{
    if (!IsSmallDisk(SmallDisk()))
        GTEST_SKIP() << "no small disk at " << SmallDisk() << " (mounting a tmpfs needs root)";
    GameInstallation installation(StarterBuild::Developer, SmallDisk());
    ASSERT_TRUE(LayOutSecondGenerationRun(installation, "mine.mod"));
    const std::string dump(kDumpBytes, 'd');
    installation.writeFile("arkos_valdungame.dmp", dump);
    installation.writeFile("ARKOS.DMP", dump);
    const std::string filler = installation.path("filler.bin");

    StarterProcess starter(installation, "-start -game:mymod");
    ASSERT_TRUE(WaitUntil([&] { return installation.exists("System\\game-started.flag"); }, 15000));
    ASSERT_TRUE(FillDisk(filler, kRoomLeft));
    // The disk stays full for the next start too.
    ExpectDumpRebuilt(installation, starter, dump);
    DeleteFileA(filler.c_str());
}

// Longer than any retry: a held dump does not hold the undo up.
TEST(DumpNotKeptTest, WhileAnotherProgramHoldsIt)
{
    GameInstallation installation(StarterBuild::Developer);
    ASSERT_TRUE(LayOutSecondGenerationRun(installation, "mine.mod"));
    StarterProcess starter(installation, "-start -game:mymod");
    ASSERT_TRUE(WaitUntil([&] { return installation.exists("System\\game-started.flag"); }, 15000));
    HANDLE held = CreateFileA(installation.path("ARKOS.DMP").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ExpectDumpRebuilt(installation, starter, "the saved dump", held);
}

// Let go within the retry time, as a virus scanner does, the dump is kept.
TEST(DumpNotKeptTest, UnlessItIsLetGoInTime)
{
    GameInstallation installation(StarterBuild::Developer);
    ASSERT_TRUE(LayOutSecondGenerationRun(installation, "mine.mod"));
    const TreeSnapshot before = TakeSnapshot(installation.root());
    StarterProcess starter(installation, "-start -game:mymod");
    ASSERT_TRUE(WaitUntil([&] { return installation.exists("System\\game-started.flag"); }, 15000));
    HANDLE held = CreateFileA(installation.path("ARKOS.DMP").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    installation.writeFile("System\\end-game.flag", "");
    Sleep(1000);  // the hold's length is the input here, not a wait for a state
    CloseHandle(held);
    EXPECT_EQ(starter.waitForExit(20000), 0u) << "a box after the run";
    TreeSnapshot after = TakeSnapshot(installation.root());
    after.erase("System\\game-started.flag");
    after.erase("System\\end-game.flag");
    EXPECT_EQ(CompareSnapshots(before, after, {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
}

} // namespace
