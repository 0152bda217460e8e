// Killing the starter at any moment of a game run, or of the undo a later
// start does for it, loses nothing: the next starter finishes the interrupted
// run's undo, and the installation is as it was before the run, file by file.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

constexpr int kModArchives = 100;    // enough to make prepare and undo take a while
constexpr int kOtherArchives = 300;  // parked archives of other mods
constexpr int kKillPointsPerPhase = 25;
const char kJournal[] = "System\\ValdunStarter.run";

std::string ArchiveName(const char* prefix, int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d.mod", prefix, number);
    return name;
}

// The id of the game that the given starter started, while it runs, or 0.
// (Wine may start helper programs of its own as children of a program.)
DWORD ChildProcess(DWORD parent, const char* executable)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry;
    entry.dwSize = sizeof entry;
    DWORD found = 0;
    for (BOOL more = Process32First(snapshot, &entry); more && found == 0; more = Process32Next(snapshot, &entry)) {
        if (entry.th32ParentProcessID == parent && lstrcmpiA(entry.szExeFile, executable) == 0)
            found = entry.th32ProcessID;
    }
    CloseHandle(snapshot);
    return found;
}

bool HasChildProcess(DWORD parent, const char* executable)
{
    return ChildProcess(parent, executable) != 0;
}

void Kill(StarterProcess& starter)
{
    TerminateProcess(starter.handle(), 9);
    WaitForSingleObject(starter.handle(), 5000);
}

// Waits without the polling step of WaitUntil, so that a kill lands close to
// the moment it is measured from.
bool WaitClosely(const std::function<bool()>& condition, DWORD timeoutMs = 15000)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(1);
    }
    return true;
}

class CrashSafetyTest : public testing::Test {
protected:
    GameInstallation installation{StarterBuild::Developer};

    // A run that moves archives, swaps the base descriptor and overrides keys
    // of both settings files. secondGeneration puts the game in place as the
    // second generation's, which makes the dump part of the run.
    void LayOut(bool secondGeneration)
    {
        game_ = secondGeneration ? "Valdun2.exe" : "ValdunMod.exe";
        installation.installStandIn("waiting_game", std::string("System\\") + game_);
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
                                                         std::string(5000, '3') + "\r\n[INTERNAL]\r\ngameAbnormalExit=1\r\n");
        installation.writeFile("System\\Corvel.ini", "[SOUND]\r\nvolume=7\r\n");
    }

    std::string flag(const char* name) const { return "System\\" + std::string(name); }

    // Waits until the game of the starter's run has started. On a busy
    // machine a run's prepare of 400 archives, and the game's start after it,
    // take many seconds: the bound is generous, and a starter that ends or
    // shows a box (a run that did not start) ends the wait at once.
    testing::AssertionResult WaitForGameStart(const StarterProcess& starter)
    {
        HWND box = nullptr;
        WaitUntil(
            [&] {
                box = WaitForMessageBox(starter.id(), 0);
                return installation.exists(flag("game-started.flag")) || !starter.running() || box != nullptr;
            },
            120000);
        if (installation.exists(flag("game-started.flag")))
            return testing::AssertionSuccess();
        if (box != nullptr)
            return testing::AssertionFailure() << "the starter shows a box instead: " << MessageBoxText(box);
        return testing::AssertionFailure() << (starter.running() ? "no game started within the bound"
                                                                 : "the starter ended without starting the game");
    }

    // Ends a game that a killed starter left running. A game that does not
    // see its flag in time (just started on a busy machine) is ended by force,
    // as a user would end a hung game. The flag stays until the next start has
    // recovered: a starter killed inside CreateProcess may leave a game that
    // shows up only after this look, and the recovery waits for that game.
    void EndOrphanedGame(DWORD killedStarter)
    {
        installation.writeFile(flag("end-game.flag"), "");
        if (!WaitUntil([&] { return !HasChildProcess(killedStarter, game_); }, 30000)) {
            HANDLE game = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ChildProcess(killedStarter, game_));
            if (game != nullptr) {
                TerminateProcess(game, 1);
                WaitForSingleObject(game, 5000);
                CloseHandle(game);
            }
        }
        EXPECT_FALSE(HasChildProcess(killedStarter, game_));
    }

    void ClearGameFlags()
    {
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
        ClearGameFlags();
    }

    FILETIME WriteTimeOf(const char* relative) const
    {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        GetFileAttributesExA(installation.path(relative).c_str(), GetFileExInfoStandard, &data);
        return data.ftLastWriteTime;
    }

    std::string Differences(const TreeSnapshot& before)
    {
        return CompareSnapshots(before, TakeSnapshot(installation.root()), {"System\\Valdun.ini", "System\\Corvel.ini"});
    }

    const char* game_ = "ValdunMod.exe";
};

enum class Phase { Prepare, Wait, Undo, Recovery };

struct PhaseCase {
    const char* name;
    Phase phase;
    DWORD stepMs;  // between kill points (the prepare's is measured)
};

