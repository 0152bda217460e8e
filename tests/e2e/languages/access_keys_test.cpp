// The access keys of the developer dialog in the language the tests run in,
// typed as a user types them: Alt and the underlined letter reach the control
// it belongs to; a letter that two controls share moves the focus from one to
// the other and clicks neither. Only letters the keyboard has can be typed.
// Keyboard input needs the foreground, so these run alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/dialog/access_key.h"
#include "resources/resource_ids.h"
#include "support/game_run.h"
#include "support/installation.h"
#include "support/my_mod_layout.h"
#include "support/options_key.h"
#include "support/starter_process.h"
#include "support/user_input.h"
#include "support/wait.h"

namespace {

HWND FocusOf(HWND dialog)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus;
}

// The key that types character c on the keyboard, or 0 when it has none.
WORD KeyFor(char c)
{
    SHORT key = VkKeyScanA(c);
    return key == -1 || (key & 0xFF00) != 0 ? 0 : static_cast<WORD>(key & 0xFF);
}

void PressWithAlt(char c)
{
    HeldKey alt(VK_MENU);
    TapKey(KeyFor(c));
}

bool IsPushButton(HWND control)
{
    LONG kind = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return ClassNameOf(control) == "Button" && (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON);
}

bool IsChecked(HWND control)
{
    return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

char KeyOf(HWND control)
{
    char key[2] = {AccessKeyOf(WindowText(control).c_str()), '\0'};
    CharLowerBuffA(key, 1);
    return key[0];
}

class AccessKeys : public testing::Test {
protected:
    void SetUp() override
    {
        LayOutMyMod(installation);
        InstallStandInGame(installation, "");
        installation.installStandIn("standin_game", "System\\Terrax2.exe");
        starter = std::make_unique<StarterProcess>(installation);
        dialog = starter->waitForDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(BringToFront(dialog));
    }

    void TearDown() override
    {
        if (starter != nullptr) {
            starter->close();
            EXPECT_EQ(starter->waitForExit(), 0u);
        }
    }

    // The controls each key reaches, in tab order: a label's key reaches the
    // control after it.
    std::map<char, std::vector<HWND>> keyHolders() const
    {
        std::map<char, std::vector<HWND>> holders;
        for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
             control = GetWindow(control, GW_HWNDNEXT)) {
            char key = KeyOf(control);
            if (KeyFor(key) == 0 || !IsWindowVisible(control))
                continue;
            HWND target = ClassNameOf(control) == "Static" ? GetNextDlgTabItem(dialog, control, FALSE) : control;
            holders[key].push_back(target);
        }
        return holders;
    }

    OptionsKeyScope options;
    GameInstallation installation{StarterBuild::Developer};
    std::unique_ptr<StarterProcess> starter;
    HWND dialog = nullptr;
};

TEST_F(AccessKeys, EachKeyReachesItsControlAndASharedKeyTakesTurns)
{
    std::map<char, std::vector<HWND>> holders = keyHolders();
    if (holders.empty())
        GTEST_SKIP() << "the keyboard types none of this language's access keys";
    for (const auto& [key, controls] : holders) {
        if (controls.size() == 1 && IsPushButton(controls[0]))
            continue;  // a launch button's own key starts a run: the next test
        SCOPED_TRACE(testing::Message() << "Alt+" << key);
        std::vector<bool> checked;
        for (const auto& [otherKey, others] : holders)
            for (HWND other : others)
                checked.push_back(IsChecked(other));

        // A shared key goes round once and back to the first holder.
        const size_t presses = controls.size() == 1 ? 1 : controls.size() + 1;
        for (size_t press = 0; press < presses; ++press) {
            HWND expected = controls[press % controls.size()];
            PressWithAlt(key);
            EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == expected; }, 3000))
                << "press " << press + 1 << " should reach " << WindowText(expected) << ", focus is on "
                << WindowText(FocusOf(dialog));
        }

        // A check box of its own key is clicked; a shared key clicks nothing.
        size_t i = 0;
        for (const auto& [otherKey, others] : holders)
            for (HWND other : others) {
                bool toggled = controls.size() == 1 && other == controls[0] && ClassNameOf(other) == "Button" &&
                               !IsPushButton(other);
                EXPECT_EQ(IsChecked(other), toggled ? !checked[i] : checked[i]) << WindowText(other);
                ++i;
            }
    }
}

TEST_F(AccessKeys, TheLaunchButtonsOwnKeysStartTheGameAndTheEditor)
{
    std::map<char, std::vector<HWND>> holders = keyHolders();
    ASSERT_TRUE(SelectModRow(*starter, "mymod"));
    ASSERT_TRUE(BringToFront(dialog));
    for (int id : {IDC_PLAY, IDC_EDITOR}) {
        const char* program = id == IDC_PLAY ? "Valdun2.exe" : "Terrax2.exe";
        SCOPED_TRACE(program);
        // A key shared with another control only moves the focus (above).
        char key = KeyOf(starter->control(id));
        if (KeyFor(key) == 0 || holders[key].size() != 1)
            continue;
        PressWithAlt(key);
        // The report was once found empty just after it appeared: read it
        // again until it holds the command line.
        StandInReport report;
        WaitUntil([&] {
            report = WaitForStandInReport(installation, 1000);
            return report.count("commandline") != 0;
        }, 15000);
        EXPECT_NE(report["commandline"].find(program), std::string::npos)
            << "Alt+" << key << ": " << report.size() << " report lines, command line " << report["commandline"];
        StopStandIn(installation);
        ASSERT_TRUE(WaitForUnlockedDialog(*starter));
        installation.removeFile("System\\standin.stop");
        installation.removeFile("System\\standin_report.txt");
        ASSERT_TRUE(BringToFront(dialog));
    }
}

} // namespace
