// Descriptions come from downloads: RTF that nests its groups far deeper
// than any writer does (the rich edit under Wine asserts at about 60 levels
// and faults at about 120) still opens the player starter with the text shown.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/player_window.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

std::string Nested(int levels, const std::string& inner)
{
    return std::string(levels, '{') + inner + std::string(levels, '}');
}

struct HostileCase {
    const char* name;
    std::string title;        // [INFO] Title
    std::string description;  // [INFO] Description
    std::string linkedFile;   // the content of "about.rtf", when the description names it
    int pane;                 // the pane that shows "deep words"
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const HostileCase kCases[] = {
    {"description_sixty_levels", "Deep", "{\\rtf1 " + Nested(60, "deep words") + "}", "", IDC_DESCRIPTION_PANE},
    {"description_thousand_levels", "Deep", "{\\rtf1 " + Nested(1000, "\\b deep words") + "}", "",
     IDC_DESCRIPTION_PANE},
    // Unclosed: the document ends with the stream.
    {"title_two_hundred_levels", "Title " + std::string(200, '{') + " deep words", "plain", "", IDC_INFO_PANE},
    {"linked_file_two_hundred_levels", "Deep", "!<symlink>about.rtf", "{\\rtf1 " + Nested(200, "deep words") + "}",
     IDC_DESCRIPTION_PANE},
};

class HostileDescriptionTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileDescriptionTest, TheStarterOpensAndShowsTheText)
{
    const HostileCase& c = GetParam();
    StoredPlacementCleared cleared;
    GameInstallation installation(StarterBuild::Player);
    installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=base.mod\r\n[INFO]\r\nTitle=" +
                                                         std::string(c.title) + "\r\nDescription=" + c.description +
                                                         "\r\n");
    if (!c.linkedFile.empty())
        installation.writeFile("System\\about.rtf", c.linkedFile);

    StarterProcess starter(installation);
    HWND dialog = starter.waitForDialog();
    if (dialog == nullptr) {
        for (HWND window : TopLevelWindows(starter.id()))
            ADD_FAILURE() << "shown instead: " << ClassNameOf(window) << " \"" << WindowText(window) << "\"";
        FAIL() << "no dialog; exit code " << starter.waitForExit(0);
    }
    HWND pane = GetDlgItem(dialog, c.pane);
    EXPECT_TRUE(WaitUntil([&] { return PaneText(pane).find("deep words") != std::string::npos; }, 10000))
        << PaneText(pane);
    EXPECT_TRUE(starter.running());
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileDescriptionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& param) { return param.param.name; });

} // namespace
