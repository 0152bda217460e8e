// The dialogs on screens of other resolutions and colours, seen from outside:
// a move to a screen of twice the resolution, the list pictures at 100 % and
// 150 % (each in a session started at it), a change of the system colours,
// and the labels screen readers speak. These change the player's stored
// rectangle, and the sessions end every program, so they run alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <memory>

#include "player/dialog_layout.h"
#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/player_window.h"
#include "support/remote_block.h"
#include "support/screen_settings.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

RECT ToRect(const ControlBox& box)
{
    return {box.x, box.y, box.x + box.width, box.y + box.height};
}

// Height of the list's first row, in pixels.
int FirstRowHeight(HWND list)
{
    RemoteBlock block(list, sizeof(RECT));
    RECT rect = {LVIR_BOUNDS, 0, 0, 0};
    if (!block.write(0, &rect, sizeof rect) ||
        !SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(block.address())) ||
        !block.read(0, &rect, sizeof rect))
        return 0;
    return rect.bottom - rect.top;
}

TEST(ScreenScale, ThePlayerFollowsAMoveToAScreenOfTwiceTheResolution)
{
    StoredPlacementCleared placement;
    GameInstallation installation(StarterBuild::Player);
    StarterProcess starter(installation);
    HWND dialog = starter.waitForDialog();
    ASSERT_NE(dialog, nullptr);

    // The metrics, read back from a layout at the creation size, where the
    // right column has the button's width BW and the button its height BH.
    const RECT frame = WindowRect(dialog);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    for (int extra : {1, 0}) {
        SetWindowPos(dialog, nullptr, 0, 0, width, height + extra, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(WaitUntil([&] { return WindowRect(dialog).bottom == frame.bottom + extra; }));
    }
    RECT list = ControlRect(dialog, IDC_MOD_LIST);
    RECT button = ControlRect(dialog, IDC_PLAY);
    RECT info = ControlRect(dialog, IDC_INFO_PANE);
    const LayoutMetrics metrics = {list.left,
                                   list.top,
                                   button.right - button.left,
                                   button.bottom - button.top,
                                   button.left + 1 - list.right,
                                   info.top - button.bottom};

    // What the system sends when the window reaches a 200 % screen.
    const RECT suggested = {frame.left, frame.top, frame.left + 2 * width, frame.top + 2 * height};
    RemoteBlock block(dialog, sizeof suggested);
    ASSERT_TRUE(block.write(0, &suggested, sizeof suggested));
    SendMessageA(dialog, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(block.address()));
    ASSERT_TRUE(WaitUntil([&] { return WindowRect(dialog) == suggested; }, 3000));

    SIZE client = ClientSize(dialog);
    int chrome = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
    DialogLayout layout =
        ComputeDialogLayout(ScaleLayoutMetrics(metrics, 96, 192), 2 * width, client.cx, client.cy, chrome);
    EXPECT_TRUE(WaitUntil([&] { return ControlRect(dialog, IDC_DESCRIPTION_PANE) == ToRect(layout.descriptionPane); }, 3000));
    EXPECT_EQ(ControlRect(dialog, IDC_MOD_LIST), ToRect(layout.list));
    EXPECT_EQ(ControlRect(dialog, IDC_PLAY), ToRect(layout.playButton));
    EXPECT_EQ(ControlRect(dialog, IDC_INFO_PANE), ToRect(layout.infoPane));

    // The smallest size grew with the screen.
    SetWindowPos(dialog, nullptr, 0, 0, width + 10, height + 10, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT after = WindowRect(dialog);
    EXPECT_EQ(after.right - after.left, 2 * width);
    EXPECT_EQ(after.bottom - after.top, 2 * height);

    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

// Run once in a session started at 100 % and once at 150 %, as a user's
// screen is, rather than under a session whose resolution changed.
class SessionScreenPictures : public testing::TestWithParam<StarterBuild> {};

TEST_P(SessionScreenPictures, RowsHoldTheLargePicturesFromOneHundredFiftyPercent)
{
    const int dpi = SessionScreenDpi();
    if (dpi == 0)
        GTEST_SKIP() << kNeedsSessionScreen;
    StoredPlacementCleared placement;
    GameInstallation installation(GetParam());
    installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n[INFO]\r\nIcon=5\r\n");
    StarterProcess starter(installation);
    HWND dialog = starter.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    // The session really started there: a window keeps the resolution of the
    // session's start.
    if (const int windowDpi = DpiOfWindow(dialog); windowDpi != 0) {
        ASSERT_EQ(windowDpi, dpi);
    }
    HWND list = starter.control(IDC_MOD_LIST);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == 1; }));
    const int rowHeight = FirstRowHeight(list);
    if (dpi < 144) {
        EXPECT_GE(rowHeight, 32);
        EXPECT_LT(rowHeight, 48);
    } else {
        EXPECT_GE(rowHeight, 64);
    }
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, SessionScreenPictures,
                         testing::Values(StarterBuild::Developer, StarterBuild::Player));

