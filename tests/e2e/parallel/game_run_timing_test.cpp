// Measures a run with 1,000 parked archives: from the click to the game's
// start, and from the game's end to the unlocked dialog. Printed, not judged.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

unsigned long long Now()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    return (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// 10,000 units of 100 ns make a millisecond, so a difference of 25,000 gives 2.5. The subtraction
// is unsigned: "to" must not lie before "from", or it wraps to a huge number.
double Milliseconds(unsigned long long from, unsigned long long to)
{
    return static_cast<double>(to - from) / 10000.0;
}

TEST(GameRunTiming, ThousandParkedArchives)
{
    constexpr int kArchives = 1000;
    GameInstallation installation(StarterBuild::Player);
    for (int i = 0; i < kArchives; ++i)
        installation.writeFile("Data\\modarko\\archive" + std::to_string(i) + ".mod", "x");
    installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=archive1.mod  archive2.mod\r\n");
    InstallStandInGame(installation, "");
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    ASSERT_TRUE(SelectModRow(starter, "valdungame"));

    const unsigned long long clicked = Now();
    ClickPlay(starter);
    StandInReport report = WaitForStandInReport(installation);
    ASSERT_FALSE(report.empty());
    const unsigned long long started = std::stoull(report["started"]);
    EXPECT_EQ(report["data"], "archive1.mod;archive2.mod");

    // Opened while the game still runs, because an ended process may no longer be found by its ID;
    // the handle stays valid for the wait.
    HANDLE game = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(std::stoul(report["pid"])));
    ASSERT_NE(game, nullptr);
    StopStandIn(installation);
    ASSERT_EQ(WaitForSingleObject(game, 15000), WAIT_OBJECT_0);
    const unsigned long long ended = Now();
    CloseHandle(game);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(starter.control(1001)) != FALSE; }, 30000));
    const unsigned long long unlocked = Now();

    EXPECT_EQ(ModFilesIn(installation.dataDir()), "");
    std::printf("[ timing ] %d archives: click to game start %.1f ms, game end to unlocked dialog %.1f ms\n",
                kArchives, Milliseconds(clicked, started), Milliseconds(ended, unlocked));
    RecordProperty("click_to_start_ms", std::to_string(Milliseconds(clicked, started)));
    RecordProperty("end_to_unlocked_ms", std::to_string(Milliseconds(ended, unlocked)));
}

} // namespace
