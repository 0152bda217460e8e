// Game runs from the developer dialog, driven with real clicks and key
// presses: which program starts, the options on its command line, the message
// viewer, and Enter and Escape around a run.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "resources/resource_ids.h"
#include "support/game_run.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/log_viewer.h"
#include "support/my_mod_layout.h"
#include "support/options_key.h"
#include "support/starter_process.h"
#include "support/user_input.h"
#include "support/wait.h"

namespace {

constexpr char kShownMinimizedInactive[] = "show 7\r\n";  // SW_SHOWMINNOACTIVE

class DeveloperLaunch : public testing::Test {
protected:
    void SetUp() override
    {
        LayOutMyMod(installation);
        InstallStandInGame(installation, "");
        installation.installStandIn("standin_game", "System\\Terrax2.exe");
    }

    // Starts the starter with mymod selected.
    void start()
    {
        ASSERT_NE(starter.waitForDialog(), nullptr);
        ASSERT_TRUE(SelectModRow(starter, "mymod"));
    }

    // The command line of a run without any options; tests append what they expect after it.
    // systemDir has to end in a backslash: "C:\G\System\" and "Valdun2.exe" give
    // "C:\G\System\Valdun2.exe" in quotes, then -game:valdungame.ini. That ini name is expected
    // although mymod is the selected mod.
    std::string gameLine(const char* program) const
    {
        return std::string("\"") + installation.systemDir() + program + "\" -game:valdungame.ini";
    }

    // Ends the run under way and waits until the dialog takes input again.
    void finishRun()
    {
        StopStandIn(installation);
        ASSERT_TRUE(WaitForUnlockedDialog(starter));
        // Both files belong to the run that just ended. Left in place, they could end the next run
        // early or pass the old report off as the new one.
        installation.removeFile("System\\standin.stop");
        installation.removeFile("System\\standin_report.txt");
    }

    void closeStarter()
    {
        starter.close();
        EXPECT_EQ(starter.waitForExit(), 0u);
    }

    // Members are destroyed from the bottom up, so the two scopes outlive both the installation
    // and the starter process.
    OptionsKeyScope key;
    LogViewerScope viewers;
    GameInstallation installation{StarterBuild::Developer};
    StarterProcess starter{installation};
};

// The tests that give the dialog real mouse or keyboard input.
using DeveloperLaunchByInput = DeveloperLaunch;

TEST_F(DeveloperLaunchByInput, TheGameGetsTheChosenSwitchesLevelAndParameters)
{
    start();
    ASSERT_TRUE(BringToFront(starter.dialog()));
    for (int id : {IDC_REPARSE, IDC_WINDOW_MODE, IDC_NO_MUSIC, IDC_NO_SOUND, IDC_CONVERT_TEXTURES, IDC_CONVERT_DATA,
                   IDC_CONVERT_ALL, IDC_PHYSICAL_FIRST})
        ASSERT_TRUE(CheckByClick(starter.control(id))) << id;
    // The click gives the slider the focus, so the arrow keys go to it. It must hit the thumb,
    // because a click beside it would move the position: 2 plus two steps right makes the 4
    // awaited below.
    ClickWindow(starter.control(IDC_LEVEL));  // on the thumb, at position 2
    TapKey(VK_RIGHT);
    TapKey(VK_RIGHT);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageA(starter.control(IDC_LEVEL), TBM_GETPOS, 0, 0) == 4; }));
    SetWindowTextA(starter.control(IDC_PARAMETERS), "-x");
    ClickPlay(starter);

    StandInReport report = WaitForStandInReport(installation);
    // The whole line is compared, so the order of the switches counts too: -zlog stands between
    // -znosound and -ztexconvert, and the typed parameters come last. The number after -zlog is
    // not the slider position: 4 gives 10 here, while other tests expect 5 for the untouched
    // slider and 4 for a stored level of 1.
    EXPECT_EQ(report["commandline"], gameLine("Valdun2.exe") +
                                         " -zreparse -zwindow -znomusic -znosound -zlog:10,s -ztexconvert"
                                         " -zautoconvertdata -zconvertall -arkos:physicalfirst -x");
    finishRun();
    closeStarter();
}

