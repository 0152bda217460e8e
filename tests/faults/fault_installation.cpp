/*
 * Lays out a fixed installation, runs the starter in it with an optional fault, and turns the
 * outcome into comparable data. LoggedRun wraps RunStarter with a log file that it parses and
 * deletes, while StateOf and Differences reduce two installations to a text that lists how they
 * differ. Both sides of Differences should come from StateOf, which guarantees the entries it
 * looks up. Log and fault are handed over in this process's own environment variables, so two runs
 * must not overlap within one process.
 */
#include "faults/fault_installation.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "support/game_run.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

// StateOf takes these out of the byte comparison and keeps their values instead, under these exact
// spellings.
const char* const kSettingsFiles[] = {"System\\Valdun.ini", "System\\Corvel.ini"};

// Every file gets a time of its own, the same in every installation, so that
// two installations laid out alike compare equal after the same run.
void FixTimes(const std::string& root)
{
    // The third field is the day of the week, which SystemTimeToFileTime ignores; 4 is the day and
    // 10 the hour.
    SYSTEMTIME base = {2021, 3, 0, 4, 10, 0, 0, 0};
    FILETIME time;
    SystemTimeToFileTime(&base, &time);
    ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    for (const auto& [relative, state] : TakeSnapshot(root)) {
        if (state.directory)
            continue;
        // File times count units of 100 nanoseconds, so this adds one minute: the first file gets
        // 10:01, the second 10:02. The step comes before the open, so a file that cannot be opened
        // uses up its minute and the others keep their times.
        ticks.QuadPart += 60ull * 10000000ull;
        FILETIME stamp{ticks.LowPart, ticks.HighPart};
        HANDLE file = CreateFileA((root + relative).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0,
                                  nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            SetFileTime(file, &stamp, &stamp, &stamp);
            CloseHandle(file);
        }
    }
}

