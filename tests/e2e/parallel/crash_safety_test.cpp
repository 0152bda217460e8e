// Killing the starter at any moment of a game run loses nothing: the next
// starter finishes the interrupted run's undo, and the installation is as it
// was before the run, file by file.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>

#include "support/installation.h"
#include "support/list_view.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

constexpr int kModArchives = 400;     // as many as one ARKO value can name
constexpr int kOtherArchives = 1500;  // parked archives of other mods

std::string ArchiveName(const char* prefix, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d.mod", prefix, number);
    return name;
}

// The game that the given starter started, while it runs. (Wine may start
// helper programs of its own as children of a program.)
bool HasChildProcess(DWORD parent)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry;
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32First(snapshot, &entry); more && !found; more = Process32Next(snapshot, &entry))
        found = entry.th32ParentProcessID == parent && lstrcmpiA(entry.szExeFile, "ValdunMod.exe") == 0;
    CloseHandle(snapshot);
    return found;
}

class CrashSafetyTest : public testing::Test {
protected:
    GameInstallation installation{StarterBuild::Developer};

    void SetUp() override
    {
        // First generation (no "Valdun2.exe"): the dump is not part of a run.
        installation.installStandIn("waiting_game", "System\\ValdunMod.exe");
        std::string arko;
        for (int i = 1; i <= kModArchives; ++i) {
            arko += (i > 1 ? "  " : "") + ArchiveName("c", i);
            installation.writeFile("Data\\modarko\\" + ArchiveName("c", i), "mod archive " + std::to_string(i));
        }
        for (int i = 1; i <= kOtherArchives; ++i)
            installation.writeFile("Data\\modarko\\" + ArchiveName("x", i), "other archive " + std::to_string(i));
        installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n[GAME]\r\nworld=valdun\r\n");
        installation.writeFile("System\\crash.ini",
                               "[FILES]\r\nARKO=" + arko +
                                   "\r\n[MOD]\r\nBase=ValdunGame\r\n[OVERRIDES]\r\nGAME.difficulty=hard\r\n"
                                   "GAME.speed=9\r\nGAME.difficulty=insane\r\n[OVERRIDES_SP]\r\nSOUND.volume=0\r\n");
        installation.writeFile("System\\Valdun.ini", "[GAME]\r\ndifficulty=normal\r\nspeed=" +
                                                         std::string(5000, '3') + "\r\n");
        installation.writeFile("System\\Corvel.ini", "[SOUND]\r\nvolume=7\r\n");
    }

    std::string flag(const char* name) const { return "System\\" + std::string(name); }

    // Ends a game that a killed starter left running, and clears the flags.
    void EndOrphanedGame(DWORD killedStarter)
    {
        installation.writeFile(flag("end-game.flag"), "");
        ASSERT_TRUE(WaitUntil([&] { return !HasChildProcess(killedStarter); }));
        installation.removeFile(flag("end-game.flag"));
        installation.removeFile(flag("game-started.flag"));
    }

    // Starts a starter as a user would after the crash and waits until its
    // list shows: by then any recovery is done.
    void StartAgainAndClose()
    {
        StarterProcess starter(installation);
        ASSERT_NE(starter.waitForDialog(), nullptr);
        ASSERT_TRUE(WaitUntil([&] { return !ReadListRows(starter.control(1001)).empty(); }));
        starter.close();
        ASSERT_EQ(starter.waitForExit(), 0u);
    }

    std::string Differences(const TreeSnapshot& before)
    {
        return CompareSnapshots(before, TakeSnapshot(installation.root()), {"System\\Valdun.ini", "System\\Corvel.ini"});
    }
};

TEST_F(CrashSafetyTest, KillingTheStarterDuringPrepareOrUndoLosesNothing)
{
    const TreeSnapshot before = TakeSnapshot(installation.root());
    int tried = 0;
    int changed = 0;
    // Kill points spread over the prepare (from the start of the process) and
    // over the undo (from the end of the game).
    for (bool duringUndo : {false, true}) {
        for (DWORD delay = 0; delay <= 300; delay += 20) {
            {
                StarterProcess starter(installation, "-start -game:crash");
                ASSERT_TRUE(starter.started());
                if (duringUndo) {
                    ASSERT_TRUE(WaitUntil([&] { return installation.exists(flag("game-started.flag")); }));
                    installation.writeFile(flag("end-game.flag"), "");
                }
                Sleep(delay);  // the kill point
                TerminateProcess(starter.handle(), 9);
                WaitForSingleObject(starter.handle(), 5000);
                EndOrphanedGame(starter.id());
            }
            StartAgainAndClose();
            ++tried;
            std::string differences = Differences(before);
            if (!differences.empty()) {
                ++changed;
                ADD_FAILURE() << (duringUndo ? "undo" : "prepare") << " kill after " << delay << " ms:\n"
                              << differences;
            }
        }
    }
    std::printf("kill points tried: %d, left something changed: %d, files compared each time: %zu\n", tried,
                changed, before.size());
}

TEST_F(CrashSafetyTest, AGameStillRunningIsWaitedForBeforeAnythingMoves)
{
    const TreeSnapshot before = TakeSnapshot(installation.root());
    DWORD killed = 0;
    {
        StarterProcess starter(installation, "-start -game:crash");
        ASSERT_TRUE(WaitUntil([&] { return installation.exists(flag("game-started.flag")); }));
        killed = starter.id();
        TerminateProcess(starter.handle(), 9);
        WaitForSingleObject(starter.handle(), 5000);
    }
    ASSERT_TRUE(HasChildProcess(killed));

    StarterProcess again(installation);
    ASSERT_NE(again.waitForDialog(), nullptr);
    // While the game runs, its files stay as the game has them and the dialog
    // stays locked, with no list yet.
    EXPECT_TRUE(installation.exists("Data\\" + ArchiveName("c", 1)));
    EXPECT_TRUE(ReadListRows(again.control(1001)).empty());
    EXPECT_FALSE(IsWindowEnabled(again.control(1002)));
    EXPECT_EQ(SendMessageA(again.dialog(), WM_NULL, 0, 0), 0);  // still answers

    EndOrphanedGame(killed);
    ASSERT_TRUE(WaitUntil([&] { return !ReadListRows(again.control(1001)).empty(); }));
    EXPECT_TRUE(IsWindowEnabled(again.control(1002)));
    again.close();
    EXPECT_EQ(again.waitForExit(), 0u);
    EXPECT_EQ(Differences(before), "");
}

} // namespace