void PrintTo(const PhaseCase& c, std::ostream* os)
{
    *os << c.name;
}

class KillPointTest : public CrashSafetyTest, public testing::WithParamInterface<PhaseCase> {
protected:
    DWORD MeasurePrepare();

    // One kill point: a run of crash.ini killed delay ms after the moment its
    // phase is measured from; for the recovery, the run is killed while the
    // game runs and the next starter is killed delay ms after its start.
    void KillAt(Phase phase, DWORD delay)
    {
        StarterProcess starter(installation, "-start -game:crash");
        ASSERT_TRUE(starter.started());
        switch (phase) {
        case Phase::Prepare:
            ASSERT_TRUE(WaitClosely([&] { return installation.exists(kJournal); }));
            break;
        case Phase::Wait:
        case Phase::Recovery:
            ASSERT_TRUE(WaitForGameStart(starter));
            break;
        case Phase::Undo:
            ASSERT_TRUE(WaitForGameStart(starter));
            installation.writeFile(flag("end-game.flag"), "");
            break;
        }
        if (phase != Phase::Recovery)
            Sleep(delay);
        Kill(starter);
        EndOrphanedGame(starter.id());
        if (phase == Phase::Recovery) {
            StarterProcess recovering(installation);
            ASSERT_TRUE(recovering.started());
            Sleep(delay);
            Kill(recovering);
        }
    }
};

// How long a whole run's prepare takes, from the journal's first write to the
// last override written (the game starts a moment later). The prepare's kill
// points stay inside it: a program that Wine is still creating when its
// starter is killed can hang past every attempt to end it. Files are only
// looked at, never opened, so as not to stand in the run's way.
DWORD KillPointTest::MeasurePrepare()
{
    const FILETIME untouched = WriteTimeOf("System\\Corvel.ini");
    StarterProcess starter(installation, "-start -game:crash");
    EXPECT_TRUE(WaitClosely([&] { return installation.exists(kJournal); }));
    const DWORD start = GetTickCount();
    EXPECT_TRUE(WaitClosely([&] {
        const FILETIME now = WriteTimeOf("System\\Corvel.ini");
        return CompareFileTime(&untouched, &now) != 0;
    }));
    const DWORD span = GetTickCount() - start;
    EXPECT_TRUE(WaitForGameStart(starter));
    installation.writeFile(flag("end-game.flag"), "");
    EXPECT_EQ(starter.waitForExit(30000), 0u);
    installation.removeFile(flag("end-game.flag"));
    installation.removeFile(flag("game-started.flag"));
    return span;
}

TEST_P(KillPointTest, TheNextStartPutsEveryFileBack)
{
    LayOut(false);
    const TreeSnapshot before = TakeSnapshot(installation.root());
    DWORD step = GetParam().stepMs;
    if (GetParam().phase == Phase::Prepare) {
        // The shortest of three: the first run of a fresh installation is the
        // slowest, and a kill point past the prepare would land inside the
        // game's creation.
        DWORD span = MeasurePrepare();
        for (int run = 1; run < 3; ++run)
            span = std::min(span, MeasurePrepare());
        ASSERT_EQ(Differences(before), "");
        // Half of it: a busy machine makes one prepare faster than another.
        step = std::max<DWORD>(1, span / 2 / kKillPointsPerPhase);
        std::printf("prepare: %lu ms, a kill point every %lu ms\n", span, step);
    }
    int changed = 0;
    for (int point = 0; point < kKillPointsPerPhase; ++point) {
        const DWORD delay = point * step;
        KillAt(GetParam().phase, delay);
        StartAgainAndClose();
        std::string differences = Differences(before);
        if (!differences.empty()) {
            ++changed;
            ADD_FAILURE() << GetParam().name << " kill after " << delay << " ms:\n" << differences;
        }
    }
    std::printf("%s: kill points tried: %d, left something changed: %d, files compared each time: %zu\n",
                GetParam().name, kKillPointsPerPhase, changed, before.size());
}

INSTANTIATE_TEST_SUITE_P(Phases, KillPointTest,
                         testing::Values(PhaseCase{"prepare", Phase::Prepare, 0}, PhaseCase{"wait", Phase::Wait, 20},
                                         PhaseCase{"undo", Phase::Undo, 8}, PhaseCase{"recovery", Phase::Recovery, 30}),
                         [](const testing::TestParamInfo<PhaseCase>& param) { return std::string(param.param.name); });

