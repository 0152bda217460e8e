// A whole game run through the real starter and the stand-in game: what the
// game saw while it ran, and that the installation is as before afterwards.
#include <gtest/gtest.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/my_mod_layout.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

class GameRunTest : public testing::TestWithParam<StarterBuild> {
protected:
    // Built from the test parameter, which gtest sets before it constructs the fixture, so every
    // test and build gets a fresh installation.
    GameInstallation installation{GetParam()};
    void SetUp() override { LayOutMyMod(installation); }
};

// The instructions hold no End=now, so the game stays up until StopStandIn and the locked dialog
// can be looked at in between.
TEST_P(GameRunTest, GameSeesOnlyItsModAndEverythingIsPutBackAfterwards)
{
    // Write1 changes a key that the mod overrides, Write2 one that no override names; the 7
    // written to "other" must therefore survive the restore.
    InstallStandInGame(installation,
                       "ReportKeys=3\r\nKey1=Valdun.ini|GAME|speed\r\nKey2=Valdun.ini|GAME|blank\r\n"
                       "Key3=Valdun.ini|GAME|missing\r\n"
                       "Write1=Valdun.ini|GAME|speed|5\r\nWrite2=Valdun.ini|GAME|other|7\r\n");
    StarterProcess starter(installation);
    StandInReport report = PlayMyMod(installation, starter);
    ASSERT_FALSE(report.empty());

    std::string systemDir = installation.systemDir();
    // The developer starter opens with message level 2, which adds its switch.
    const std::string level = GetParam() == StarterBuild::Developer ? " -zlog:5,s" : "";
    // The switch names the base descriptor, not mymod.ini: during the run valdungame.ini holds the
    // mod's text, as report["base"] shows.
    EXPECT_EQ(report["commandline"], std::string("\"") + systemDir + "Valdun2.exe\" -game:valdungame.ini" + level);
    // The reported folder has no trailing backslash, while systemDir() ends with one.
    EXPECT_EQ(report["cwd"] + "\\", systemDir);
    // b*.mod fits both b1.mod and b2.mod, yet just b1.mod is expected here; b2.mod belongs in the
    // parked list.
    EXPECT_EQ(report["data"], "a.mod;b1.mod");
    EXPECT_EQ(report["park"], "b2.mod;base.mod;stray.mod");
    EXPECT_EQ(report["base"], "[FILES]\\r\\nARKO=a.mod  b*.mod\\r\\n[MOD]\\r\\nBase=ValdunGame\\r\\n"
                              "[OVERRIDES]\\r\\nGAME.speed=9\\r\\nGAME.missing=1\\r\\nGAME.blank=x\\r\\n"
                              "[OVERRIDES_SP]\\r\\nSP.x=1\\r\\n");
    // An override replaces a value but creates none: speed becomes 9, while GAME.blank=x leaves
    // the key empty and GAME.missing=1 leaves it absent.
    EXPECT_EQ(report["key:Valdun.ini|GAME|speed"], "9");
    EXPECT_EQ(report["key:Valdun.ini|GAME|blank"], "");
    EXPECT_EQ(report["key:Valdun.ini|GAME|missing"], "<absent>");
    EXPECT_FALSE(IsWindowEnabled(starter.control(1001)));
    EXPECT_FALSE(IsWindowEnabled(starter.control(1002)));

    StopStandIn(installation);
    // The comparison relies on the dialog being unlocked only after the files are back; comparing
    // sooner could meet a half-restored tree.
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    ExpectInstallationAsBefore(installation);
    EXPECT_EQ(SettingsValue(installation.path("System\\Valdun.ini"), "GAME", "other"), "7");  // the game's own change stays
    EXPECT_EQ(StandInStarts(installation), 1);
    // Started without -start, the starter outlives the game and ends only when its dialog is
    // closed.
    EXPECT_TRUE(starter.running());
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

// No dialog is there to watch, so the starter's exit marks the point after which the files can be
// compared.
TEST_P(GameRunTest, StartOptionRunsOnceAndEndsTheStarterWithZero)
{
    InstallStandInGame(installation, "End=now\r\n");
    StarterProcess starter(installation, "-start -game:mymod.ini");
    StandInReport report = WaitForStandInReport(installation);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report["data"], "a.mod;b1.mod");
    EXPECT_EQ(starter.waitForExit(), 0u);
    EXPECT_EQ(StandInStarts(installation), 1);
    ExpectInstallationAsBefore(installation);
}

// Both dump files exist before the run with different contents, "live" and "saved", so each
// expected string tells whose content ended up where.
struct DumpCase {
    const char* name;
    // In the case that sets this, the dumps are not swapped: the game sees "live", and both files
    // keep their content.
    bool firstGeneration;
    const char* gameEnd;       // the stand-in's instructions for its end
    const char* seenDump;      // ARKOS.DMP as the game saw it
    const char* seenAbnormal;  // gameAbnormalExit as the game saw it
    const char* savedAfter;    // arkos_valdungame.dmp afterwards
    const char* liveAfter;     // ARKOS.DMP afterwards
};

class DumpRunTest : public testing::TestWithParam<DumpCase> {};

