// Start-up as a user meets it: the dialog of each build, one starter per
// installation directory, "-start" with a missing descriptor, closing.
#include <gtest/gtest.h>

#include "support/installation.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

// Holds no state of its own: the parameter picks the build, and each test lays out its own
// installation.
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

    // Exit code 0 also proves that the starter ended, since a wait that runs out yields
    // STILL_ACTIVE instead.
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

TEST_P(StartupTest, StartNamingAMissingDescriptorShowsOneBoxThenTheDialog)
{
    GameInstallation installation(GetParam());
    StarterProcess starter(installation, "-start -game:nosuchmod");
    HWND box = WaitForMessageBox(starter.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), SystemMessageText(ERROR_FILE_NOT_FOUND));
    // Checked while the box is still open; once it is dismissed the dialog may appear at any
    // moment.
    EXPECT_EQ(starter.dialog(), nullptr);
    DismissMessageBox(box);

    ASSERT_NE(starter.waitForDialog(), nullptr);
    // Proving that no second box comes takes the full 300 ms on each good run, and a box later
    // than that goes unnoticed.
    EXPECT_EQ(WaitForMessageBox(starter.id(), 300), nullptr);
    EXPECT_TRUE(starter.running());  // no game run, no close after it
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

// Two tests by two builds make four runs.
INSTANTIATE_TEST_SUITE_P(Builds, StartupTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

TEST(InstanceGuard, StartersInTwoDirectoriesRunSideBySide)
{
    GameInstallation first(StarterBuild::Developer);
    GameInstallation second(StarterBuild::Player);
    StarterProcess developer(first);
    StarterProcess player(second);
    // Both dialogs must be up before either starter is closed, or the two might never have run at
    // once.
    EXPECT_NE(developer.waitForDialog(), nullptr);
    EXPECT_NE(player.waitForDialog(), nullptr);
    developer.close();
    player.close();
    EXPECT_EQ(developer.waitForExit(), 0u);
    EXPECT_EQ(player.waitForExit(), 0u);
}

} // namespace
