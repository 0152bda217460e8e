// A run whose preparation cannot go as the mod says: a name with a path in
// it, a path too long, an archive that is not installed, a settings file that
// cannot be written, a base descriptor held open. The user is told which file
// and why; refused, nothing of the run is left; accepted, the game starts
// without that change.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/my_mod_layout.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

constexpr char kModDescriptor[] = "System\\mymod.ini";

std::string ModDescriptorWith(const char* archives, const char* base)
{
    return std::string("[FILES]\r\nARKO=") + archives + "\r\n[MOD]\r\nBase=" + base +
           "\r\n[OVERRIDES]\r\nGAME.speed=9\r\n";
}

// Selects mymod, clicks Play and waits for the starter's box.
HWND PlayUntilBox(StarterProcess& starter)
{
    if (starter.waitForDialog() == nullptr || !SelectModRow(starter, "mymod"))
        return nullptr;
    ClickPlay(starter);
    return WaitForMessageBox(starter.id());
}

struct RefusedName {
    const char* archives;
    const char* base;
    const char* named;  // the value the message names
};

void PrintTo(const RefusedName& c, std::ostream* os)
{
    *os << c.named;
}

class RefusedNameTest : public testing::TestWithParam<RefusedName> {};

// A name that would leave its folder refuses the run before anything changes.
TEST_P(RefusedNameTest, IsNamedAndNothingChanges)
{
    const RefusedName& c = GetParam();
    GameInstallation installation(StarterBuild::Developer);
    LayOutMyMod(installation);
    installation.writeFile(kModDescriptor, ModDescriptorWith(c.archives, c.base));
    InstallStandInGame(installation, "");
    const TreeSnapshot before = TakeSnapshot(installation.root());

    StarterProcess starter(installation);
    HWND box = PlayUntilBox(starter);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(MessageBoxText(box).find(std::string("\"") + c.named + "\""), std::string::npos) << MessageBoxText(box);
    DismissMessageBox(box);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_EQ(StandInStarts(installation), 0);
    EXPECT_EQ(CompareSnapshots(before, TakeSnapshot(installation.root())), "");
    starter.close();
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         testing::Values(RefusedName{"a.mod", "..\\outside", "..\\outside"},
                                         RefusedName{"a.mod", "C:\\Games\\x", "c:\\games\\x"},
                                         RefusedName{"a.mod", "nul", "nul"},
                                         RefusedName{"a.mod  ..\\..\\x.mod", "ValdunGame", "..\\..\\x.mod"},
                                         RefusedName{"a.mod  modarko/b1.mod", "ValdunGame", "modarko/b1.mod"}));

// A Base written with ".ini", as users write it, names the same descriptor.
TEST(BaseWithExtension, MeansTheSameDescriptor)
{
    GameInstallation installation(StarterBuild::Player);
    LayOutMyMod(installation);
    installation.writeFile(kModDescriptor, ModDescriptorWith("a.mod", "ValdunGame.ini"));
    InstallStandInGame(installation, "");
    StarterProcess starter(installation);
    StandInReport report = PlayMyMod(installation, starter);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report["commandline"], "\"" + installation.systemDir() + "Valdun2.exe\" -game:valdungame.ini");
    EXPECT_NE(report["base"].find("Base=ValdunGame.ini"), std::string::npos);  // the mod's copy stands in
    StopStandIn(installation);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_FALSE(installation.exists("System\\valdungame.ini.ini"));
    starter.close();
}

TEST(PathTooLong, IsNamedAndNothingStarts)
{
    GameInstallation installation(StarterBuild::Player);
    LayOutMyMod(installation);
    const std::string base(250, 'b');
    installation.writeFile(kModDescriptor, ModDescriptorWith("a.mod", base.c_str()));
    InstallStandInGame(installation, "");
    const TreeSnapshot before = TakeSnapshot(installation.root());
    StarterProcess starter(installation);
    HWND box = PlayUntilBox(starter);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(MessageBoxText(box).find(installation.systemDir() + base + ".ini"), std::string::npos)
        << MessageBoxText(box);
    DismissMessageBox(box);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_EQ(StandInStarts(installation), 0);
    EXPECT_EQ(CompareSnapshots(before, TakeSnapshot(installation.root())), "");
    starter.close();
}

// A change the mod needs that cannot be made.
struct Shortfall {
    const char* name;
    const char* archives;
    bool readOnlySettings;
    bool holdBase;
    const char* named;  // the file the box names
};

void PrintTo(const Shortfall& c, std::ostream* os)
{
    *os << c.name;
}

class ShortfallTest : public testing::TestWithParam<std::tuple<Shortfall, bool>> {};

