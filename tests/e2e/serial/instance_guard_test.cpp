// The instance guard. Its message box, captioned "ValdunStarter", is looked
// for on the whole desktop, so these tests run one at a time.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/platform/owned_handles.h"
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

// The starter says that another one runs, and ends with 1 once that is read.
void ExpectTheGuardsBoxThenExitOne(StarterProcess& starter)
{
    HWND box = WaitForMessageBox(starter.id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), "ValdunStarter");
    EXPECT_EQ(MessageBoxText(box), SystemMessageText(ERROR_SERVICE_ALREADY_RUNNING));
    DismissMessageBox(box);
    EXPECT_EQ(starter.waitForExit(), 1u);
}

// The box of a "-start" whose descriptor is missing has no caption of its
// own, so it is not taken for the guard's box: a second starter still says
// why it ends.
TEST_P(InstanceGuardTest, WhileTheMissingDescriptorBoxShowsASecondStarterSaysSo)
{
    GameInstallation installation(GetParam());
    StarterProcess first(installation, "-start -game:nosuchmod");
    HWND missing = WaitForMessageBox(first.id());
    ASSERT_NE(missing, nullptr);
    EXPECT_NE(WindowText(missing), "ValdunStarter");

    StarterProcess second(installation);
    ExpectTheGuardsBoxThenExitOne(second);

    DismissMessageBox(missing);
    ASSERT_NE(first.waitForDialog(), nullptr);
    first.close();
    EXPECT_EQ(first.waitForExit(), 0u);
}

// The guard's name as starters of earlier versions spell it: the upper-cased
// directory with slashes, without the last one.
std::string SpelledGuardName(const GameInstallation& installation)
{
    std::string name = installation.systemDir();
    CharUpperBuffA(name.data(), static_cast<DWORD>(name.size()));
    for (char& c : name) {
        if (c == '\\')
            c = '/';
    }
    name.pop_back();
    return name;
}

// A starter of an earlier version in the same directory, which holds the
// guard under that name only, and this one exclude each other.
TEST_P(InstanceGuardTest, TheGuardNamedAfterTheDirectorysSpellingExcludesEitherWay)
{
    GameInstallation installation(GetParam());
    const std::string name = SpelledGuardName(installation);
    {
        OwnedHandle earlier(CreateMutexA(nullptr, TRUE, name.c_str()));
        ASSERT_NE(earlier.get(), nullptr);
        ASSERT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
        StarterProcess starter(installation);
        ExpectTheGuardsBoxThenExitOne(starter);
    }

    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    {
        OwnedHandle later(CreateMutexA(nullptr, TRUE, name.c_str()));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    }
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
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
