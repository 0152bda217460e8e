/*
 * Lays out an installation with known archives, descriptors and settings, plays the mod in it and
 * checks the state afterwards. LayOutMyMod must run first, as it writes the mod that PlayMyMod
 * selects. The descriptor texts and the old write time are shared by LayOutMyMod and
 * ExpectInstallationAsBefore, while archive names and settings are spelled out in both and must be
 * changed together.
 */
#include "support/my_mod_layout.h"

#include <gtest/gtest.h>

#include "support/game_run.h"

namespace {

const char kBaseDescriptor[] = "[FILES]\r\nARKO=base.mod\r\n[GAME]\r\nbase=yes\r\n";
// The GAME overrides meet three cases in Valdun.ini: speed has a value there, missing is absent
// and blank is present without a value.
const char kModDescriptor[] =
    "[FILES]\r\nARKO=a.mod  b*.mod\r\n[MOD]\r\nBase=ValdunGame\r\n"
    "[OVERRIDES]\r\nGAME.speed=9\r\nGAME.missing=1\r\nGAME.blank=x\r\n[OVERRIDES_SP]\r\nSP.x=1\r\n";
// A rewrite would stamp the descriptor with the current time, so this old one reveals it even when
// the bytes are the same.
const FILETIME kOldWrite = {0x11111111, 0x01d00000};

}  // namespace

void SetWriteTime(const GameInstallation& installation, const std::string& relative, const FILETIME& time)
{
    HANDLE file = CreateFileA(installation.path(relative).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                              0, nullptr);
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
}

FILETIME WriteTime(const GameInstallation& installation, const std::string& relative)
{
    FILETIME written{};
    HANDLE file = CreateFileA(installation.path(relative).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    GetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    return written;
}

// A base descriptor, a mod standing in for it with two archive names (one a
// wildcard) and overrides, parked archives and one left in Data\.
void LayOutMyMod(const GameInstallation& installation)
{
    installation.writeFile("System\\ValdunGame.ini", kBaseDescriptor);
    // This must follow writeFile, which sets a new write time itself.
    SetWriteTime(installation, "System\\ValdunGame.ini", kOldWrite);
    installation.writeFile("System\\mymod.ini", kModDescriptor);
    installation.writeFile("System\\Valdun.ini",
                           "[GAME]\r\nspeed=1\r\nblank=\r\nother=1\r\n[INTERNAL]\r\ngameAbnormalExit=1\r\n");
    for (const char* archive : {"a.mod", "b1.mod", "b2.mod", "base.mod"})
        installation.writeFile(std::string("Data\\modarko\\") + archive, archive);
    installation.writeFile("Data\\stray.mod", "stray");
}

// Starts the starter's run of mymod; returns the stand-in's report.
StandInReport PlayMyMod(const GameInstallation& installation, StarterProcess& starter)
{
    // Play is clicked only once the dialog is there and mymod is selected; otherwise the report
    // comes back in its default state.
    if (starter.waitForDialog() == nullptr || !SelectModRow(starter, "mymod"))
        return {};
    ClickPlay(starter);
    return WaitForStandInReport(installation);
}

void ExpectInstallationAsBefore(const GameInstallation& installation)
{
    const std::string valdunIni = installation.path("System\\Valdun.ini");
    EXPECT_EQ(ModFilesIn(installation.dataDir()), "");
    EXPECT_EQ(ModFilesIn(installation.dataDir() + "modarko\\"), "a.mod;b1.mod;b2.mod;base.mod;stray.mod");
    FILETIME written = WriteTime(installation, "System\\ValdunGame.ini");
    EXPECT_EQ(CompareFileTime(&kOldWrite, &written), 0);
    EXPECT_EQ(installation.readFile("System\\ValdunGame.ini"), kBaseDescriptor);
    EXPECT_EQ(installation.readFile("System\\mymod.ini"), kModDescriptor);
    EXPECT_EQ(TemporaryDescriptorBackups(installation.systemDir()), 0);
    EXPECT_EQ(SettingsValue(valdunIni, "GAME", "speed"), "1");
    // The key that only the override brings must be absent again, while blank below must read as
    // empty, not absent.
    EXPECT_EQ(SettingsValue(valdunIni, "GAME", "missing"), "<absent>");
    EXPECT_EQ(SettingsValue(valdunIni, "GAME", "blank"), "");
    EXPECT_FALSE(installation.exists("System\\Corvel.ini"));
}