TEST(ScreenScale, HiddenLabelsBeforeTheListAndThePanesNameThem)
{
    struct Named {
        StarterBuild build;
        int control;
        int label;
        const char* name;
    };
    const Named cases[] = {
        {StarterBuild::Developer, IDC_MOD_LIST, IDC_MOD_LIST_LABEL, "Mods"},
        {StarterBuild::Player, IDC_MOD_LIST, IDC_MOD_LIST_LABEL, "Mods"},
        {StarterBuild::Player, IDC_INFO_PANE, IDC_INFO_PANE_LABEL, "Information"},
        {StarterBuild::Player, IDC_DESCRIPTION_PANE, IDC_DESCRIPTION_PANE_LABEL, "Description"},
    };
    StoredPlacementCleared placement;
    const bool english = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH;
    for (StarterBuild build : {StarterBuild::Developer, StarterBuild::Player}) {
        GameInstallation installation(build);
        StarterProcess starter(installation);
        ASSERT_NE(starter.waitForDialog(), nullptr);
        for (const Named& c : cases) {
            if (c.build != build)
                continue;
            // A screen reader names a control without text of its own by the
            // label just before it.
            HWND label = GetWindow(starter.control(c.control), GW_HWNDPREV);
            EXPECT_EQ(label, starter.control(c.label));
            EXPECT_EQ(ClassNameOf(label), "Static");
            EXPECT_FALSE(WindowText(label).empty());
            if (english) {
                EXPECT_EQ(WindowText(label), c.name);
            }
            EXPECT_FALSE(IsWindowVisible(label));
        }
        starter.close();
        EXPECT_EQ(starter.waitForExit(), 0u);
    }
}

// The pane's background, read by setting a colour and putting back what the
// pane answers was there before.
COLORREF PaneBackground(HWND pane)
{
    LRESULT before = SendMessageA(pane, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3));
    SendMessageA(pane, EM_SETBKGNDCOLOR, 0, before);
    return static_cast<COLORREF>(before);
}

TEST(ScreenScale, TheInformationPaneFollowsAChangeOfSystemColours)
{
    StoredPlacementCleared placement;
    GameInstallation installation(StarterBuild::Player);
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    HWND pane = starter.control(IDC_INFO_PANE);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(PaneBackground(pane), face);

    // A change of the system colours reaches the dialog as WM_SYSCOLORCHANGE
    // (under Wine, SetSysColors called here did not reach the starter, so the
    // message is sent from here): the pane takes the face colour again.
    SendMessageA(pane, EM_SETBKGNDCOLOR, 0, RGB(32, 40, 48));
    ASSERT_EQ(PaneBackground(pane), RGB(32, 40, 48));
    SendMessageA(starter.dialog(), WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(PaneBackground(pane), face);

    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

} // namespace