TEST_F(DeveloperLaunch, NoOptionsAddNothing)
{
    StoreNumber("LogLevel", 0);
    start();
    ClickPlay(starter);
    EXPECT_EQ(WaitForStandInReport(installation)["commandline"], gameLine("Valdun2.exe"));
    finishRun();
    closeStarter();
}

TEST_F(DeveloperLaunch, TheViewerOfTheSystemFolderStartsOnceMinimized)
{
    installation.installStandIn("Qlog", "System\\Qlog.exe");
    start();
    for (int run = 0; run < 2; ++run) {
        ClickPlay(starter);
        EXPECT_EQ(WaitForStandInReport(installation)["commandline"], gameLine("Valdun2.exe") + " -zlog:5,s");
        finishRun();
    }
    // Read after both runs: a second start would have added to the record, so equality with the
    // single line proves that the second run used the viewer already there.
    EXPECT_EQ(LogViewerStarts(installation, "System\\"), kShownMinimizedInactive);
    closeStarter();
}

TEST_F(DeveloperLaunch, TheViewerOfTheToolsFolderComesFirst)
{
    installation.installStandIn("Qlog", "System\\Qlog.exe");
    installation.installStandIn("Qlog", "_work\\tools\\Qlog\\Qlog.exe");
    StoreNumber("LogLevel", 1);
    start();
    ClickPlay(starter);
    EXPECT_EQ(WaitForStandInReport(installation)["commandline"], gameLine("Valdun2.exe") + " -zlog:4,s");
    finishRun();
    EXPECT_EQ(LogViewerStarts(installation, "_work\\tools\\Qlog\\"), kShownMinimizedInactive);
    // An empty record shows that the viewer in System was not started as well, although it was
    // installed and could have been.
    EXPECT_EQ(LogViewerStarts(installation, "System\\"), "");
    closeStarter();
}

TEST_F(DeveloperLaunch, ARunningViewerIsNotStartedAgain)
{
    installation.installStandIn("Qlog", "System\\Qlog.exe");
    installation.installStandIn("Qlog", "_work\\tools\\Qlog\\Qlog.exe");
    // StarterProcess serves here as a plain launcher for the viewer, with no arguments and the
    // viewer's own folder as working folder.
    StarterProcess viewer(installation.path("_work\\tools\\Qlog\\Qlog.exe"), "", installation.path("_work\\tools\\Qlog\\"));
    // The viewer must have recorded its own start before the run begins; otherwise the check at
    // the end could not tell its line from one caused by the starter.
    ASSERT_TRUE(WaitUntil([&] { return LogViewerStarts(installation, "_work\\tools\\Qlog\\") != ""; }));
    start();
    ClickPlay(starter);
    EXPECT_EQ(WaitForStandInReport(installation)["commandline"], gameLine("Valdun2.exe") + " -zlog:5,s");
    finishRun();
    // This line comes from the start made by the test. A start by the starter would have added
    // "show 7", as in the tests above.
    EXPECT_EQ(LogViewerStarts(installation, "_work\\tools\\Qlog\\"), "show -1\r\n");
    EXPECT_EQ(LogViewerStarts(installation, "System\\"), "");
    closeStarter();
}

TEST_F(DeveloperLaunch, AViewerThatNeverGetsReadyHoldsTheRunOnlyBriefly)
{
    installation.installStandIn("Qlog", "System\\Qlog.exe");
    installation.writeFile("System\\qlog-hang", "");
    start();
    ClickPlay(starter);
    // The starter waits five seconds at most for the viewer.
    EXPECT_EQ(WaitForStandInReport(installation, 15000)["commandline"], gameLine("Valdun2.exe") + " -zlog:5,s");
    // The viewer was started as usual; it only failed to report ready, and the game ran all the
    // same.
    EXPECT_EQ(LogViewerStarts(installation, "System\\"), kShownMinimizedInactive);
    finishRun();
    closeStarter();
}

