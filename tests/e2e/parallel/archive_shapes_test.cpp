// What users' Data folders hold besides archives at rest: a folder unpacked
// under an archive's name, a folder an earlier starter parked under one, an
// archive that a download or sync client holds open. No folder moves, no
// state locks later runs, and the game never runs with another mod's
// archive beside the chosen one's unless the user agreed.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";
const char kGameStarted[] = "System\\game-started.flag";

class ArchiveShapesTest : public testing::Test {
protected:
    GameInstallation installation{StarterBuild::Developer};

    // mymod brings mine.mod out of Data\modarko; the game waits to be ended.
    void SetUp() override { ASSERT_TRUE(LayOutSecondGenerationRun(installation, "mine.mod")); }

    TreeSnapshot snapshot() const
    {
        TreeSnapshot snapshot = TakeSnapshot(installation.root());
        snapshot.erase(kGameStarted);
        snapshot.erase("System\\end-game.flag");
        return snapshot;
    }

    std::string difference(const TreeSnapshot& expected) const
    {
        return CompareSnapshots(expected, snapshot(), {"System\\Valdun.ini", "System\\Corvel.ini"});
    }

};

std::string Reason(DWORD error)
{
    std::string words = SystemMessageText(error);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' '))
        words.pop_back();
    return words;
}

// Unpacked with "Extract to treasure.mod\", an archive becomes a folder of
// that name: it is no archive, and stays where the user put it.
TEST_F(ArchiveShapesTest, AFolderNamedLikeAnArchiveNeverMoves)
{
    installation.writeFile("Data\\treasure.mod\\treasure.dat", "unpacked");
    installation.writeFile("Data\\modarko\\parked.mod\\readme.txt", "a folder among the parked archives");
    installation.writeFile("System\\mymod.ini", "[FILES]\r\nARKO=mine.mod  treasure.mod  park*.mod\r\n[MOD]\r\n"
                                                "Base=ValdunGame\r\n");
    const TreeSnapshot before = snapshot();

    StarterProcess starter(installation, "-start -game:mymod");
    // The mod names the folders' names: neither is an archive it can have.
    HWND box = WaitForMessageBox(starter.id(), 20000);
    ASSERT_NE(box, nullptr);
    const std::string text = MessageBoxText(box);
    EXPECT_NE(text.find("treasure.mod"), std::string::npos) << text;
    EXPECT_NE(text.find("park*.mod"), std::string::npos) << text;
    PressMessageBoxButton(box, IDYES);
    ASSERT_TRUE(WaitUntil([&] { return installation.exists(kGameStarted); }, 15000));
    EXPECT_EQ(installation.readFile("Data\\treasure.mod\\treasure.dat"), "unpacked");
    EXPECT_FALSE(installation.exists("Data\\modarko\\treasure.mod"));
    EXPECT_FALSE(installation.exists("Data\\parked.mod"));
    installation.writeFile("System\\end-game.flag", "");
    EXPECT_EQ(starter.waitForExit(20000), 0u) << "a box after the run";
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(difference(before), "");
    EXPECT_TRUE(StartsQuietly(installation));
}

// An earlier starter parked such a folder; the real archive of that name
// now lies in Data\ and cannot go where the folder is. The run asks before
// the game starts, the undo tells once why it stays, and nothing is locked.
TEST_F(ArchiveShapesTest, AnArchiveThatAParkedFolderKeepsInDataIsAskedAboutAndLocksNothing)
{
    installation.writeFile("Data\\modarko\\treasure.mod\\treasure.dat", "unpacked by hand");
    installation.writeFile("Data\\treasure.mod", "the real archive");
    const TreeSnapshot before = snapshot();

    for (int run = 1; run <= 2; ++run) {
        StarterProcess starter(installation, "-start -game:mymod");
        HWND box = WaitForMessageBox(starter.id(), 20000);
        ASSERT_NE(box, nullptr) << "run " << run;
        std::string text = MessageBoxText(box);
        EXPECT_NE(text.find("treasure.mod, which the mod does not name"), std::string::npos) << text;
        EXPECT_NE(text.find(Reason(ERROR_ALREADY_EXISTS)), std::string::npos) << text;
        EXPECT_FALSE(installation.exists(kGameStarted));
        PressMessageBoxButton(box, IDYES);
        ASSERT_TRUE(WaitUntil([&] { return installation.exists(kGameStarted); }, 15000));
        EXPECT_EQ(ModFilesIn(installation.dataDir()), "mine.mod;treasure.mod");
        installation.writeFile("System\\end-game.flag", "");

        // What stays is told once, as staying; no program is blamed.
        box = WaitForMessageBox(starter.id(), 20000);
        ASSERT_NE(box, nullptr);
        text = MessageBoxText(box);
        EXPECT_NE(text.find(installation.path("Data\\treasure.mod")), std::string::npos) << text;
        EXPECT_NE(text.find("Data\\modarko\\"), std::string::npos) << text;
        EXPECT_EQ(text.find("Another program"), std::string::npos) << text;
        EXPECT_FALSE(installation.exists(kJournal));
        DismissMessageBox(box);
        EXPECT_EQ(starter.waitForExit(20000), 0u);
        installation.removeFile(kGameStarted);
        installation.removeFile("System\\end-game.flag");
        EXPECT_EQ(difference(before), "") << "run " << run;
    }
    EXPECT_TRUE(StartsQuietly(installation));
}

