// Where the keyboard focus is after a game run. Any other test's starter may
// take the foreground meanwhile, so these run alone.
#include <gtest/gtest.h>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/my_mod_layout.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

class RunFocusTest : public testing::TestWithParam<StarterBuild> {
protected:
    GameInstallation installation{GetParam()};
    void SetUp() override { LayOutMyMod(installation); }
};

HWND FocusOf(const StarterProcess& starter)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(starter.dialog(), nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

TEST_P(RunFocusTest, ASecondLaunchDuringARunDoesNothingAndTheFocusComesBack)
{
    InstallStandInGame(installation, "");
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    ASSERT_TRUE(SelectModRow(starter, "mymod"));
    HWND focus = FocusOf(starter);
    ASSERT_EQ(focus, starter.control(1001));
    // The play command without a click, which would move the focus to the button.
    PostMessageA(starter.dialog(), WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED), 0);
    ASSERT_FALSE(WaitForStandInReport(installation).empty());

    ClickPlay(starter);  // a disabled button still takes BM_CLICK
    PostMessageA(starter.dialog(), WM_COMMAND, MAKEWPARAM(1002, BN_CLICKED), 0);

    StopStandIn(installation);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_EQ(StandInStarts(installation), 1);
    ExpectInstallationAsBefore(installation);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(starter) == focus; }, 3000));
}

TEST_P(RunFocusTest, DialogMinimizedDuringTheRunIsRestored)
{
    InstallStandInGame(installation, "");
    StarterProcess starter(installation);
    ASSERT_FALSE(PlayMyMod(installation, starter).empty());
    ShowWindow(starter.dialog(), SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(starter.dialog()) != FALSE; }));

    StopStandIn(installation);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(starter.dialog()) == FALSE; }));
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(starter) == starter.control(1002); }, 3000));  // clicked, so it had it
}

INSTANTIATE_TEST_SUITE_P(Builds, RunFocusTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
