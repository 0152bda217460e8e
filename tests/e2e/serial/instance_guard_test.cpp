// The instance guard. Its message box, captioned "ValdunStarter", is looked
// for on the whole desktop, so these tests run one at a time.
#include <gtest/gtest.h>

#include "support/installation.h"
#include "support/starter_process.h"

namespace {

class InstanceGuardTest : public testing::TestWithParam<StarterBuild> {};

TEST_P(InstanceGuardTest, SecondStarterInTheSameDirectorySaysSoAndEndsWithOne)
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

INSTANTIATE_TEST_SUITE_P(Builds, InstanceGuardTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

TEST(InstanceGuardBetweenBuilds, BothBuildsInOneDirectoryExcludeEachOther)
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

} // namespace
