// Undo steps that no retry can make succeed, as users' machines produce them
// while the game runs: each step stands alone. The run ends, every other
// change is back, the user sees at most one box naming what stays and why,
// and the next start shows nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <set>
#include <string>

#include "core/journal/run_journal.h"
#include "support/game_run.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";
// An archive name with a letter the Western code page has no place for.
const wchar_t kUnspellableArchive[] = L"Data\\\u0141\u00f3d\u017a.mod";

class UndoFailureInstallation {
public:
    GameInstallation installation{StarterBuild::Developer};

    // The second generation, so that the dump is part of the run; the game
    // leaves its settings as they are, gameAbnormalExit 0 among them (a
    // normal end).
    UndoFailureInstallation()
    {
        LayOutSecondGenerationRun(installation, "mine.mod");
        installation.writeFile("Data\\modarko\\other.mod", "another mod's archive");
        // Files of the user that look like the starter's own.
        installation.writeFile("System\\Valdun.ini.new", "the user's notes");
        installation.writeFile("ARKOS.DMP.new", "the user's dump copy");
        installation.writeFile("System\\ini0001.tmp", "");
    }

    TreeSnapshot snapshot() const
    {
        TreeSnapshot snapshot = TakeSnapshot(installation.root());
        snapshot.erase("System\\game-started.flag");
        snapshot.erase("System\\end-game.flag");
        return snapshot;
    }

    std::string setting(const char* file, const char* section, const char* key) const
    {
        return SettingsValue(installation.path(file), section, key);
    }
};

struct UndoFailureCase {
    const char* name;
    // Done while the game runs; the change that no undo can take back.
    std::function<void(const GameInstallation&)> spoil;
    const char* named;    // the file the one box names; null: no box
    const char* meaning;  // a piece of what the box says it means
    // What is not as before the run, made right in the expected snapshot.
    std::function<void(const GameInstallation&, TreeSnapshot&)> expect;
};

