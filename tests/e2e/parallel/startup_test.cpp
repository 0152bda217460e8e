// Start-up as a user meets it: the dialog of each build, one starter per
// installation directory, "-start" with a missing descriptor, closing.
#include <gtest/gtest.h>

#include "support/installation.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

class StartupTest : public testing::TestWithParam<StarterBuild> {};

TEST_P(StartupTest, ShowsItsDialogAndEndsWithZeroWhenClosed)
{
    GameInstallation installation(GetParam());
    StarterProcess starter(installation);
    HWND dialog = starter.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowText(dialog), DialogCaption(GetParam()));
    EXPECT_NE(starter.control(1001), nullptr);
    EXPECT_NE(starter.control(1002), nullptr);

    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

TEST_P(StartupTest, SecondStarterInTheSameDirectorySaysSoAndEndsWithOne)
{
    GameInstallation installation(GetParam());
    StarterProcess first(installation);
    ASSERT_NE(first.waitForDialog(), nullptr);

    StarterProcess second(installation);
    HWND box = WaitForMessageBox(second.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), "ValdunStarter");
    EXPECT_EQ(MessageBoxText(box), SystemMessageText(ERROR_SERVICE_ALREADY_RUNNING));

    // While that box is open a third starter ends quietly.
    StarterProcess third(installation);
    EXPECT_EQ(third.waitForExit(), 1u);
    EXPECT_TRUE(TopLevelWindows(third.id()).empty());

    DismissMessageBox(box);
    EXPECT_EQ(second.waitForExit(), 1u);
    EXPECT_TRUE(first.running());
    first.close();
    EXPECT_EQ(first.waitForExit(), 0u);
}

TEST_P(StartupTest, StartNamingAMissingDescriptorShowsOneBoxThenTheDialog)
{
    GameInstallation installation(GetParam());
    StarterProcess starter(installation, "-start -game:nosuchmod");
    HWND box = WaitForMessageBox(starter.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), SystemMessageText(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(starter.dialog(), nullptr);
    DismissMessageBox(box);

    ASSERT_NE(starter.waitForDialog(), nullptr);
    EXPECT_EQ(WaitForMessageBox(starter.id(), 300), nullptr);
    EXPECT_TRUE(starter.running());  // no game run, no close after it
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, StartupTest, testing::Values(StarterBuild::Developer, StarterBuild::Player),
                         [](const testing::TestParamInfo<StarterBuild>& build) {
                             return build.param == StarterBuild::Developer ? "Developer" : "Player";
                         });

TEST(InstanceGuard, BothBuildsInOneDirectoryExcludeEachOther)
{
    GameInstallation installation(StarterBuild::Developer);
    installation.installStarter(StarterBuild::Player, "System\\ValdunStarter.exe");
    StarterProcess developer(installation);
    ASSERT_NE(developer.waitForDialog(), nullptr);

    StarterProcess player(installation.systemDir() + "ValdunStarter.exe", "", installation.root());
    HWND box = WaitForMessageBox(player.id());
    ASSERT_NE(box, nullptr);
    DismissMessageBox(box);
    EXPECT_EQ(player.waitForExit(), 1u);
    developer.close();
    EXPECT_EQ(developer.waitForExit(), 0u);
}

TEST(InstanceGuard, StartersInTwoDirectoriesRunSideBySide)
{
    GameInstallation first(StarterBuild::Developer);
    GameInstallation second(StarterBuild::Player);
    StarterProcess developer(first);
    StarterProcess player(second);
    EXPECT_NE(developer.waitForDialog(), nullptr);
    EXPECT_NE(player.waitForDialog(), nullptr);
    developer.close();
    player.close();
    EXPECT_EQ(developer.waitForExit(), 0u);
    EXPECT_EQ(player.waitForExit(), 0u);
}

} // namespace