void CopyTimes(const std::string& from, const std::string& to)
{
    FILETIME created, accessed, written;
    HANDLE source = CreateFileA(from.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE target = CreateFileA(to.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // If the source's times cannot be read, the target keeps its own.
    if (GetFileTime(source, &created, &accessed, &written))
        SetFileTime(target, &created, &accessed, &written);
    CloseHandle(source);
    CloseHandle(target);
}

} // namespace

void LayOut(const GameInstallation& installation, bool firstGeneration)
{
    InstallStandInGame(installation, "End=now\r\nAbnormalExit=0\r\n", firstGeneration);
    installation.writeFile("System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n[GAME]\r\nworld=valdun\r\n");
    // Two blanks part the archive names, while the second name holds a single blank itself. The
    // overrides differ from the values laid out below (speed 9 against 3, volume 0 against 7), so
    // one left behind shows up as a changed value.
    installation.writeFile("System\\swap.ini", "[FILES]\r\nARKO=swap1.mod  my archive.mod\r\n[MOD]\r\nBase=ValdunGame\r\n"
                                               "[OVERRIDES]\r\nGAME.speed=9\r\nGAME.difficulty=hard\r\n"
                                               "[OVERRIDES_SP]\r\nSOUND.volume=0\r\n");
    installation.writeFile("System\\Valdun.ini",
                           "[GAME]\r\ndifficulty=normal\r\nspeed=3\r\n[INTERNAL]\r\ngameAbnormalExit=0\r\n");
    installation.writeFile("System\\Corvel.ini", "[SOUND]\r\nvolume=7\r\n");
    installation.writeFile("Data\\game.arc", "an archive of the game itself");
    installation.writeFile("Data\\modarko\\other1.mod", "parked archive of another mod");
    installation.writeFile("Data\\modarko\\other2.mod", "parked archive of another mod");
    installation.writeFile("Data\\modarko\\swap1.mod", "the mod's first archive");
    installation.writeFile("Data\\modarko\\my archive.mod", "the mod's archive with a blank");
    if (!firstGeneration) {
        installation.writeFile("arkos_valdungame.dmp", "saved dump of ValdunGame");
        installation.writeFile("ARKOS.DMP", "saved dump of ValdunGame");
    }
    // Must follow the last write, since writing a file again would replace its fixed time. The
    // dumps' times are made equal only afterwards, because this call gives each file a different
    // minute.
    FixTimes(installation.root());
    if (!firstGeneration)
        CopyTimes(installation.path("arkos_valdungame.dmp"), installation.path("ARKOS.DMP"));
}

InstallationState StateOf(const GameInstallation& installation)
{
    InstallationState state;
    state.files = TakeSnapshot(installation.root());
    // Erasing yields the next entry, so the iterator is advanced only when nothing was removed.
    for (auto entry = state.files.begin(); entry != state.files.end();) {
        if (entry->first.rfind("System\\standin_", 0) == 0)
            entry = state.files.erase(entry);
        else
            ++entry;
    }
    for (const char* settings : kSettingsFiles) {
        // A missing settings file gets an empty entry here, so it is treated as empty text and
        // shows up as absent values. Both names thus always exist in the settings map.
        state.settings[settings] = SettingsValues(state.files[settings].content);
        state.files.erase(settings);
    }
    return state;
}

std::string Differences(const InstallationState& expected, const InstallationState& found)
{
    std::string differences = CompareSnapshots(expected.files, found.files);
    for (const auto& [file, values] : expected.settings) {
        // Throws if the file has no entry, which cannot happen with a state made by StateOf.
        const auto& other = found.settings.at(file);
        for (const auto& [key, value] : values) {
            auto seen = other.find(key);
            // A game told to rebuild its dump (the dump is a cache) has lost nothing.
            if (key == "internal|gameabnormalexit" && value == "0" && seen != other.end() && seen->second == "1")
                continue;
            if (seen == other.end() || seen->second != value)
                differences += "value changed: " + file + " " + key + "=" +
                               (seen == other.end() ? "<absent>" : seen->second) + " (was " + value + ")\n";
        }
        for (const auto& [key, value] : other) {
            if (values.count(key) == 0)
                differences += "value added: " + file + " " + key + "=" + value + "\n";
        }
    }
    return differences;
}

namespace {

void SetFaultEnvironment(const std::string& log, const char* fault, long at)
{
    // A null value deletes the variable, so an empty log or a null fault leaves nothing over from
    // an earlier run.
    SetEnvironmentVariableA("STARTER_FAULT_LOG", log.empty() ? nullptr : log.c_str());
    SetEnvironmentVariableA("STARTER_FAULT", fault);
    SetEnvironmentVariableA("STARTER_FAULT_AT", fault != nullptr ? std::to_string(at).c_str() : nullptr);
}

} // namespace

// Sees a run through without a user: it answers message boxes, closes an idle window and gives up
// on a run that takes too long. What it met on the way is returned in the Launch.
Launch RunStarter(const GameInstallation& installation, const char* arguments, const std::string& log,
                  const char* fault, long at)
{
    // Under load, 64-bit Wine now and then fails to create a process (error
    // 1359: the new process died before it ran a line of the program). The
    // starter then never ran, so it is started again, at most twice, and
    // each such failure is kept for the case's line.
    Launch launch;
    // Set before the process is created and cleared after the last try, so that processes started
    // later do not inherit the fault.
    SetFaultEnvironment(log, fault, at);
    std::optional<StarterProcess> started;
    for (int tries = 0; tries < 3 && !launch.started; ++tries) {
        started.emplace(installation, arguments);
        launch.started = started->started();
        if (!launch.started)
            launch.startErrors.push_back(started->startError());
    }
    SetFaultEnvironment("", nullptr, 0);
    StarterProcess& starter = *started;
    const bool runsByItself = std::string(arguments).find("-start") != std::string::npos;
    const DWORD start = GetTickCount();
    DWORD idleSince = 0;
    while (starter.running()) {
        if (HWND box = VisibleMessageBox(starter.id())) {
            launch.told.push_back(MessageBoxText(box));
            HWND cancel = GetDlgItem(box, IDCANCEL);
            // A box that offers Cancel is answered with it; one without is merely dismissed.
            if (cancel != nullptr && IsWindowVisible(cancel))
                PressMessageBoxButton(box, IDCANCEL);
            else
                DismissMessageBox(box);
            // Without this wait the next round could find the same box and record its text twice.
            WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
            continue;
        }
        if (StarterIdle(starter.id())) {
            // A -start that showed a message and dropped its run, or one that
            // sits unlocked, is closed as a user would close it; the second
            // only once it has stayed so for a while.
            if (idleSince == 0)
                idleSince = GetTickCount();
            // Without -start, or once a message was shown, the first idle round closes the window.
            // A silent -start must first stay idle for 3000 ms, scaled, and only that case sets
            // stayedOpen.
            if (!runsByItself || !launch.told.empty() || GetTickCount() - idleSince > ScaledTimeout(3000)) {
                launch.stayedOpen = runsByItself && launch.told.empty();
                PostMessageA(StarterDialog(starter.id()), WM_SYSCOMMAND, SC_CLOSE, 0);
                if (starter.waitForExit(10000) == STILL_ACTIVE)
                    launch.told.push_back("<did not end when closed>");
                break;
            }
        } else {
            // Any busy moment restarts the count, so only unbroken idleness adds up.
            idleSince = 0;
        }
        // The unsigned difference stays right even when the tick counter wraps past zero.
        if (GetTickCount() - start > ScaledTimeout(60000)) {
            launch.told.push_back("<no end within a minute>");
            break;
        }
        Sleep(10);
    }
    // Does not wait any longer, as the starter has either ended or been given up on above.
    launch.exitCode = starter.waitForExit(0);
    return launch;
}

std::string ReadText(const std::string& path)
{
    // Binary mode keeps CR LF pairs as they are. A file that cannot be opened gives an empty
    // string.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

namespace {

std::string LogPath(const GameInstallation& installation)
{
    // Beside the installation, not in it: the log is no file of the game.
    std::string root = installation.root();
    // Drops the root's closing backslash, so "C:\t\case1\" becomes "C:\t\case1.seam.log".
    return root.substr(0, root.size() - 1) + ".seam.log";
}

} // namespace

std::vector<SeamCall> LoggedRun(const GameInstallation& installation, const char* arguments, Launch& launch,
                                const char* fault, long at)
{
    const std::string log = LogPath(installation);
    // Removes a log left by an earlier run, whose calls could otherwise be taken for this run's.
    DeleteFileA(log.c_str());
    launch = RunStarter(installation, arguments, log, fault, at);
    std::vector<SeamCall> calls = ParseSeamLog(ReadText(log));
    DeleteFileA(log.c_str());
    return calls;
}

