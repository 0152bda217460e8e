// A journal that cannot be written stops the run before its first change; a
// damaged one can be kept aside so that the starter goes on. Either way the
// user is told, in the platform's words, which file it is.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";

class JournalFailureTest : public testing::Test {
protected:
    GameInstallation installation{StarterBuild::Player};

    void SetUp() override
    {
        InstallStandInGame(installation, "End=now\r\n");
        installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n");
        installation.writeFile("System\\mymod.ini", "[FILES]\r\nARKO=a.mod\r\n[MOD]\r\nBase=ValdunGame\r\n"
                                                    "[OVERRIDES]\r\nGAME.speed=9\r\n");
        installation.writeFile("System\\Valdun.ini", "[GAME]\r\nspeed=1\r\n");
        installation.writeFile("Data\\modarko\\a.mod", "a");
    }

    std::string JournalMessage(DWORD error) const
    {
        return installation.path(kJournal) + "\n\n" + SystemMessageText(error);
    }
};

// Where the journal cannot be written (here its draft's name is taken by a
// folder, as a protected folder refuses it), the game is not started unmodded.
TEST_F(JournalFailureTest, AJournalThatCannotBeWrittenStopsTheRunBeforeAnyChange)
{
    installation.makeDirectory("System\\ValdunStarter.run.new");
    const TreeSnapshot before = TakeSnapshot(installation.root());
    HANDLE probe = CreateFileA(installation.path("System\\ValdunStarter.run.new").c_str(), GENERIC_WRITE, 0, nullptr,
                               CREATE_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    ASSERT_EQ(probe, INVALID_HANDLE_VALUE);
    const DWORD refused = GetLastError();

    StarterProcess starter(installation, "-start -game:mymod");
    HWND box = WaitForMessageBox(starter.id(), 20000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), JournalMessage(refused));
    DismissMessageBox(box);
    EXPECT_EQ(starter.waitForExit(), 0u);
    EXPECT_EQ(StandInStarts(installation), 0);
    EXPECT_EQ(CompareSnapshots(before, TakeSnapshot(installation.root())), "");
}

// A damaged journal (a cut one, or bytes that are no journal at all: media
// damage, an editor that saved it again) can no longer tell what its run
// left. The user is asked, with the platform's reason and what to check by
// hand, whether to keep it aside; both answers lose nothing.
struct DamagedJournal {
    const char* name;
    std::string content;
    bool earlierOneKept;  // a damaged journal of an earlier run was kept aside already
};

void PrintTo(const DamagedJournal& journal, std::ostream* os)
{
    *os << journal.name;
}

const DamagedJournal kDamagedJournals[] = {
    {"cut", "ValdunStarter run journal 1\nrun \"6d796d6f64\n", false},
    {"random_bytes", std::string("\x9c\x01\xfe\x00\x7fjournal?\r\n\xff\xd8", 16), false},
    {"cut_with_an_earlier_one_kept", "ValdunStarter run journal 2\nfolder 1", true},
};

class DamagedJournalTest : public JournalFailureTest, public testing::WithParamInterface<DamagedJournal> {
protected:
    const char* keptName() const
    {
        return GetParam().earlierOneKept ? "System\\ValdunStarter.run.damaged-2" : "System\\ValdunStarter.run.damaged";
    }

    void SetUp() override
    {
        JournalFailureTest::SetUp();
        installation.writeFile(kJournal, GetParam().content);
        if (GetParam().earlierOneKept)
            installation.writeFile("System\\ValdunStarter.run.damaged", "an earlier run's record");
    }

    // The question about the damaged journal, once the starter shows it.
    HWND waitForQuestion(const StarterProcess& starter)
    {
        HWND box = WaitForMessageBox(starter.id(), 20000);
        if (box == nullptr)
            return nullptr;
        const std::string text = MessageBoxText(box);
        EXPECT_EQ(text.rfind("The record of the last game run is damaged", 0), 0u) << text;
        EXPECT_NE(text.find(installation.path(kJournal) + "\n" + SystemReasonText(ERROR_FILE_CORRUPT) + "\n\n"),
                  std::string::npos) << text;
        EXPECT_NE(text.find(std::string(" as ") + (keptName() + 7) + " in the same folder"), std::string::npos) << text;
        EXPECT_NE(text.find("Valdun.ini and Corvel.ini"), std::string::npos) << text;
        EXPECT_EQ(WindowText(GetDlgItem(box, IDOK)), "Keep aside");
        EXPECT_EQ(WindowText(GetDlgItem(box, IDCANCEL)), "Leave for now");
        return box;
    }

    static std::string SystemReasonText(DWORD error)
    {
        std::string text = SystemMessageText(error);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }
};

TEST_P(DamagedJournalTest, KeptAsideTheStarterGoesOn)
{
    StarterProcess starter(installation, "-start -game:mymod");
    HWND box = waitForQuestion(starter);
    ASSERT_NE(box, nullptr);
    PressMessageBoxButton(box, IDOK);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(installation.readFile(keptName()), GetParam().content);
    if (GetParam().earlierOneKept) {
        EXPECT_EQ(installation.readFile("System\\ValdunStarter.run.damaged"), "an earlier run's record");
    }
    // The user checks the files before a game starts: no auto-start.
    EXPECT_EQ(StandInStarts(installation), 0);

    // A run goes as any run: the game starts, and everything comes back.
    ASSERT_TRUE(SelectModRow(starter, "mymod"));
    ClickPlay(starter);
    ASSERT_TRUE(WaitUntil([&] { return StandInStarts(installation) == 1; }));
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_TRUE(WaitForMessageBox(starter.id(), 0) == nullptr);
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(SettingsValue(installation.path("System\\Valdun.ini"), "GAME", "speed"), "1");

    // The next start has nothing to say.
    StarterProcess again(installation);
    ASSERT_NE(again.waitForDialog(), nullptr);
    EXPECT_TRUE(WaitForMessageBox(again.id(), 0) == nullptr);
    again.close();
    EXPECT_EQ(again.waitForExit(), 0u);
}

TEST_P(DamagedJournalTest, LeftForNowNothingChangesAndRunsWait)
{
    const TreeSnapshot before = TakeSnapshot(installation.root());
    StarterProcess starter(installation, "-start -game:mymod");
    HWND box = waitForQuestion(starter);
    ASSERT_NE(box, nullptr);
    PressMessageBoxButton(box, IDCANCEL);
    // No auto-start: the list shows, and a run asked for asks again.
    ASSERT_NE(starter.waitForDialog(), nullptr);
    ASSERT_TRUE(SelectModRow(starter, "mymod"));
    ClickPlay(starter);
    box = waitForQuestion(starter);
    ASSERT_NE(box, nullptr);
    PressMessageBoxButton(box, IDCANCEL);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);

    EXPECT_EQ(StandInStarts(installation), 0);
    EXPECT_EQ(installation.readFile(kJournal), GetParam().content);
    EXPECT_EQ(CompareSnapshots(before, TakeSnapshot(installation.root())), "");
}

INSTANTIATE_TEST_SUITE_P(Journals, DamagedJournalTest, testing::ValuesIn(kDamagedJournals),
                         [](const testing::TestParamInfo<DamagedJournal>& param) { return param.param.name; });

} // namespace