// With normal_end, "saved" replaces "live" in ARKOS.DMP before the game starts, the game writes
// "fresh", and "fresh" is then kept under the saved name too. With abnormal_end it stays in
// ARKOS.DMP alone, so the dump of a failed run is not used again.
TEST_P(DumpRunTest, SavedDumpIsPutInPlaceAndKeptAgainOnlyAfterANormalEnd)
{
    const DumpCase& c = GetParam();
    GameInstallation installation(StarterBuild::Player);
    LayOutMyMod(installation);
    installation.writeFile("ARKOS.DMP", "live");
    installation.writeFile("arkos_valdungame.dmp", "saved");
    InstallStandInGame(installation,
                       std::string("ReportKeys=1\r\nKey1=Valdun.ini|INTERNAL|gameAbnormalExit\r\n") + c.gameEnd,
                       c.firstGeneration);
    StarterProcess starter(installation);
    StandInReport report = PlayMyMod(installation, starter);
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report["dump"], c.seenDump);
    EXPECT_EQ(report["key:Valdun.ini|INTERNAL|gameAbnormalExit"], c.seenAbnormal);
    if (!c.firstGeneration) {
        EXPECT_FALSE(installation.exists("arkos_valdungame.dmp"));
    }

    StopStandIn(installation);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_EQ(installation.exists("arkos_valdungame.dmp") ? installation.readFile("arkos_valdungame.dmp") : "<absent>",
              c.savedAfter);
    EXPECT_EQ(installation.readFile("ARKOS.DMP"), c.liveAfter);
    ExpectInstallationAsBefore(installation);
}

// The first two cases differ only in AbnormalExit, so that value alone decides whether a saved
// copy exists afterwards.
INSTANTIATE_TEST_SUITE_P(
    Ends, DumpRunTest,
    testing::Values(DumpCase{"normal_end", false, "AbnormalExit=0\r\nDump=fresh\r\n", "saved", "0", "fresh", "fresh"},
                    DumpCase{"abnormal_end", false, "AbnormalExit=1\r\nDump=fresh\r\n", "saved", "0", "<absent>",
                             "fresh"},
                    DumpCase{"first_generation", true, "AbnormalExit=0\r\n", "live", "1", "saved", "live"}),
    [](const testing::TestParamInfo<DumpCase>& param) { return std::string(param.param.name); });

// How the game's box is built (the stand-in's SmartHeap key); every one is
// ended by its OK.
struct SmartHeapCase {
    const char* name;
    const char* kind;
};

// gtest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const SmartHeapCase& c, std::ostream* out)
{
    *out << c.name;
}

class SmartHeapBox : public testing::TestWithParam<SmartHeapCase> {};

TEST_P(SmartHeapBox, TheGamesBoxIsPressedAndAnotherProgramsIsLeftAlone)
{
    GameInstallation installation(StarterBuild::Developer);
    LayOutMyMod(installation);
    StarterProcess other(StandInPath("smartheap_box"), "", installation.root());
    // #32770 is the window class of Windows dialogs. Without this wait the run could be over
    // before the other box opens, and leaving it alone would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return !TopLevelWindows(other.id(), "#32770").empty(); }));

    InstallStandInGame(installation, std::string("SmartHeap=") + GetParam().kind + "\r\nEnd=now\r\n");
    StarterProcess starter(installation);
    ASSERT_FALSE(PlayMyMod(installation, starter).empty());
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_EQ(installation.readFile("System\\standin_smartheap.txt"), "result=1");  // IDOK
    EXPECT_TRUE(other.running());
    EXPECT_EQ(TopLevelWindows(other.id(), "#32770").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SmartHeapBox,
    testing::Values(SmartHeapCase{"message_box", "1"},
                    // Hidden at first with Yes, No and OK: nothing is pressed
                    // until it is shown with OK alone.
                    SmartHeapCase{"shown_late", "late"},
                    // A disabled button and Cancel before the default OK.
                    SmartHeapCase{"default_button", "default"}),
    [](const testing::TestParamInfo<SmartHeapCase>& param) { return std::string(param.param.name); });

TEST(EditorRun, EditorButtonAndStartWithTerraxStartTheEditor)
{
    GameInstallation installation(StarterBuild::Developer);
    LayOutMyMod(installation);
    InstallStandInGame(installation, "End=now\r\n");
    // The path in the reported command line tells whether the editor or the game was started.
    installation.installStandIn("standin_game", "System\\Terrax2.exe");
    // With the developer starter's default message level 2.
    const std::string editor = std::string("\"") + installation.systemDir() + "Terrax2.exe\" -game:valdungame.ini -zlog:5,s";

    {
        StarterProcess starter(installation);
        ASSERT_NE(starter.waitForDialog(), nullptr);
        ASSERT_TRUE(SelectModRow(starter, "mymod"));
        // Posting returns at once, whereas SendMessage would block until the starter had handled
        // the click.
        PostMessageA(starter.control(1003), BM_CLICK, 0, 0);
        StandInReport report = WaitForStandInReport(installation);
        EXPECT_EQ(report["commandline"], editor);
        EXPECT_EQ(report["data"], "a.mod;b1.mod");
        ASSERT_TRUE(WaitForUnlockedDialog(starter));
        starter.close();
        EXPECT_EQ(starter.waitForExit(), 0u);
    }
    // A report left from the first run could satisfy the next wait at once and hide a second start
    // that failed.
    installation.removeFile("System\\standin_report.txt");

    StarterProcess starter(installation, "-start -terrax -game:mymod.ini");
    EXPECT_EQ(WaitForStandInReport(installation)["commandline"], editor);
    EXPECT_EQ(starter.waitForExit(), 0u);
    EXPECT_EQ(StandInStarts(installation), 2);
    ExpectInstallationAsBefore(installation);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Builds, GameRunTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));
