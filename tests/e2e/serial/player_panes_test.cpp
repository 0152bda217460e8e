// What the player's information and description panes show for the selected
// mod, read from outside as the panes show it.
#include <gtest/gtest.h>

#include <windows.h>

#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/player_window.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

// Compares the text of both panes and the state of the play button in a running player with what
// three descriptors should give: one with a full [INFO] section, one without it and one whose
// description lies in another file. Each test calls open() first, because select() and the control
// lookups go through the dialog handle it stores. The panes belong to another process, so the
// tests poll for a change before they compare exact text.
class PlayerPanes : public testing::Test {
protected:
    void SetUp() override
    {
        installation_.writeFile("System\\ValdunGame.ini",
                                "[FILES]\r\nARKO=base.mod\r\n[INFO]\r\nTitle=Valdun\r\nVersion=2.6\r\n"
                                "Authors=Quennel\r\nWebpage=http://valdun.example/\r\n"
                                "Description={\\rtf1\\ansi The {\\b original} game.}\r\n");
        installation_.writeFile("System\\bare.ini", "[FILES]\r\nARKO=bare.mod\r\n");
        installation_.writeFile("System\\linked.ini",
                                "[FILES]\r\nARKO=l.mod\r\n[INFO]\r\nTitle=Linked\r\nVersion=1\r\n"
                                "Description=!<symlink>linked about.txt\r\n");
        installation_.writeFile("System\\linked about.txt", "Told in a file\r\nof its own.");
    }

    // An ASSERT cannot be used in a function that returns a value, so the handle is returned and
    // the caller's ASSERT_NE ends the test when it is null.
    HWND open()
    {
        dialog_ = starter_.waitForDialog();
        EXPECT_NE(dialog_, nullptr);
        return dialog_;
    }

    // Selects the row and waits until the info pane shows title.
    void select(int row, const char* title)
    {
        // Only the info pane is waited for; where the description may follow later, the test polls
        // for it itself.
        SelectListRow(GetDlgItem(dialog_, IDC_MOD_LIST), row);
        EXPECT_TRUE(WaitUntil([&] { return PaneText(info()).find(title) != std::string::npos; }, 5000)) << title;
    }

    HWND info() const { return GetDlgItem(dialog_, IDC_INFO_PANE); }
    HWND description() const { return GetDlgItem(dialog_, IDC_DESCRIPTION_PANE); }
    HWND play() const { return GetDlgItem(dialog_, IDC_PLAY); }

    void TearDown() override
    {
        starter_.close();
        EXPECT_EQ(starter_.waitForExit(), 0u);
    }

    // The order of these members matters: starter_ is built from installation_ and, as destruction
    // runs in reverse, is gone before it.
    StoredPlacementCleared cleared_;
    GameInstallation installation_{StarterBuild::Player};
    StarterProcess starter_{installation_};
    HWND dialog_ = nullptr;
};

TEST_F(PlayerPanes, SelectingRowsFillsBothPanes)
{
    ASSERT_NE(open(), nullptr);
    // The preselected "ValdunGame.ini" is shown at once.
    ASSERT_TRUE(WaitUntil([&] { return !PaneText(info()).empty(); }, 5000));
    // Two empty lines, title, version, an empty line, authors, web page, and
    // the last empty line that ends the document.
    EXPECT_EQ(PaneText(info()), "\r\n\r\nValdun\r\nVersion: 2.6\r\n\r\nQuennel\r\nhttp://valdun.example/\r\n");
    // The RTF is shown rendered, so the braces and the \b around "original" leave nothing in the
    // text.
    EXPECT_EQ(PaneText(description()), "The original game.");
    EXPECT_TRUE(IsWindowEnabled(play()));

    std::vector<ListRow> rows = ReadListRows(GetDlgItem(dialog_, IDC_MOD_LIST));
    ASSERT_EQ(rows.size(), 3u);
    // Rows are recognised by label, not by position; the one matching neither label is the game's,
    // checked above.
    for (int row = 0; row < 3; ++row) {
        std::string label = rows[row].text;
        if (label.find("bare") != std::string::npos) {
            select(row, "bare.ini");
            // Missing authors and web page leave out their lines altogether.
            EXPECT_EQ(PaneText(info()), "\r\n\r\nbare.ini\r\nVersion: <none>\r\n\r\n");
            EXPECT_EQ(PaneText(description()), "<none>");
        } else if (label.find("Linked") != std::string::npos) {
            select(row, "Linked");
            EXPECT_EQ(PaneText(info()), "\r\n\r\nLinked\r\nVersion: 1\r\n\r\n");
            EXPECT_EQ(PaneText(description()), "Told in a file\r\nof its own.");
        }
    }
}

TEST_F(PlayerPanes, ClearingTheSelectionEmptiesThePanesAndDisablesPlay)
{
    ASSERT_NE(open(), nullptr);
    // Without text to begin with, the empty panes below would prove nothing.
    ASSERT_TRUE(WaitUntil([&] { return !PaneText(description()).empty(); }, 5000));
    SelectListRow(GetDlgItem(dialog_, IDC_MOD_LIST), -1);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(play()) == FALSE; }, 5000));
    // Both panes are read once, without polling, so they must be empty by the time the button is
    // disabled.
    EXPECT_EQ(PaneText(info()), "");
    EXPECT_EQ(PaneText(description()), "");
}

TEST_F(PlayerPanes, SymlinkFileIsReadAfreshOnEachSelection)
{
    ASSERT_NE(open(), nullptr);
    std::vector<ListRow> rows = ReadListRows(GetDlgItem(dialog_, IDC_MOD_LIST));
    int linked = -1;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row].text.find("Linked") != std::string::npos)
            linked = row;
    }
    ASSERT_GE(linked, 0);
    select(linked, "Linked");
    EXPECT_EQ(PaneText(description()), "Told in a file\r\nof its own.");

    installation_.writeFile("System\\linked about.txt", "{\\rtf1 Retold.}");
    // The detour over the game's row is needed: with "Linked" still in the info pane, select()
    // would return at once.
    select(0, "Valdun");
    select(linked, "Linked");
    EXPECT_TRUE(WaitUntil([&] { return PaneText(description()).rfind("Retold.", 0) == 0; }, 3000))
        << PaneText(description());

    installation_.removeFile("System\\linked about.txt");
    select(0, "Valdun");
    select(linked, "Linked");
    // With the file gone, the pane shows the descriptor's raw value, prefix included.
    EXPECT_TRUE(WaitUntil([&] { return PaneText(description()) == "!<symlink>linked about.txt"; }, 3000))
        << PaneText(description());
}

} // namespace
