// A journal that cannot be written stops the run before its first change, and
// one that cannot be read stops every run until it can; either way the user
// is told once, in the platform's words, which file it is.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";

class JournalFailureTest : public testing::Test {
protected:
    GameInstallation installation{StarterBuild::Player};

    void SetUp() override
    {
        InstallStandInGame(installation, "End=now\r\n");
        installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n");
        installation.writeFile("System\\mymod.ini", "[FILES]\r\nARKO=a.mod\r\n[MOD]\r\nBase=ValdunGame\r\n"
                                                    "[OVERRIDES]\r\nGAME.speed=9\r\n");
        installation.writeFile("System\\Valdun.ini", "[GAME]\r\nspeed=1\r\n");
        installation.writeFile("Data\\modarko\\a.mod", "a");
    }

    std::string JournalMessage(DWORD error) const
    {
        return installation.path(kJournal) + "\n\n" + SystemMessageText(error);
    }
};

// Where the journal cannot be written (here its draft's name is taken by a
// folder, as a protected folder refuses it), the game is not started unmodded.
TEST_F(JournalFailureTest, AJournalThatCannotBeWrittenStopsTheRunBeforeAnyChange)
{
    installation.makeDirectory("System\\ValdunStarter.run.new");
    const TreeSnapshot before = TakeSnapshot(installation.root());
    HANDLE probe = CreateFileA(installation.path("System\\ValdunStarter.run.new").c_str(), GENERIC_WRITE, 0, nullptr,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    ASSERT_EQ(probe, INVALID_HANDLE_VALUE);
    const DWORD refused = GetLastError();

    StarterProcess starter(installation, "-start -game:mymod");
    HWND box = WaitForMessageBox(starter.id(), 20000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), JournalMessage(refused));
    DismissMessageBox(box);
    EXPECT_EQ(starter.waitForExit(), 0u);
    EXPECT_EQ(StandInStarts(installation), 0);
    EXPECT_EQ(CompareSnapshots(before, TakeSnapshot(installation.root())), "");
}

TEST_F(JournalFailureTest, AJournalThatCannotBeReadIsKeptAndRefusesRuns)
{
    const std::string damaged = "ValdunStarter run journal 1\nrun \"6d796d6f64\n";
    installation.writeFile(kJournal, damaged);
    const TreeSnapshot before = TakeSnapshot(installation.root());

    StarterProcess starter(installation, "-start -game:mymod");
    HWND box = WaitForMessageBox(starter.id(), 20000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), JournalMessage(ERROR_FILE_CORRUPT));
    DismissMessageBox(box);
    // No auto-start: the list shows, and a run asked for is refused again.
    ASSERT_NE(starter.waitForDialog(), nullptr);
    ASSERT_TRUE(SelectModRow(starter, "mymod"));
    ClickPlay(starter);
    box = WaitForMessageBox(starter.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), JournalMessage(ERROR_FILE_CORRUPT));
    DismissMessageBox(box);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);

    EXPECT_EQ(StandInStarts(installation), 0);
    EXPECT_EQ(installation.readFile(kJournal), damaged);
    EXPECT_EQ(CompareSnapshots(before, TakeSnapshot(installation.root())), "");
}

} // namespace
