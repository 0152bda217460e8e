// The wait for the game of an interrupted run: a box names the program the
// starter waits for; it closes by itself when the game ends, and the user can
// end the wait for a game that never shows a window (a start cut short can
// leave one blocked for good). Either way the run's files come back.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";

class RecoveryWaitTest : public testing::Test {
protected:
    GameInstallation installation{StarterBuild::Developer};
    PROCESS_INFORMATION game{};

    // An interrupted run whose game runs without a window: the mod's value
    // is still in Valdun.ini, the journal names the game's process.
    void SetUp() override
    {
        installation.installStandIn("waiting_game", "System\\Valdun2.exe");
        installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n");
        installation.writeFile("System\\Valdun.ini", "[GAME]\r\nspeed=9\r\n[INTERNAL]\r\ngameAbnormalExit=1\r\n");
        ASSERT_TRUE(StartInterruptedRun(installation, game));
    }

    void TearDown() override
    {
        TerminateProcess(game.hProcess, 0);
        WaitForSingleObject(game.hProcess, 5000);
        CloseHandle(game.hProcess);
        CloseHandle(game.hThread);
    }

    // The box that names the game, once the starter shows it.
    HWND waitBox(const StarterProcess& starter)
    {
        HWND box = WaitForMessageBox(starter.id(), 20000);
        if (box != nullptr) {
            const std::string text = MessageBoxText(box);
            EXPECT_NE(text.find(installation.path("System\\Valdun2.exe")), std::string::npos) << text;
            EXPECT_NE(text.find(std::to_string(game.dwProcessId)), std::string::npos) << text;
            EXPECT_EQ(WindowText(GetDlgItem(box, IDOK)), "Stop waiting");
        }
        return box;
    }

    // Everything is back and the dialog works.
    void expectUndone(StarterProcess& starter)
    {
        ASSERT_TRUE(WaitUntil([&] { return !installation.exists(kJournal); }, 20000));
        EXPECT_EQ(SettingsValue(installation.path("System\\Valdun.ini"), "GAME", "speed"), "1");
        ASSERT_NE(starter.waitForDialog(), nullptr);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(starter.control(1001)) != FALSE; }));
        starter.close();
        EXPECT_EQ(starter.waitForExit(), 0u);
    }
};

TEST_F(RecoveryWaitTest, TheUserEndsTheWaitForAGameThatShowsNoWindow)
{
    StarterProcess starter(installation);
    HWND box = waitBox(starter);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(installation.exists(kJournal));
    PressMessageBoxButton(box, IDOK);
    expectUndone(starter);
}

TEST_F(RecoveryWaitTest, TheBoxClosesByItselfWhenTheGameEnds)
{
    StarterProcess starter(installation);
    HWND box = waitBox(starter);
    ASSERT_NE(box, nullptr);
    installation.writeFile("System\\end-game.flag", "");
    ASSERT_EQ(WaitForSingleObject(game.hProcess, 15000), WAIT_OBJECT_0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindow(box) == FALSE; }, 15000));
    expectUndone(starter);
}

} // namespace
