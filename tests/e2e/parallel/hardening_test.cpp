// The starter lives in a folder that mods write into: a DLL dropped there
// under a system library's name is never loaded.
#include <gtest/gtest.h>

#include "support/installation.h"
#include "support/starter_process.h"

namespace {

class PlantedLibraryTest : public testing::TestWithParam<StarterBuild> {};

TEST_P(PlantedLibraryTest, IsNotLoadedFromTheStarterFolder)
{
    GameInstallation installation(GetParam());
    std::string planted = HostPathToWindows(STARTER_STANDIN_DIR) + "\\planted_marker.dll";
    for (const char* name : {"riched20.dll", "riched32.dll", "comctl32.dll", "version.dll"})
        ASSERT_TRUE(CopyFileA(planted.c_str(), installation.path(std::string("System\\") + name).c_str(), FALSE));

    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
    EXPECT_FALSE(installation.exists("System\\planted-dll-loaded.flag"));
    EXPECT_FALSE(installation.exists("planted-dll-loaded.flag"));
}

INSTANTIATE_TEST_SUITE_P(Builds, PlantedLibraryTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
