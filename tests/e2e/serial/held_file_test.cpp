// A file of the run that another program holds without sharing when the game
// ends. Released within the retry time, the run ends clean. Held longer, one
// box names the file and the system's reason; the journal stays; once the
// file is free, Retry or the next start puts everything back. (A held dump
// holds nothing up: tests/e2e/parallel/dump_not_kept_test.cpp.)
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <tuple>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";
const char kBackup[] = "<backup>";  // the "ini*.tmp" that holds the base descriptor

struct HeldCase {
    const char* name;
    const char* held;   // relative to the installation, or kBackup
    const char* named;  // the file the box names
    int answer;         // the button pressed once the file is free
};

void PrintTo(const HeldCase& c, std::ostream* os)
{
    *os << c.name;
}

const HeldCase kCases[] = {
    {"base_descriptor", "System\\ValdunGame.ini", "System\\ValdunGame.ini", IDRETRY},
    {"backup", kBackup, "System\\ValdunGame.ini", IDCANCEL},
    {"game_settings", "System\\Valdun.ini", "System\\Valdun.ini", IDRETRY},
    {"addon_settings", "System\\Corvel.ini", "System\\Corvel.ini", IDCANCEL},
    {"archive", "Data\\held.mod", "Data\\held.mod", IDCANCEL},
    // Held, the journal cannot follow the undo: the next start takes every
    // step again from the journal as it was.
    {"journal", kJournal, kJournal, IDCANCEL},
};

class HeldFileTest : public testing::TestWithParam<std::tuple<HeldCase, bool>> {
protected:
    GameInstallation installation{StarterBuild::Developer};

    // The second generation, so that the dump is part of the run; the game
    // leaves its settings as they are, gameAbnormalExit 0 among them.
    void SetUp() override
    {
        ASSERT_TRUE(LayOutSecondGenerationRun(installation, "held.mod"));
    }

    std::string HeldPath() const
    {
        const char* held = std::get<0>(GetParam()).held;
        if (held != kBackup)
            return installation.path(held);
        WIN32_FIND_DATAA entry;
        HANDLE search = FindFirstFileA(installation.path("System\\ini*.tmp").c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE)
            return "";
        FindClose(search);
        return installation.systemDir() + entry.cFileName;
    }

    // The installation without the stand-in's flags.
    TreeSnapshot Snapshot() const
    {
        TreeSnapshot snapshot = TakeSnapshot(installation.root());
        snapshot.erase("System\\game-started.flag");
        snapshot.erase("System\\end-game.flag");
        return snapshot;
    }
};

TEST_P(HeldFileTest, EverythingComesBackOnceTheFileIsFree)
{
    const auto& [c, heldLonger] = GetParam();
    const TreeSnapshot before = Snapshot();
    StarterProcess starter(installation, "-start -game:mymod");
    ASSERT_TRUE(WaitUntil([&] { return installation.exists("System\\game-started.flag"); }, 15000));
    HANDLE held = CreateFileA(HeldPath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << HeldPath();
    installation.writeFile("System\\end-game.flag", "");

    if (!heldLonger) {
        Sleep(1000);
        CloseHandle(held);
        EXPECT_EQ(starter.waitForExit(20000), 0u);  // a box would keep it open
    } else {
        HWND box = WaitForMessageBox(starter.id(), 20000);
        if (box == nullptr)
            CloseHandle(held);
        ASSERT_NE(box, nullptr);
        // The box names the file and the system's reason: the platform refuses
        // a held file as shared or, replacing it, as denied.
        const std::string text = MessageBoxText(box);
        auto reason = [](DWORD error) {
            std::string words = SystemMessageText(error);
            while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' '))
                words.pop_back();
            return words;
        };
        EXPECT_NE(text.find(installation.path(c.named) + "\n"), std::string::npos) << text;
        EXPECT_TRUE(text.find(reason(ERROR_SHARING_VIOLATION)) != std::string::npos ||
                    text.find(reason(ERROR_ACCESS_DENIED)) != std::string::npos)
            << text;
        EXPECT_TRUE(installation.exists(kJournal));
        CloseHandle(held);
        PressMessageBoxButton(box, c.answer);
        EXPECT_EQ(starter.waitForExit(20000), 0u);
        if (c.answer == IDCANCEL) {
            EXPECT_TRUE(installation.exists(kJournal));
            StarterProcess again(installation);
            ASSERT_NE(again.waitForDialog(), nullptr);
            ASSERT_TRUE(WaitUntil([&] { return !ReadListRows(again.control(1001)).empty(); }));
            again.close();
            EXPECT_EQ(again.waitForExit(), 0u);
        }
    }
    EXPECT_EQ(CompareSnapshots(before, Snapshot(), {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
}

INSTANTIATE_TEST_SUITE_P(Files, HeldFileTest, testing::Combine(testing::ValuesIn(kCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<HeldCase, bool>>& param) {
                             return std::string(std::get<0>(param.param).name) +
                                    (std::get<1>(param.param) ? "_held_longer" : "_released_in_time");
                         });

} // namespace

namespace {

std::string RowsText(const std::vector<ListRow>& rows)
{
    std::string text;
    for (const ListRow& row : rows)
        text += row.text + " [picture " + std::to_string(row.image) + "]\n";
    return text;
}

// "Leave for now", then Play in the same starter: the unfinished undo runs
// first and the list is read again, each descriptor once, with its own
// picture, and the run plays the mod still selected.
TEST(LateUndoTest, ReadsTheListAgainWithEveryRowOnce)
{
    GameInstallation installation{StarterBuild::Developer};
    ASSERT_TRUE(LayOutSecondGenerationRun(installation, "held.mod"));
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    HWND list = starter.control(1001);
    ASSERT_TRUE(WaitUntil([&] { return !ReadListRows(list).empty(); }));
    const std::string rows = RowsText(ReadListRows(list));
    ASSERT_TRUE(SelectModRow(starter, "mymod"));

    ClickPlay(starter);
    ASSERT_TRUE(WaitUntil([&] { return installation.exists("System\\game-started.flag"); }, 15000));
    HANDLE held = CreateFileA(installation.path("System\\Valdun.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    installation.writeFile("System\\end-game.flag", "");
    HWND box = WaitForMessageBox(starter.id(), 20000);
    if (box == nullptr)
        CloseHandle(held);
    ASSERT_NE(box, nullptr);
    PressMessageBoxButton(box, IDCANCEL);
    ASSERT_TRUE(WaitForUnlockedDialog(starter, 20000));
    CloseHandle(held);
    EXPECT_TRUE(installation.exists(kJournal));

    installation.removeFile("System\\game-started.flag");
    installation.removeFile("System\\end-game.flag");
    ClickPlay(starter);
    ASSERT_TRUE(WaitUntil([&] { return installation.exists("System\\game-started.flag"); }, 15000));
    EXPECT_EQ(RowsText(ReadListRows(list)), rows);
    const int selected = SelectedListRow(list);
    ASSERT_GE(selected, 0);
    EXPECT_NE(ReadListRows(list)[selected].text.find("mymod"), std::string::npos);
    installation.writeFile("System\\end-game.flag", "");
    ASSERT_TRUE(WaitForUnlockedDialog(starter, 20000));
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(RowsText(ReadListRows(list)), rows);
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

} // namespace