void PrintTo(const UndoFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

std::wstring WidePath(const GameInstallation& installation, const wchar_t* relative)
{
    wchar_t root[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, installation.root().c_str(), -1, root, MAX_PATH);
    return std::wstring(root) + relative;
}

const UndoFailureCase kCases[] = {
    {"no_live_dump_after_a_normal_end",
     [](const GameInstallation& installation) { installation.removeFile("ARKOS.DMP"); }, nullptr, nullptr,
     [](const GameInstallation&, TreeSnapshot& expected) {
         // The dump is a cache: gone, it is rebuilt by the game.
         expected.erase("ARKOS.DMP");
         expected.erase("arkos_valdungame.dmp");
     }},
    {"archive_name_the_code_page_cannot_spell",
     [](const GameInstallation& installation) {
         HANDLE file = CreateFileW(WidePath(installation, kUnspellableArchive).c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_NEW, 0, nullptr);
         ASSERT_NE(file, INVALID_HANDLE_VALUE);
         CloseHandle(file);
     },
     "Data\\", "Data\\modarko\\",
     [](const GameInstallation&, TreeSnapshot&) {}},
    {"read_only_parked_twin",
     [](const GameInstallation& installation) {
         installation.writeFile("Data\\modarko\\mine.mod", "an older copy");
         SetFileAttributesA(installation.path("Data\\modarko\\mine.mod").c_str(), FILE_ATTRIBUTE_READONLY);
     },
     "Data\\mine.mod", "Data\\modarko\\",
     [](const GameInstallation& installation, TreeSnapshot& expected) {
         // The archive stays where it is; its read-only twin too.
         expected["Data\\mine.mod"] = expected.at("Data\\modarko\\mine.mod");
         expected["Data\\modarko\\mine.mod"].content = "an older copy";
         (void)installation;
     }},
    {"settings_file_that_cannot_be_written",
     [](const GameInstallation& installation) {
         SetFileAttributesA(installation.path("System\\Valdun.ini").c_str(), FILE_ATTRIBUTE_READONLY);
     },
     "System\\Valdun.ini", "[GAME] speed=9 (before the run: 1)",
     [](const GameInstallation&, TreeSnapshot& expected) {
         expected["System\\Valdun.ini"].content = "[GAME]\r\nspeed=9\r\n[INTERNAL]\r\ngameAbnormalExit=0\r\n";
     }},
};

class UndoFailureTest : public testing::TestWithParam<UndoFailureCase> {};

TEST_P(UndoFailureTest, EveryOtherStepIsTakenAndTheUserIsToldOnce)
{
    const UndoFailureCase& c = GetParam();
    UndoFailureInstallation setup;
    const GameInstallation& installation = setup.installation;
    const TreeSnapshot before = setup.snapshot();

    StarterProcess starter(installation, "-start -game:mymod");
    ASSERT_TRUE(WaitUntil([&] { return installation.exists("System\\game-started.flag"); }, 15000));
    c.spoil(installation);
    installation.writeFile("System\\end-game.flag", "");

    if (c.named != nullptr) {
        HWND box = WaitForMessageBox(starter.id(), 20000);
        ASSERT_NE(box, nullptr);
        const std::string text = MessageBoxText(box);
        EXPECT_NE(text.find(installation.path(c.named)), std::string::npos) << text;
        EXPECT_NE(text.find(c.meaning), std::string::npos) << text;
        // No journal is left to lock the starter: the box only tells.
        EXPECT_FALSE(installation.exists(kJournal));
        DismissMessageBox(box);
    }
    if (const DWORD code = starter.waitForExit(20000); code == STILL_ACTIVE) {
        // Name what keeps the starter open: a box still shown, or none.
        const HWND still = VisibleMessageBox(starter.id());
        ADD_FAILURE() << "the starter did not end after the box: "
                      << (still != nullptr ? "a box shows: " + MessageBoxText(still) : std::string("no box shows"))
                      << (StarterDialog(starter.id()) != nullptr ? "; its dialog is open" : "; no dialog");
    } else {
        EXPECT_EQ(code, 0u);
    }
    EXPECT_FALSE(installation.exists(kJournal));

    TreeSnapshot expected = before;
    c.expect(installation, expected);
    TreeSnapshot after = setup.snapshot();
    // The game is told to rebuild whenever the dump was not kept; compared
    // by its own test below.
    const std::set<std::string> contentOnly = {"System\\Valdun.ini", "System\\Corvel.ini",
                                               "Data\\modarko\\mine.mod"};
    if (std::string(c.name) == "no_live_dump_after_a_normal_end") {
        EXPECT_EQ(setup.setting("System\\Valdun.ini", "INTERNAL", "gameAbnormalExit"), "1");
        after.erase("System\\Valdun.ini");
        expected.erase("System\\Valdun.ini");
    }
    if (std::string(c.name) == "archive_name_the_code_page_cannot_spell") {
        // Its ANSI name is a look-alike that names no file: it stays in Data\.
        EXPECT_NE(GetFileAttributesW(WidePath(installation, kUnspellableArchive).c_str()), INVALID_FILE_ATTRIBUTES);
        char narrow[MAX_PATH];
        WideCharToMultiByte(CP_ACP, 0, kUnspellableArchive, -1, narrow, sizeof narrow, nullptr, nullptr);
        EXPECT_EQ(after.erase(narrow), 1u) << narrow;
    }
    EXPECT_EQ(CompareSnapshots(expected, after, contentOnly), "");

    // The next start has nothing to tell.
    EXPECT_TRUE(StartsQuietly(installation));
    SetFileAttributesA(installation.path("System\\Valdun.ini").c_str(), FILE_ATTRIBUTE_NORMAL);
    SetFileAttributesA(installation.path("Data\\modarko\\mine.mod").c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(WidePath(installation, kUnspellableArchive).c_str());
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoFailureTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UndoFailureCase>& param) { return param.param.name; });

} // namespace

namespace {

// The game folder moved (another drive letter, a restored backup, a moved
// library) between a kill during the game and the next start: the run is put
// back where the folder is now, and the user's look-alike files stay.
TEST(MovedInstallationTest, AKilledRunIsPutBackWhereTheFolderIsNow)
{
    UndoFailureInstallation setup;
    const GameInstallation& installation = setup.installation;
    const TreeSnapshot before = setup.snapshot();
    {
        StarterProcess starter(installation, "-start -game:mymod");
        RunJournal journal;
        ASSERT_TRUE(KillDuringGame(installation, starter, journal));
    }
    const std::string root = installation.root().substr(0, installation.root().size() - 1);
    const std::string moved = root + "-moved";
    ASSERT_TRUE(MoveFileA(root.c_str(), moved.c_str()));
    {
        StarterProcess again(moved + "\\System\\" + StarterFileName(installation.build()), "", moved + "\\System");
        ASSERT_NE(again.waitForDialog(), nullptr);
        ASSERT_TRUE(WaitUntil([&] { return !ReadListRows(again.control(1001)).empty(); }));
        EXPECT_EQ(TopLevelWindows(again.id(), "#32770").size(), 1u);
        again.close();
        EXPECT_EQ(again.waitForExit(), 0u);
    }
    TreeSnapshot after = TakeSnapshot(moved + "\\");
    after.erase("System\\game-started.flag");
    after.erase("System\\end-game.flag");
    EXPECT_EQ(CompareSnapshots(before, after, {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
    EXPECT_TRUE(MoveFileA(moved.c_str(), root.c_str()));
}

} // namespace
