// The access keys of the developer dialog, typed as a user types them: Alt
// and the underlined letter reach the control it belongs to; a letter that
// two controls share moves the focus from one to the other and clicks
// neither. Keyboard input needs the foreground, so these run alone.
#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/access_key.h"
#include "resources/resource_ids.h"
#include "support/game_run.h"
#include "support/installation.h"
#include "support/my_mod_layout.h"
#include "support/options_key.h"
#include "support/screen_settings.h"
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

void PressWithAlt(char key)
{
    HeldKey alt(VK_MENU);
    TapKey(static_cast<WORD>(std::toupper(static_cast<unsigned char>(key))));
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
    return static_cast<char>(std::toupper(static_cast<unsigned char>(AccessKeyOf(WindowText(control).c_str()))));
}

class AccessKeys : public testing::TestWithParam<const char*> {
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
    // control after it. Launch buttons are left out: their keys start runs.
    std::map<char, std::vector<HWND>> keyHolders() const
    {
        std::map<char, std::vector<HWND>> holders;
        for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
             control = GetWindow(control, GW_HWNDNEXT)) {
            char key = KeyOf(control);
            if (key == 0 || !IsWindowVisible(control) || IsPushButton(control))
                continue;
            HWND target = ClassNameOf(control) == "Static" ? GetNextDlgTabItem(dialog, control, FALSE) : control;
            holders[key].push_back(target);
        }
        return holders;
    }

    OptionsKeyScope options;
    InterfaceLanguage language{GetParam()};
    GameInstallation installation{StarterBuild::Developer};
    std::unique_ptr<StarterProcess> starter;
    HWND dialog = nullptr;
};

TEST_P(AccessKeys, EachKeyReachesItsControlAndASharedKeyTakesTurns)
{
    std::map<char, std::vector<HWND>> holders = keyHolders();
    ASSERT_GE(holders.size(), 9u);
    int shared = 0;
    for (const auto& [key, controls] : holders) {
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

        // A check box of its own key is clicked; shared keys click nothing.
        size_t i = 0;
        for (const auto& [otherKey, others] : holders)
            for (HWND other : others) {
                bool toggled = controls.size() == 1 && other == controls[0] && ClassNameOf(other) == "Button";
                EXPECT_EQ(IsChecked(other), toggled ? !checked[i] : checked[i]) << WindowText(other);
                ++i;
            }
        shared += controls.size() > 1 ? 1 : 0;
    }
    EXPECT_GE(shared, 1);  // both languages have a pair
}

TEST_P(AccessKeys, TheLaunchButtonsKeysStartTheGameAndTheEditor)
{
    ASSERT_TRUE(SelectModRow(*starter, "mymod"));
    ASSERT_TRUE(BringToFront(dialog));
    for (int id : {IDC_PLAY, IDC_EDITOR}) {
        const char* program = id == IDC_PLAY ? "Valdun2.exe" : "Terrax2.exe";
        SCOPED_TRACE(program);
        PressWithAlt(KeyOf(starter->control(id)));
        StandInReport report = WaitForStandInReport(installation);
        EXPECT_NE(report["commandline"].find(program), std::string::npos) << report["commandline"];
        StopStandIn(installation);
        ASSERT_TRUE(WaitForUnlockedDialog(*starter));
        installation.removeFile("System\\standin.stop");
        installation.removeFile("System\\standin_report.txt");
        ASSERT_TRUE(BringToFront(dialog));
    }
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, AccessKeys, testing::Values("en_US", "de_DE"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2);
                         });

} // namespace
