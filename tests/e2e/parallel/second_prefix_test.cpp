// One installation has one starter at a time, whatever Wine prefix (or
// Windows session) each runs in: a starter started from a second prefix
// while a run of the first is going refuses as a second starter does, and
// changes nothing of that run.
#include <gtest/gtest.h>

#include <windows.h>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/second_prefix.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";
const char kLock[] = "System\\ValdunStarter.lock";

class SecondPrefixTest : public testing::TestWithParam<StarterBuild> {};

TEST_P(SecondPrefixTest, AStarterInAnotherPrefixRefusesWhileARunIsGoing)
{
    GameInstallation installation(GetParam());
    ASSERT_TRUE(LayOutSecondGenerationRun(installation, "a.mod"));
    const TreeSnapshot before = TakeSnapshot(installation.root());

    StarterProcess first(installation);
    ASSERT_NE(first.waitForDialog(), nullptr);
    ASSERT_TRUE(SelectModRow(first, "mymod"));
    ClickPlay(first);
    ASSERT_TRUE(WaitUntil([&] { return installation.exists("System\\game-started.flag"); }));
    ASSERT_TRUE(installation.exists(kJournal));
    const TreeSnapshot during = TakeSnapshot(installation.root());

    const SecondPrefixStart second = StartFromSecondPrefix(installation.starterPath());
    ASSERT_TRUE(second.finished);
    EXPECT_EQ(second.box, SystemMessageText(ERROR_SERVICE_ALREADY_RUNNING));
    EXPECT_FALSE(second.dialog);
    EXPECT_EQ(second.exitCode, 1u);
    EXPECT_EQ(CompareSnapshots(during, TakeSnapshot(installation.root())), "");

    // The run ends in the first prefix and puts everything back.
    installation.writeFile("System\\end-game.flag", "");
    ASSERT_TRUE(WaitForUnlockedDialog(first, 30000));
    first.close();
    EXPECT_EQ(first.waitForExit(), 0u);
    TreeSnapshot after = TakeSnapshot(installation.root());
    after.erase("System\\game-started.flag");
    after.erase("System\\end-game.flag");
    // The live dump is the game's; after its normal end it is saved.
    TreeSnapshot expected = before;
    after.erase("ARKOS.DMP");
    expected.erase("ARKOS.DMP");
    EXPECT_EQ(CompareSnapshots(expected, after, {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
    EXPECT_FALSE(installation.exists(kLock));
}

// The lock file of a starter that was killed stays behind; it keeps nobody
// out, and the next starter removes it when it ends.
TEST_P(SecondPrefixTest, TheLockOfAKilledStarterKeepsNobodyOut)
{
    GameInstallation installation(GetParam());
    {
        StarterProcess killed(installation);
        ASSERT_NE(killed.waitForDialog(), nullptr);
        ASSERT_TRUE(installation.exists(kLock));
    }
    ASSERT_TRUE(installation.exists(kLock));

    const SecondPrefixStart other = StartFromSecondPrefix(installation.starterPath());
    ASSERT_TRUE(other.finished);
    EXPECT_TRUE(other.dialog);
    EXPECT_EQ(other.box, "");
    EXPECT_EQ(other.exitCode, 0u);
    EXPECT_FALSE(installation.exists(kLock));
}

// Where no lock file can be made (here its name is taken by a folder, as a
// folder without write rights refuses it), the starter runs as before, under
// the named guard alone.
TEST_P(SecondPrefixTest, WithoutALockFileTheStarterRunsAsBefore)
{
    GameInstallation installation(GetParam());
    InstallStandInGame(installation, "End=now\r\n");
    installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n");
    installation.makeDirectory(kLock);

    StarterProcess starter(installation, "-start");
    EXPECT_EQ(starter.waitForExit(30000), 0u);
    EXPECT_EQ(StandInStarts(installation), 1);
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(GetFileAttributesA(installation.path(kLock).c_str()) & FILE_ATTRIBUTE_DIRECTORY,
              static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
}

INSTANTIATE_TEST_SUITE_P(Builds, SecondPrefixTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
