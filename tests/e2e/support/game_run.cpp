/*
 * Sets up game runs inside a test installation, drives the starter's dialog through them and reads
 * back what they left on disk. Tests and the started programs signal each other through files in
 * the System directory, so most waits here poll a file or a window until a timeout. An
 * installation has to be laid out before a starter or a game is started in it. Failures come back
 * as an empty value, false or an AssertionResult, leaving the calling test to assert on them.
 */
#include "support/game_run.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/journal/run_journal.h"
#include "support/list_view.h"
#include "support/wait.h"

void InstallStandInGame(const GameInstallation& installation, const std::string& runLines, bool firstGeneration)
{
    installation.installStandIn("standin_game", firstGeneration ? "System\\ValdunMod.exe" : "System\\Valdun2.exe");
    installation.writeFile("System\\standin.cfg", "[Run]\r\n" + runLines);
}

namespace {

StandInReport ParseStandInReport(const std::string& text)
{
    StandInReport report;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Names hold no '=': the value is everything after the first one.
        std::size_t equals = line.find('=');
        // A line without '=' is skipped; "a=b=c" stores "b=c" under "a".
        if (equals != std::string::npos)
            report[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return report;
}

} // namespace

// Returns an empty report on timeout, so callers have to check for that before looking up names.
StandInReport WaitForStandInReport(const GameInstallation& installation, DWORD timeoutMs)
{
    // The report is moved in place whole, but a moment after the move it may
    // not open yet: wait until it reads.
    StandInReport report;
    WaitUntil(
        [&] {
            report = ParseStandInReport(installation.readFile("System\\standin_report.txt"));
            return !report.empty();
        },
        timeoutMs);
    return report;
}

void StopStandIn(const GameInstallation& installation)
{
    installation.writeFile("System\\standin.stop", "");
}

int StandInStarts(const GameInstallation& installation)
{
    const std::string runs = installation.readFile("System\\standin_runs.txt");
    // Counts line ends, so a last line without one is not counted.
    return static_cast<int>(std::count(runs.begin(), runs.end(), '\n'));
}

// The result tells only whether the dump was copied. The copy overwrites an ARKOS.DMP that is
// already there.
bool LayOutSecondGenerationRun(const GameInstallation& installation, const std::string& archive)
{
    installation.installStandIn("waiting_game", "System\\Valdun2.exe");
    installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n[GAME]\r\nworld=valdun\r\n");
    installation.writeFile("System\\mymod.ini", "[FILES]\r\nARKO=" + archive +
                                                  "\r\n[MOD]\r\nBase=ValdunGame\r\n"
                                                  "[OVERRIDES]\r\nGAME.speed=9\r\n[OVERRIDES_SP]\r\nSOUND.volume=0\r\n");
    installation.writeFile("System\\Valdun.ini", "[GAME]\r\nspeed=1\r\n[INTERNAL]\r\ngameAbnormalExit=0\r\n");
    installation.writeFile("System\\Corvel.ini", "[SOUND]\r\nvolume=7\r\n");
    installation.writeFile("Data\\modarko\\" + archive, "the mod's archive");
    installation.writeFile("arkos_valdungame.dmp", "the saved dump");
    // The live dump is the saved one's copy, as after the last run.
    return CopyFileA(installation.path("arkos_valdungame.dmp").c_str(), installation.path("ARKOS.DMP").c_str(),
                     FALSE) != FALSE;
}

// Starts a real process so that the journal's id and start time belong to a program that is still
// running. Valdun2.exe must already be installed. After true, the caller owns both handles in game
// and has to end the process.
bool StartInterruptedRun(const GameInstallation& installation, PROCESS_INFORMATION& game)
{
    std::string commandLine = "\"" + installation.path("System\\Valdun2.exe") + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        installation.systemDir().c_str(), &startup, &game))
        return false;
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(game.hProcess, &created, &exited, &kernel, &user))
        return false;
    RunJournal journal;
    journal.mod = "mymod";
    journal.base = "mymod";
    // Speed 1 is the value LayOutSecondGenerationRun writes to Valdun.ini, while its mod overrides
    // it with 9.
    journal.overrides = {{SettingsFile::Game, "GAME", "speed", "1"}};
    journal.gameStarting = true;
    journal.gameExecutable = "Valdun2.exe";
    journal.gameProcessId = game.dwProcessId;
    // Joins the two 32-bit halves of the creation time: high 1 and low 2 give 4294967298. The cast
    // comes first because shifting a 32-bit value by 32 is undefined.
    journal.gameStartTime = (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
    installation.writeFile("System\\ValdunStarter.run", FormatRunJournal(journal));
    return true;
}

