// Keys typed into the starter's boxes are the boxes': Escape that ends a box
// does not also close the dialog behind it (its release reached the
// dialog's keyboard hook, which closed it, and the wait for an interrupted
// run's game then showed boxes of a destroyed window, each returning at
// once, unseen, for as long as the game ran).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "resources/resource_ids.h"
#include "support/game_run.h"
#include "support/installation.h"
#include "support/starter_process.h"
#include "support/user_input.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";

// A visible message box of the process whose text holds words, or null.
HWND ShownBoxSaying(DWORD processId, const char* words)
{
    for (HWND box : TopLevelWindows(processId, "#32770")) {
        if (MessageBoxText(box).find(words) != std::string::npos)
            return box;
    }
    return nullptr;
}

HWND WaitForBoxSaying(DWORD processId, const char* words)
{
    HWND box = nullptr;
    WaitUntil([&] { return (box = ShownBoxSaying(processId, words)) != nullptr; }, 20000);
    return box;
}

const char kWaitBox[] = "The game of an interrupted run still runs";
const char kGameWindowBox[] = "still runs and has a window open";

class BoxKeysByInput : public testing::TestWithParam<StarterBuild> {
protected:
    GameInstallation installation{GetParam()};
    PROCESS_INFORMATION game{};

    // An interrupted run whose game still runs and shows its window.
    void SetUp() override
    {
        InstallStandInGame(installation, "End=window\r\n");
        installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n");
        installation.writeFile("System\\Valdun.ini", "[GAME]\r\nspeed=9\r\n[INTERNAL]\r\ngameAbnormalExit=1\r\n");
        ASSERT_TRUE(StartInterruptedRun(installation, game));
        ASSERT_FALSE(WaitForStandInReport(installation).empty());
    }

    void TearDown() override
    {
        TerminateProcess(game.hProcess, 0);
        WaitForSingleObject(game.hProcess, 5000);
        CloseHandle(game.hProcess);
        CloseHandle(game.hThread);
    }
};

TEST_P(BoxKeysByInput, EscapeOnTheWaitBoxLeavesTheDialogAndTheWaitShown)
{
    StarterProcess starter(installation);
    HWND box = WaitForBoxSaying(starter.id(), kWaitBox);
    ASSERT_NE(box, nullptr);
    HWND dialog = starter.waitForDialog();
    ASSERT_NE(dialog, nullptr);

    // Escape stops waiting, and the user is warned of the game's window.
    ASSERT_TRUE(BringToFront(box));
    TapKey(VK_ESCAPE);
    HWND warning = WaitForBoxSaying(starter.id(), kGameWindowBox);
    ASSERT_NE(warning, nullptr);
    // Enter keeps waiting (the default): input after Escape's release, so
    // the release has been handled once the wait box is back.
    ASSERT_TRUE(BringToFront(warning));
    TapKey(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(warning); }, 10000));
    EXPECT_NE(WaitForBoxSaying(starter.id(), kWaitBox), nullptr);
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_TRUE(installation.exists(kJournal));

    // The game ends: the box closes by itself and the run is put back.
    StopStandIn(installation);
    ASSERT_EQ(WaitForSingleObject(game.hProcess, 15000), WAIT_OBJECT_0);
    ASSERT_TRUE(WaitUntil([&] { return !installation.exists(kJournal); }, 20000));
    EXPECT_EQ(SettingsValue(installation.path("System\\Valdun.ini"), "GAME", "speed"), "1");
    ASSERT_TRUE(WaitForUnlockedDialog(starter, 20000));
    EXPECT_TRUE(IsWindow(dialog));
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, BoxKeysByInput, testing::Values(StarterBuild::Player, StarterBuild::Developer),
                         [](const testing::TestParamInfo<StarterBuild>& param) {
                             return param.param == StarterBuild::Player ? "player" : "developer";
                         });

// Enter on a box shown outside a run ends the box; the developer dialog,
// which starts a run on Enter, leaves it alone.
TEST(DeveloperBoxKeysByInput, EnterEndsABoxShownOutsideARun)
{
    GameInstallation installation(StarterBuild::Developer);
    installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n");
    installation.writeFile("System\\plain.ini", "[GAME]\r\nx=1\r\n");
    InstallStandInGame(installation, "End=now\r\n");
    StarterProcess starter(installation, "-start -game:plain.ini");
    HWND box = WaitForBoxSaying(starter.id(), "plain.ini");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(BringToFront(box));
    TapKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 10000));
    ASSERT_NE(starter.waitForDialog(), nullptr);
    EXPECT_EQ(StandInStarts(installation), 0);
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

} // namespace
