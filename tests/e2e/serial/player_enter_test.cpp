// Enter in the player's mod list starts the game through the default button.
#include <gtest/gtest.h>

#include <windows.h>

#include "resources/resource_ids.h"
#include "support/game_run.h"
#include "support/installation.h"
#include "support/my_mod_layout.h"
#include "support/player_window.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

TEST(PlayerKeyboardByInput, EnterOnTheListStartsTheSelectedMod)
{
    StoredPlacementCleared cleared;
    GameInstallation installation(StarterBuild::Player);
    LayOutMyMod(installation);
    InstallStandInGame(installation, "End=window\r\n");
    StarterProcess starter(installation);
    HWND dialog = starter.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(SelectModRow(starter, "mymod"));

    PressKey(dialog, VK_RETURN);
    StandInReport report = WaitForStandInReport(installation);
    ASSERT_FALSE(report.empty());
    // The row selected is mymod, yet the argument names valdungame.ini; find lets other arguments
    // stand around it.
    EXPECT_NE(report["commandline"].find("-game:valdungame.ini"), std::string::npos) << report["commandline"];
    StopStandIn(installation);
    ASSERT_TRUE(WaitForUnlockedDialog(starter));
    EXPECT_EQ(StandInStarts(installation), 1);
    ExpectInstallationAsBefore(installation);

    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

} // namespace
