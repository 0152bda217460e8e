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
    for (const char* name : {"riched20.dll", "riched32.dll"})
        ASSERT_TRUE(CopyFileA(planted.c_str(), installation.path(std::string("System\\") + name).c_str(), FALSE));

    // Wine prefers its own builtin libraries; ask it to prefer files on disk
    // for this program, as Windows does, so that a planted file would be taken.
    std::string key = "Software\\Wine\\AppDefaults\\" + StarterFileName(GetParam()) + "\\DllOverrides";
    RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
    HKEY overrides = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &overrides, nullptr),
              ERROR_SUCCESS);
    for (const char* name : {"riched20", "riched32"})
        RegSetValueExA(overrides, name, 0, REG_SZ, reinterpret_cast<const BYTE*>("native,builtin"), 15);
    RegCloseKey(overrides);

    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
    EXPECT_FALSE(installation.exists("System\\planted-dll-loaded.flag"));
    EXPECT_FALSE(installation.exists("planted-dll-loaded.flag"));
    RegDeleteKeyA(HKEY_CURRENT_USER, key.c_str());
}

INSTANTIATE_TEST_SUITE_P(Builds, PlantedLibraryTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