// Uses no fixture because the fixture's starter gets no arguments. The stored Reparse option still
// reaches the game while the stored -x does not, so only the parameters are left out.
TEST(DeveloperAutoStart, LeavesTheParametersOutAndClosesAfterTheRun)
{
    OptionsKeyScope key;
    GameInstallation installation(StarterBuild::Developer);
    LayOutMyMod(installation);
    InstallStandInGame(installation, "");
    StoreText("Parameter", "-x");
    StoreNumber("Reparse", 1);
    StarterProcess starter(installation, "-start -game:mymod.ini");
    EXPECT_EQ(WaitForStandInReport(installation)["commandline"],
              std::string("\"") + installation.systemDir() + "Valdun2.exe\" -game:valdungame.ini -zreparse -zlog:5,s");
    StopStandIn(installation);
    // Nothing here calls close, so the exit itself shows that the starter ended on its own after
    // the run.
    EXPECT_EQ(starter.waitForExit(), 0u);
    // The stored text stays for the next start.
    EXPECT_EQ(ReadStoredOption("Parameter").value_or(StoredValue{}).bytes, std::string("-x", 3));
}

// "-start" of a settings file that is no mod starts nothing, but the close
// after the run it asked for stays due: the user's first run is that run.
TEST(DeveloperAutoStart, OfAFileThatIsNoModLeavesTheFirstRunWithoutParametersAndClosesAfterIt)
{
    OptionsKeyScope key;
    GameInstallation installation(StarterBuild::Developer);
    LayOutMyMod(installation);
    InstallStandInGame(installation, "");
    installation.writeFile("System\\plain.ini", "[GAME]\r\nx=1\r\n");
    StoreText("Parameter", "-x");
    StoreNumber("LogLevel", 0);
    StarterProcess starter(installation, "-start -game:plain.ini");
    HWND box = WaitForMessageBox(starter.id());
    ASSERT_NE(box, nullptr);
    DismissMessageBox(box);
    // The user starts this run by hand, yet the stored -x must still be missing from the line.
    EXPECT_EQ(PlayMyMod(installation, starter)["commandline"],
              std::string("\"") + installation.systemDir() + "Valdun2.exe\" -game:valdungame.ini");
    StopStandIn(installation);
    EXPECT_EQ(starter.waitForExit(), 0u);
}

// The values index the names in PrintTo, so a new request needs its text at the same position
// there.
enum class Request { PlayButton, EditorButton, DoubleClick, ShiftDoubleClick, RightShiftDoubleClick, Enter, ShiftEnter };

struct RequestCase {
    Request request;
    const char* program;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RequestCase. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os)
{
    static const char* const names[] = {"Shift+play button", "editor button", "double-click", "Shift+double-click",
                                        "right Shift+double-click", "Enter", "Shift+Enter"};
    *os << names[static_cast<int>(c.request)] << " starts " << c.program;
}

// DeveloperLaunch already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LaunchRequestsByInput : public DeveloperLaunch, public testing::WithParamInterface<RequestCase> {};

TEST_P(LaunchRequestsByInput, StartTheGameOrTheEditorOnce)
{
    StoreNumber("LogLevel", 0);
    start();
    ASSERT_TRUE(BringToFront(starter.dialog()));
    HWND list = starter.control(IDC_MOD_LIST);
    switch (GetParam().request) {
    case Request::PlayButton: {
        // The braces of these cases limit the life of HeldKey, so Shift is down for the click and
        // no longer than the case. They also keep later case labels from jumping past its
        // initialization, which C++ forbids.
        HeldKey shift(VK_LSHIFT);  // the buttons do not look at Shift
        ClickPlay(starter);
        break;
    }
    case Request::EditorButton:
        // Posted, not sent: a sent click would block the test until the dialog had finished
        // handling it.
        PostMessageA(starter.control(IDC_EDITOR), BM_CLICK, 0, 0);
        break;
    case Request::DoubleClick:
        DoubleClickListRow(list, SelectedListRow(list));
        break;
    case Request::ShiftDoubleClick: {
        HeldKey shift(VK_LSHIFT);
        DoubleClickListRow(list, SelectedListRow(list));
        break;
    }
    case Request::RightShiftDoubleClick: {
        HeldKey shift(VK_RSHIFT);
        DoubleClickListRow(list, SelectedListRow(list));
        break;
    }
    case Request::Enter:
        ClickWindow(starter.control(IDC_PARAMETERS));  // Enter acts wherever the focus lies
        TapKey(VK_RETURN);
        break;
    case Request::ShiftEnter: {
        HeldKey shift(VK_RSHIFT);
        TapKey(VK_RETURN);
        break;
    }
    }
    // Every case shares this check, and with the log level at 0 no option follows, so only the
    // program differs.
    EXPECT_EQ(WaitForStandInReport(installation)["commandline"], gameLine(GetParam().program));
    finishRun();
    closeStarter();
    // Enter was consumed: it did not also press the default button.
    EXPECT_EQ(StandInStarts(installation), 1);
}