TEST_F(CrashSafetyTest, AGameStillRunningIsWaitedForBeforeAnythingMoves)
{
    LayOut(false);
    const TreeSnapshot before = TakeSnapshot(installation.root());
    DWORD killed = 0;
    {
        StarterProcess starter(installation, "-start -game:crash");
        ASSERT_TRUE(WaitForGameStart(starter));
        killed = starter.id();
        Kill(starter);
    }
    ASSERT_TRUE(HasChildProcess(killed, game_));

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
    ClearGameFlags();
    // The list has the focus again, and the launch buttons follow its selection.
    // Tests beside this one may take the foreground meanwhile: the dialog is
    // brought back first, which gives the focus to the control it had.
    const DWORD dialogThread = GetWindowThreadProcessId(again.dialog(), nullptr);
    HWND focus = nullptr;
    WaitUntil(
        [&] {
            SetForegroundWindow(again.dialog());
            GUITHREADINFO thread{};
            thread.cbSize = sizeof thread;
            focus = GetGUIThreadInfo(dialogThread, &thread) ? thread.hwndFocus : nullptr;
            return focus == again.control(1001);
        },
        5000);
    EXPECT_EQ(focus, again.control(1001));
    const bool selected = SendMessageA(again.control(1001), LVM_GETSELECTEDCOUNT, 0, 0) == 1;
    EXPECT_EQ(IsWindowEnabled(again.control(1002)) != FALSE, selected);
    EXPECT_EQ(IsWindowEnabled(again.control(1003)) != FALSE, selected);
    again.close();
    EXPECT_EQ(again.waitForExit(), 0u);
    EXPECT_EQ(Differences(before), "");
}

// The second generation with a large saved dump: a kill while the dump is
// copied, over the live dump before the game or back after it, leaves both
// dumps whole, and the game is never told a cut dump is good.
class LargeDumpTest : public CrashSafetyTest {
protected:
    static constexpr std::size_t kDumpSize = 256u << 20;

    void SetUp() override
    {
        LayOut(true);
        std::string dump(kDumpSize, '\0');
        for (std::size_t i = 0; i < dump.size(); i += 4096)
            dump[i] = static_cast<char>(i / 4096);
        installation.writeFile("arkos_valdungame.dmp", dump);
        installation.writeFile("ARKOS.DMP", "the live dump of another base");
    }

    std::string abnormalExit() const
    {
        return SettingsValue(installation.path("System\\Valdun.ini"), "INTERNAL", "gameAbnormalExit");
    }

    // Kills the run as soon as a draft (a dump copy's temporary file, named
    // as the platform names temporary files) appears in the game folder.
    void KillDuringCopyTo(const char* draft, bool endGameFirst)
    {
        StarterProcess starter(installation, "-start -game:crash");
        ASSERT_TRUE(starter.started());
        if (endGameFirst) {
            ASSERT_TRUE(WaitUntil([&] { return installation.exists(flag("game-started.flag")); }));
            installation.writeFile(flag("end-game.flag"), "");
        }
        ASSERT_TRUE(WaitClosely([&] {
            WIN32_FIND_DATAA entry;
            HANDLE search = FindFirstFileA(installation.path(draft).c_str(), &entry);
            if (search == INVALID_HANDLE_VALUE)
                return false;
            FindClose(search);
            return true;
        }, 30000)) << draft;
        Kill(starter);
        EndOrphanedGame(starter.id());
    }
};

TEST_F(LargeDumpTest, KillDuringTheCopyOverTheLiveDump)
{
    const TreeSnapshot before = TakeSnapshot(installation.root());
    KillDuringCopyTo("vsd*.tmp", false);
    StartAgainAndClose();
    TreeSnapshot after = TakeSnapshot(installation.root());
    // The live dump is the old one or the saved one, whole; cut short, the
    // copy may have replaced it or not, and the game is told to rebuild.
    const std::string& live = after["ARKOS.DMP"].content;
    EXPECT_TRUE(live == before.at("ARKOS.DMP").content || live == before.at("arkos_valdungame.dmp").content);
    EXPECT_EQ(abnormalExit(), "1");
    after.erase("ARKOS.DMP");
    TreeSnapshot expected = before;
    expected.erase("ARKOS.DMP");
    EXPECT_EQ(CompareSnapshots(expected, after, {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
}

TEST_F(LargeDumpTest, KillDuringTheCopyBackAfterANormalEnd)
{
    // As the game leaves it after a normal end (the stand-in leaves it alone).
    WritePrivateProfileStringA("INTERNAL", "gameAbnormalExit", "0", installation.path("System\\Valdun.ini").c_str());
    const TreeSnapshot before = TakeSnapshot(installation.root());
    KillDuringCopyTo("vsd*.tmp", true);
    StartAgainAndClose();
    // The game left the dump good: the saved dump is the live one's whole copy
    // with its times, which are the saved dump's own from before the run.
    TreeSnapshot after = TakeSnapshot(installation.root());
    EXPECT_EQ(after["ARKOS.DMP"].content, before.at("arkos_valdungame.dmp").content);
    EXPECT_EQ(abnormalExit(), "0");
    after.erase("ARKOS.DMP");
    TreeSnapshot expected = before;
    expected.erase("ARKOS.DMP");
    EXPECT_EQ(CompareSnapshots(expected, after, {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
}

} // namespace
