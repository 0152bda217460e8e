// A game that cannot be started: one message box with the command line and
// the system's text, then every change of the run undone.
#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/my_mod_layout.h"
#include "support/starter_process.h"

namespace {

class GameStartFailureTest : public testing::TestWithParam<StarterBuild> {};

TEST_P(GameStartFailureTest, ShowsTheCommandLineAndTheSystemTextThenUndoesEverything)
{
    GameInstallation installation(GetParam());
    LayOutMyMod(installation);  // neither Valdun2.exe nor ValdunMod.exe is there
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    ASSERT_TRUE(SelectModRow(starter, "mymod"));
    ClickPlay(starter);

    HWND box = WaitForMessageBox(starter.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), "ValdunStarter");
    // The developer starter opens with message level 2, which adds its switch.
    const std::string level = GetParam() == StarterBuild::Developer ? " -zlog:5,s" : "";
    EXPECT_EQ(MessageBoxText(box), std::string("\"") + installation.systemDir() + "ValdunMod.exe\"\n-game:valdungame.ini" + level + "\n\n" +
                                       SystemMessageText(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(IsWindowEnabled(starter.control(1002)));
    DismissMessageBox(box);

    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    ExpectInstallationAsBefore(installation);
    EXPECT_TRUE(starter.running());
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, GameStartFailureTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
