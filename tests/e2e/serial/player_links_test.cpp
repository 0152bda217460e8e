// Links in the player's panes, clicked with the mouse. The web link handler
// is pointed at a stand-in that records what it was asked to open.
#include <gtest/gtest.h>

#include <windows.h>

#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/player_window.h"
#include "support/starter_process.h"
#include "support/user_input.h"
#include "support/wait.h"

namespace {

constexpr char kHandlerCommandKey[] = "http\\shell\\open\\command";

std::string HandlerCommand()
{
    char command[1024] = {};
    LONG size = sizeof command;
    return RegQueryValueA(HKEY_CLASSES_ROOT, kHandlerCommandKey, command, &size) == ERROR_SUCCESS ? command : "";
}

void SetHandlerCommand(const std::string& command)
{
    RegSetValueA(HKEY_CLASSES_ROOT, kHandlerCommandKey, REG_SZ, command.c_str(), static_cast<DWORD>(command.size()));
}

// Points the machine's http handler (of this Wine prefix; the platform here
// reads no per-user handler) at a program while in scope.
class HttpHandler {
public:
    explicit HttpHandler(const std::string& program) : previous_(HandlerCommand())
    {
        SetHandlerCommand("\"" + program + "\" \"%1\"");
    }
    ~HttpHandler() { SetHandlerCommand(previous_); }
    HttpHandler(const HttpHandler&) = delete;
    HttpHandler& operator=(const HttpHandler&) = delete;

private:
    std::string previous_;
};

// A point on the first characters of the pane's first line.
POINT StartOfText(HWND pane)
{
    RECT rect = WindowRect(pane);
    POINT point = {rect.left + 14, rect.top + 7};
    EXPECT_TRUE(WaitUntil([&] { return WindowFromPoint(point) == pane; }, 3000)) << "the pane is covered";
    return point;
}

class PlayerLinksByInput : public testing::Test {
protected:
    void SetUp() override
    {
        installation_.installStandIn("standin_opener", "System\\opener.exe");
        std::string fileLink = "file:///" + installation_.systemDir() + "opener.exe";
        for (char& c : fileLink) {
            if (c == '\\')
                c = '/';
        }
        installation_.writeFile("System\\ValdunGame.ini",
                                "[FILES]\r\nARKO=base.mod\r\n[INFO]\r\nDescription=http://mods.example/iron\r\n");
        installation_.writeFile("System\\local.ini", "[FILES]\r\nARKO=l.mod\r\n[INFO]\r\nTitle=Local\r\n"
                                                     "Description=" + fileLink + "\r\n");
        dialog_ = starter_.waitForDialog();
        ASSERT_NE(dialog_, nullptr);
        // Windows of tests running beside this one must not come between
        // the mouse and the pane.
        SetWindowPos(dialog_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        ASSERT_TRUE(WaitUntil([&] { return PaneText(description()) == "http://mods.example/iron"; }, 5000));
    }

    void TearDown() override
    {
        starter_.close();
        EXPECT_EQ(starter_.waitForExit(), 0u);
    }

    HWND description() const { return GetDlgItem(dialog_, IDC_DESCRIPTION_PANE); }

    void clickOnText(DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP) const
    {
        ASSERT_TRUE(BringToFront(dialog_));
        ClickAt(StartOfText(description()), down, up);
    }

    bool opened() const { return installation_.exists("System\\opened.txt"); }

    StoredPlacementCleared cleared_;
    GameInstallation installation_{StarterBuild::Player};
    HttpHandler handler_{installation_.systemDir() + "opener.exe"};
    StarterProcess starter_{installation_};
    HWND dialog_ = nullptr;
};

TEST_F(PlayerLinksByInput, LeftClickOnAWebLinkOpensIt)
{
    clickOnText();
    ASSERT_TRUE(WaitUntil([&] { return opened(); }, 10000));
    EXPECT_EQ(installation_.readFile("System\\opened.txt"), "\"http://mods.example/iron\"\r\n");
}

TEST_F(PlayerLinksByInput, RightClickOrAFileLinkOpensNothing)
{
    clickOnText(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);

    HWND list = GetDlgItem(dialog_, IDC_MOD_LIST);
    std::vector<ListRow> rows = ReadListRows(list);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (rows[row].text.find("Local") != std::string::npos)
            SelectListRow(list, row);
    }
    ASSERT_TRUE(WaitUntil([&] { return PaneText(description()).rfind("file:///", 0) == 0; }, 5000));
    clickOnText();

    // Neither click started the opener; a web link click afterwards still
    // does, so the clicks did arrive.
    EXPECT_FALSE(WaitUntil([&] { return opened(); }, 1500));
    SelectListRow(list, 0);
    ASSERT_TRUE(WaitUntil([&] { return PaneText(description()) == "http://mods.example/iron"; }, 5000));
    clickOnText();
    ASSERT_TRUE(WaitUntil([&] { return opened(); }, 10000));
    EXPECT_EQ(installation_.readFile("System\\opened.txt"), "\"http://mods.example/iron\"\r\n");
}

} // namespace