struct StrayCase {
    const char* name;
    int answer;  // to "Start the game without this change?"
};

void PrintTo(const StrayCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeldStrayArchiveTest : public ArchiveShapesTest, public testing::WithParamInterface<StrayCase> {};

// A download or sync client holds another mod's archive in Data\ without
// delete sharing: it cannot be parked, and the user is asked before the game
// would load it beside the mod's.
TEST_P(HeldStrayArchiveTest, TheUserIsAskedBeforeTheGameRunsWithTwoMods)
{
    const StrayCase& c = GetParam();
    installation.writeFile("Data\\newmod.mod", "a download still open");
    TreeSnapshot expected = snapshot();
    // After the run it rests with the others.
    expected["Data\\modarko\\newmod.mod"] = expected.at("Data\\newmod.mod");
    expected.erase("Data\\newmod.mod");

    HANDLE held = CreateFileA(installation.path("Data\\newmod.mod").c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    StarterProcess starter(installation, "-start -game:mymod");
    HWND box = WaitForMessageBox(starter.id(), 20000);
    CloseHandle(held);
    ASSERT_NE(box, nullptr);
    const std::string text = MessageBoxText(box);
    EXPECT_NE(text.find("newmod.mod, which the mod does not name"), std::string::npos) << text;
    EXPECT_NE(text.find(Reason(ERROR_SHARING_VIOLATION)), std::string::npos) << text;
    EXPECT_FALSE(installation.exists(kGameStarted));
    PressMessageBoxButton(box, c.answer);
    if (c.answer == IDYES) {
        ASSERT_TRUE(WaitUntil([&] { return installation.exists(kGameStarted); }, 15000));
        EXPECT_EQ(ModFilesIn(installation.dataDir()), "mine.mod;newmod.mod");
        installation.writeFile("System\\end-game.flag", "");
    }
    EXPECT_EQ(starter.waitForExit(20000), 0u) << "a box after the run";
    EXPECT_EQ(installation.exists(kGameStarted), c.answer == IDYES);
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(difference(expected), "");
}

const StrayCase kStrayCases[] = {
    {"start_without", IDYES},
    {"do_not_start", IDNO},
};

INSTANTIATE_TEST_SUITE_P(Answers, HeldStrayArchiveTest, testing::ValuesIn(kStrayCases),
                         [](const testing::TestParamInfo<StrayCase>& param) { return param.param.name; });

} // namespace

// A parked copy that cannot be replaced (read-only) keeps the user's newer
// copy of the same name in Data: bringing the parked one back must never
// take the newer one's place.
TEST_F(ArchiveShapesTest, AParkedCopyNeverReplacesTheArchiveLeftInData)
{
    installation.writeFile("Data\\mine.mod", "the user's newer copy");
    const std::string parked = installation.path("Data\\modarko\\mine.mod");
    const std::string parkedBytes = installation.readFile("Data\\modarko\\mine.mod");
    ASSERT_TRUE(SetFileAttributesA(parked.c_str(), FILE_ATTRIBUTE_READONLY));
    const TreeSnapshot before = snapshot();

    StarterProcess starter(installation, "-start -game:mymod");
    ASSERT_TRUE(WaitUntil([&] { return installation.exists(kGameStarted); }, 15000));
    EXPECT_EQ(installation.readFile("Data\\mine.mod"), "the user's newer copy");
    installation.writeFile("System\\end-game.flag", "");
    // It cannot be parked over the read-only copy either: told once, and it
    // stays where the user left it.
    HWND box = WaitForMessageBox(starter.id(), 20000);
    ASSERT_NE(box, nullptr);
    const std::string text = MessageBoxText(box);
    EXPECT_NE(text.find("Data\\mine.mod\n" + Reason(ERROR_ACCESS_DENIED)), std::string::npos) << text;
    PressMessageBoxButton(box, IDOK);
    EXPECT_EQ(starter.waitForExit(20000), 0u);
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(installation.readFile("Data\\mine.mod"), "the user's newer copy");
    EXPECT_EQ(installation.readFile("Data\\modarko\\mine.mod"), parkedBytes);
    EXPECT_EQ(difference(before), "");
    SetFileAttributesA(parked.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(StartsQuietly(installation));
}