testing::AssertionResult StartsQuietly(const GameInstallation& installation)
{
    StarterProcess starter(installation);
    if (starter.waitForDialog() == nullptr)
        return testing::AssertionFailure() << "no dialog";
    if (!WaitUntil([&] { return !ReadListRows(starter.control(1001)).empty(); }))
        return testing::AssertionFailure() << "no list";
    // The dialog itself is one window of class #32770, so a count of 2 means a message box is open
    // too. Its text is read before close(), while the box still exists to be read.
    const std::size_t windows = TopLevelWindows(starter.id(), "#32770").size();
    HWND box = windows > 1 ? WaitForMessageBox(starter.id(), 0) : nullptr;
    const std::string text = box != nullptr ? MessageBoxText(box) : std::string();
    starter.close();
    const DWORD exit = starter.waitForExit();
    if (windows != 1)
        return testing::AssertionFailure() << windows << " windows: " << text;
    if (exit != 0)
        return testing::AssertionFailure() << "exit code " << exit;
    return testing::AssertionSuccess();
}

// On success the starter was killed in mid-run, the game has ended too, and journal holds what the
// starter had written by then.
testing::AssertionResult KillDuringGame(const GameInstallation& installation, StarterProcess& starter,
                                        RunJournal& journal)
{
    if (!WaitUntil([&] { return installation.exists("System\\game-started.flag"); }, 15000))
        return testing::AssertionFailure() << "the game did not start";
    if (!WaitUntil([&] {
            return ParseRunJournal(installation.readFile("System\\ValdunStarter.run"), journal) &&
                   journal.gameProcessId != 0;
        }))
        return testing::AssertionFailure() << "no journal with the game's id";
    TerminateProcess(starter.handle(), 9);
    // TerminateProcess returns before the process is gone, so its end is awaited before the game
    // is told to finish.
    if (WaitForSingleObject(starter.handle(), 5000) != WAIT_OBJECT_0)
        return testing::AssertionFailure() << "the starter did not end";
    // Opened before the flag is written: the handle keeps the id from being reused while the game
    // ends. A null handle is taken as a game that has already ended.
    HANDLE game = OpenProcess(SYNCHRONIZE, FALSE, journal.gameProcessId);
    installation.writeFile("System\\end-game.flag", "");
    const bool ended = game == nullptr || WaitForSingleObject(game, 15000) == WAIT_OBJECT_0;
    if (game != nullptr)
        CloseHandle(game);
    return ended ? testing::AssertionSuccess() : testing::AssertionFailure() << "the game did not end";
}

// Only the labels are lowercased, so name must be given in lower case: "mymod" finds "MyMod", but
// "MyMod" finds nothing. The first match is selected, and the result is then whether the play
// button became enabled within 5 seconds.
bool SelectModRow(const StarterProcess& starter, const char* name)
{
    std::vector<ListRow> rows = ReadListRows(starter.control(1001));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string label = rows[i].text;
        std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::tolower(c); });
        if (label.find(name) != std::string::npos) {
            SelectListRow(starter.control(1001), static_cast<int>(i));
            return WaitUntil([&] { return IsWindowEnabled(starter.control(1002)) != FALSE; }, 5000);
        }
    }
    return false;
}

void ClickPlay(const StarterProcess& starter)
{
    // Posted rather than sent, so the test goes on without waiting for the click to be handled.
    PostMessageA(starter.control(1002), BM_CLICK, 0, 0);
}

bool WaitForUnlockedDialog(const StarterProcess& starter, DWORD timeoutMs)
{
    return WaitUntil([&] { return IsWindowEnabled(starter.control(1001)) != FALSE; }, timeoutMs);
}

// The directory must end in a backslash, since the pattern is appended to it directly.
int TemporaryDescriptorBackups(const std::string& directory)
{
    int count = 0;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "ini*.tmp").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    // FindFirstFileA has already delivered the first match, so it is counted before the next is
    // asked for.
    do
        ++count;
    while (FindNextFileA(search, &entry));
    FindClose(search);
    return count;
}

std::string ModFilesIn(const std::string& directory)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "*.mod").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do
            names.push_back(entry.cFileName);
        while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    // The search promises no order; sorting makes the result comparable, so b.mod and a.mod give
    // "a.mod;b.mod". No match gives an empty string.
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += ';';
        joined += name;
    }
    return joined;
}

std::string SettingsValue(const std::string& file, const char* section, const char* key)
{
    char value[8192];
    // The default tells a missing key from one with an empty value. The file needs a full path, as
    // a bare name is looked up in the Windows directory.
    GetPrivateProfileStringA(section, key, "<absent>", value, sizeof value, file.c_str());
    return value;
}