TEST_P(ShortfallTest, IsNamedAndTheUserChooses)
{
    const auto& [c, startWithout] = GetParam();
    GameInstallation installation(StarterBuild::Player);
    LayOutMyMod(installation);
    installation.writeFile(kModDescriptor, ModDescriptorWith(c.archives, "ValdunGame"));
    InstallStandInGame(installation, "ReportKeys=1\r\nKey1=Valdun.ini|GAME|speed\r\n");
    const std::string settings = installation.path("System\\Valdun.ini");
    if (c.readOnlySettings)
        SetFileAttributesA(settings.c_str(), FILE_ATTRIBUTE_READONLY);
    const TreeSnapshot before = TakeSnapshot(installation.root());
    HANDLE held = c.holdBase ? CreateFileA(installation.path("System\\ValdunGame.ini").c_str(), GENERIC_READ, 0,
                                           nullptr, OPEN_EXISTING, 0, nullptr)
                             : INVALID_HANDLE_VALUE;

    StarterProcess starter(installation);
    HWND box = PlayUntilBox(starter);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(MessageBoxText(box).find(c.named), std::string::npos) << MessageBoxText(box);
    PressMessageBoxButton(box, startWithout ? IDYES : IDNO);
    if (startWithout) {
        StandInReport report = WaitForStandInReport(installation);
        ASSERT_FALSE(report.empty());
        // Without the change, with every other one.
        EXPECT_EQ(report["key:Valdun.ini|GAME|speed"], c.readOnlySettings ? "1" : "9");
        EXPECT_EQ(report["data"], "a.mod");
        StopStandIn(installation);
    }
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    if (held != INVALID_HANDLE_VALUE)
        CloseHandle(held);
    EXPECT_EQ(StandInStarts(installation), startWithout ? 1 : 0);
    EXPECT_EQ(SettingsValue(settings, "GAME", "speed"), "1");
    EXPECT_EQ(TemporaryDescriptorBackups(installation.systemDir()), 0);
    if (!startWithout) {
        // Nothing of the run is left: only the archive that lay in Data is
        // parked, as after every run.
        TreeSnapshot after = TakeSnapshot(installation.root());
        TreeSnapshot expected = before;
        for (auto* snapshot : {&after, &expected}) {
            snapshot->erase("Data\\stray.mod");
            snapshot->erase("Data\\modarko\\stray.mod");
        }
        EXPECT_EQ(CompareSnapshots(expected, after, {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
        EXPECT_TRUE(installation.exists("Data\\modarko\\stray.mod"));
    }
    SetFileAttributesA(settings.c_str(), FILE_ATTRIBUTE_NORMAL);
    starter.close();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShortfallTest,
    testing::Combine(testing::Values(Shortfall{"archive", "a.mod  nosuch.mod", false, false, "nosuch.mod"},
                                     Shortfall{"settings", "a.mod", true, false, "Valdun.ini"},
                                     Shortfall{"descriptor", "a.mod", false, true, "ValdunGame.ini"}),
                     testing::Bool()));

// "-start" with a descriptor that exists but is no listed mod says so; the
// starter stays open, and closes after the user's first run.
TEST(StartUnlisted, SaysSoAndTheFirstRunClosesTheStarter)
{
    GameInstallation installation(StarterBuild::Player);
    LayOutMyMod(installation);
    installation.writeFile("System\\plain.ini", "[GAME]\r\nx=1\r\n");
    InstallStandInGame(installation, "");
    StarterProcess starter(installation, "-start -game:plain.ini");
    HWND box = WaitForMessageBox(starter.id());
    ASSERT_NE(box, nullptr);
    EXPECT_NE(MessageBoxText(box).find("plain.ini"), std::string::npos) << MessageBoxText(box);
    DismissMessageBox(box);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    EXPECT_EQ(StandInStarts(installation), 0);
    EXPECT_TRUE(starter.running());
    EXPECT_FALSE(PlayMyMod(installation, starter).empty());
    StopStandIn(installation);
    EXPECT_EQ(starter.waitForExit(), 0u);
}

} // namespace

namespace {

// Hundreds of archives that are not installed: the box names a few and
// counts the rest, and fits on the screen.
TEST(ManyMissingArchives, AreNamedAFewAndCounted)
{
    GameInstallation installation(StarterBuild::Player);
    LayOutMyMod(installation);
    std::string archives = "a.mod";
    for (int i = 1; i <= 400; ++i)
        archives += "  n" + std::to_string(i) + ".mod";
    installation.writeFile(kModDescriptor, ModDescriptorWith(archives.c_str(), "ValdunGame"));
    InstallStandInGame(installation, "");

    StarterProcess starter(installation);
    HWND box = PlayUntilBox(starter);
    ASSERT_NE(box, nullptr);
    const std::string text = MessageBoxText(box);
    for (int i = 1; i <= 8; ++i)
        EXPECT_NE(text.find(" n" + std::to_string(i) + ".mod "), std::string::npos) << i;
    EXPECT_EQ(text.find(" n9.mod "), std::string::npos);
    EXPECT_NE(text.find("and 392 more."), std::string::npos) << text.substr(0, 2000);
    RECT frame = {};
    GetWindowRect(box, &frame);
    EXPECT_LE(frame.bottom - frame.top, GetSystemMetrics(SM_CYSCREEN));
    PressMessageBoxButton(box, IDNO);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_EQ(StandInStarts(installation), 0);
    starter.close();
}

} // namespace
