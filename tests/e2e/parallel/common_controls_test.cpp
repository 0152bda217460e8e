// Which Common Controls each build's starter runs on, read from outside: the
// manifest must bring in version 6 from the side-by-side store on both
// architectures; without it the system's older comctl32 loads instead.
#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <algorithm>
#include <string>

#include "support/installation.h"
#include "support/starter_process.h"

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(tolower(c)); });
    return text;
}

// Full path of a module loaded in another process, or "" when none of that name.
std::string LoadedModulePath(DWORD processId, const char* moduleName)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, processId);
    if (snapshot == INVALID_HANDLE_VALUE)
        return "";
    std::string path;
    MODULEENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szModule, moduleName) == 0) {
            path = entry.szExePath;
            break;
        }
    }
    CloseHandle(snapshot);
    return path;
}

class CommonControlsVersion : public testing::TestWithParam<StarterBuild> {};

TEST_P(CommonControlsVersion, IsSixFromTheSideBySideStore)
{
    GameInstallation installation(GetParam());
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);

    // The store names each assembly folder after its architecture, name and
    // version: ...\winsxs\amd64_microsoft.windows.common-controls_<key>_6.0....
    std::string path = Lower(LoadedModulePath(starter.id(), "comctl32.dll"));
    EXPECT_NE(path.find("\\winsxs\\"), std::string::npos) << path;
    EXPECT_NE(path.find("microsoft.windows.common-controls_6595b64144ccf1df_6."), std::string::npos) << path;

    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, CommonControlsVersion,
                         testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