// No name generator is given, so gtest numbers the cases from 0 in this order: a failure in /3 is
// Shift+double-click.
INSTANTIATE_TEST_SUITE_P(Requests, LaunchRequestsByInput,
                         testing::Values(RequestCase{Request::PlayButton, "Valdun2.exe"},
                                         RequestCase{Request::EditorButton, "Terrax2.exe"},
                                         RequestCase{Request::DoubleClick, "Valdun2.exe"},
                                         RequestCase{Request::ShiftDoubleClick, "Terrax2.exe"},
                                         RequestCase{Request::RightShiftDoubleClick, "Terrax2.exe"},
                                         RequestCase{Request::Enter, "Valdun2.exe"},
                                         RequestCase{Request::ShiftEnter, "Terrax2.exe"}));

TEST_F(DeveloperLaunchByInput, EnterDuringARunReachesTheRunsMessageBox)
{
    // With the game's program gone the start fails, which makes the starter show a message box
    // while the run is still under way.
    installation.removeFile("System\\Valdun2.exe");
    start();
    ClickPlay(starter);
    HWND box = WaitForMessageBox(starter.id());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(BringToFront(box));
    TapKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    closeStarter();
}

TEST_F(DeveloperLaunchByInput, ReleasingEscapeDuringARunClosesAndTheRunStillRestores)
{
    start();
    SetWindowTextA(starter.control(IDC_PARAMETERS), "-during");
    ClickPlay(starter);
    // Escape may come only once the game has reported; before that the test could close the dialog
    // without a run going on.
    ASSERT_FALSE(WaitForStandInReport(installation).empty());
    ASSERT_TRUE(BringToFront(starter.dialog()));
    TapKey(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(starter.dialog()); }, 5000));
    EXPECT_TRUE(starter.running());  // the run goes on
    // The length of 8 takes in the terminating zero: seven characters plus one, as the value is
    // stored. A missing value becomes empty bytes and fails the comparison.
    EXPECT_EQ(ReadStoredOption("Parameter").value_or(StoredValue{}).bytes, std::string("-during", 8));
    // The options were written at the close, and nothing writes them again
    // when the run ends.
    StoreText("Parameter", "-changed");
    StopStandIn(installation);
    EXPECT_EQ(starter.waitForExit(), 0u);
    // Checked only after the process has exited, since the restoring happens after the game ends,
    // with the dialog long gone.
    ExpectInstallationAsBefore(installation);
    // The text stored in between is a marker: a second write at the end of the run would have put
    // "-during" back.
    EXPECT_EQ(ReadStoredOption("Parameter").value_or(StoredValue{}).bytes, std::string("-changed", 9));
}

TEST_F(DeveloperLaunch, LaunchButtonsFollowTheSelection)
{
    start();
    HWND list = starter.control(IDC_MOD_LIST);
    // Row -1 clears the selection. Selecting row 0 afterwards checks the way back, so buttons that
    // stay disabled for good fail as well.
    SelectListRow(list, -1);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(starter.control(IDC_PLAY)); }));
    EXPECT_FALSE(IsWindowEnabled(starter.control(IDC_EDITOR)));
    SelectListRow(list, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(starter.control(IDC_PLAY)) != FALSE; }));
    EXPECT_TRUE(IsWindowEnabled(starter.control(IDC_EDITOR)));
    closeStarter();
}

} // namespace
