#include "explore/explore_run_win.h"

#include <windows.h>

#include <commctrl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "explore/rest_state_win.h"
#include "support/game_run.h"
#include "support/list_view.h"
#include "support/installation.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/user_input.h"
#include "support/wait.h"

namespace {

// The exit code of a starter that a step ended on the spot.
constexpr DWORD kKilledCode = 99;
const char kJournal[] = "System\\ValdunStarter.run";
// The beginnings of the starters' own box texts (resources/common/messages_en.rc).
const char kHeldText[] = "Another program holds this file";
const char kStartWithoutText[] = "Start the game without this change?";
const char kStartWithoutButton[] = "Start without it";

// Real keys go to the one foreground window: one case at a time gives them.
// A window of another case that comes to the front at that moment can still
// take them: the count lets a case that failed meanwhile be played again.
std::mutex g_input;
std::atomic<unsigned> g_keyPresses{0};

bool Tracing()
{
    static const bool trace = GetEnvironmentVariableA("STARTER_EXPLORE_TRACE", nullptr, 0) > 0;
    return trace;
}

void Trace(const std::string& what)
{
    if (Tracing())
        std::fprintf(stderr, "          %s\n", what.c_str());
}

std::string OneLine(const std::string& text)
{
    std::string line;
    for (char ch : text) {
        if (ch == '\r')
            line += "\\r";
        else if (ch == '\n')
            line += "\\n";
        else
            line += ch;
    }
    return line;
}

std::set<std::string> LowerSet(const std::string& joined)
{
    std::set<std::string> names;
    std::size_t start = 0;
    while (start < joined.size()) {
        std::size_t end = joined.find(';', start);
        if (end == std::string::npos)
            end = joined.size();
        if (end > start)
            names.insert(LowerAscii(joined.substr(start, end - start)));
        start = end + 1;
    }
    return names;
}

std::string Joined(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ";") + name;
    return text.empty() ? "(none)" : text;
}

std::vector<HWND> Buttons(HWND box)
{
    std::vector<HWND> buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (lstrcmpiA(ClassNameOf(child).c_str(), "Button") == 0 && IsWindowVisible(child) && IsWindowEnabled(child))
            buttons.push_back(child);
    }
    return buttons;
}

// The processes of the system, by id: their parent and file name.
std::vector<PROCESSENTRY32> Processes()
{
    std::vector<PROCESSENTRY32> processes;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return processes;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        processes.push_back(entry);
    CloseHandle(snapshot);
    return processes;
}

DWORD ParentOf(DWORD processId)
{
    for (const PROCESSENTRY32& entry : Processes()) {
        if (entry.th32ProcessID == processId)
            return entry.th32ParentProcessID;
    }
    return 0;
}

// The id of a child of processId with that file name, or 0.
DWORD ChildNamed(DWORD processId, const char* name)
{
    for (const PROCESSENTRY32& entry : Processes()) {
        if (entry.th32ParentProcessID == processId && lstrcmpiA(entry.szExeFile, name) == 0)
            return entry.th32ProcessID;
    }
    return 0;
}

// Selects the row labelled name (a title or a file name, without case).
bool SelectRow(StarterProcess& starter, const std::string& name)
{
    if (starter.waitForDialog(5000) == nullptr)
        return false;
    HWND list = starter.control(1001);
    std::vector<ListRow> rows = ReadListRows(list);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Labels begin with a blank; a row without a title shows the file name.
        std::string label = LowerAscii(rows[i].text);
        label.erase(0, label.find_first_not_of(' '));
        if (label == LowerAscii(name) || label == LowerAscii(name) + ".ini") {
            SelectListRow(list, static_cast<int>(i));
            return WaitUntil([&] { return IsWindowEnabled(starter.control(1002)) != FALSE; }, 5000);
        }
    }
    std::string labels;
    for (const ListRow& row : rows)
        labels += " [" + row.text + "]";
    Trace("no row " + name + " among" + labels);
    return false;
}

// Presses a box's button as a click would; true when it agreed to start
// the game without a change the mod asks for.
bool Press(HWND box, HWND button)
{
    const std::string text = MessageBoxText(box);
    const std::string label = WindowText(button);
    Trace("box \"" + OneLine(text.substr(0, 160)) + "\": " + label);
    PressMessageBoxButton(box, GetDlgCtrlID(button));
    return text.find(kStartWithoutText) != std::string::npos && label.find(kStartWithoutButton) != std::string::npos;
}

void FixTimes(const GameInstallation& installation, const std::vector<CaseEntry>& entries)
{
    // Later entries are newer: the same name in Data\ and Data\modarko\ has a
    // newer and an older copy.
    SYSTEMTIME base = {2021, 3, 0, 4, 10, 0, 0, 0};
    FILETIME time;
    SystemTimeToFileTime(&base, &time);
    ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    for (const CaseEntry& entry : entries) {
        ticks.QuadPart += 60ull * 10000000ull;
        if (entry.folder)
            continue;
        FILETIME stamp{ticks.LowPart, ticks.HighPart};
        HANDLE file = CreateFileA(installation.path(entry.path).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            SetFileTime(file, &stamp, &stamp, &stamp);
            CloseHandle(file);
        }
    }
}

std::string GameInstructions(const CaseGame& game)
{
    std::string lines = game.endsAtOnce ? "End=now\r\n" : "End=window\r\n";
    if (game.abnormalExit >= 0)
        lines += "AbnormalExit=" + std::to_string(game.abnormalExit) + "\r\n";
    if (game.writesSettings)
        lines += "Write1=Valdun.ini|USER|name|Bob\r\n";
    if (game.rewritesDump)
        lines += "Dump=the dump the game wrote\r\n";
    lines += "ReportKeys=3\r\nKey1=Valdun.ini|GAME|speed\r\nKey2=Valdun.ini|GAME|difficulty\r\n"
             "Key3=Corvel.ini|SOUND|volume\r\n";
    return lines;
}

class CasePlayer {
public:
    explicit CasePlayer(const ExploreCase& c)
        : c_(c), installation_(c.developer ? StarterBuild::Developer : StarterBuild::Player)
    {
    }
    ~CasePlayer();
    std::string play();

private:
    struct Starter {
        std::unique_ptr<StarterProcess> process;
        int rows = -1;  // the list's rows when first seen idle
        bool exitChecked = false;
        std::string requested;  // the mod its start or last Play asked for
    };

    void layOut();
    void step(const CaseStep& s);
    void settle(const CaseStep& s);
    void observe();
    void checkBox(HWND box);
    void checkGameSaw(const StandInReport& report);
    void wayOn();
    bool drive(Starter& starter, bool closeWhenIdle);
    void checkAtRest();
    void fail(const std::string& what);
    void failWindowless(Starter& starter);
    Starter* current();
    bool gameAlive() const { return game_ != nullptr && WaitForSingleObject(game_, 0) == WAIT_TIMEOUT; }
    // A starter whose dialog was closed during its run waits for its game
    // without a window; any other starter without one is lost to the user.
    bool mayBeWindowless(DWORD starterId) const { return gameAlive() && gameParent_ == starterId; }
    void stopGame();
    void startStarter(const std::string& arguments);

    const ExploreCase& c_;
    GameInstallation installation_;
    TreeSnapshot before_;
    std::vector<Starter> starters_;
    std::vector<HANDLE> holds_;
    std::set<std::string> heldPaths_;  // lower case, relative to the game folder
    HANDLE game_ = nullptr;
    std::set<HWND> boxesSeen_;
    // A file was let go since the last box: the starter may have tried it
    // and decided to ask just before.
    bool releasedSinceBox_ = false;
    DWORD gameParent_ = 0;  // the starter that started the game
    int runsSeen_ = 0;
    int gamesFinished_ = 0;
    std::string requested_;   // the mod the last start or Play asked for
    bool agreedLess_ = false;  // the user chose to start without a change
    std::string where_;       // the step being played, for the report
    std::string failure_;
};

CasePlayer::~CasePlayer()
{
    for (HANDLE hold : holds_)
        CloseHandle(hold);
    if (game_ != nullptr) {
        if (gameAlive())
            TerminateProcess(game_, 1);
        WaitForSingleObject(game_, 5000);
        CloseHandle(game_);
    }
    // The starters end before their installation is removed.
    starters_.clear();
}

void CasePlayer::fail(const std::string& what)
{
    if (failure_.empty())
        failure_ = what + " (" + where_ + ")";
}

// A crashed starter is held by Wine's debugger, a child of it, for a long
// while: that is a crash, not a starter without a window.
void CasePlayer::failWindowless(Starter& starter)
{
    if (DWORD debugger = ChildNamed(starter.process->id(), "winedbg.exe")) {
        fail("crash: a starter crashed (Wine's debugger holds it)");
        // The debugger would hold the crashed starter until the session ends.
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, debugger)) {
            TerminateProcess(process, 1);
            CloseHandle(process);
        }
    } else
        fail("windowless: a starter runs on without a window");
}

CasePlayer::Starter* CasePlayer::current()
{
    return starters_.empty() ? nullptr : &starters_.back();
}

void CasePlayer::layOut()
{
    InstallStandInGame(installation_, GameInstructions(c_.game), c_.game.firstGeneration);
    for (const CaseEntry& entry : c_.entries) {
        if (entry.folder)
            installation_.makeDirectory(entry.path);
        else
            installation_.writeFile(entry.path, entry.content);
    }
    for (const CaseMod& mod : c_.mods)
        installation_.writeFile("System\\" + mod.name + ".ini", DescriptorText(mod));
    FixTimes(installation_, c_.entries);
    for (const CaseEntry& entry : c_.entries) {
        DWORD attributes = (entry.readOnly ? FILE_ATTRIBUTE_READONLY : 0) | (entry.hidden ? FILE_ATTRIBUTE_HIDDEN : 0);
        if (attributes != 0)
            SetFileAttributesA(installation_.path(entry.path).c_str(), attributes);
    }
    before_ = TakeSnapshot(installation_.root());
    std::erase_if(before_, [](const auto& item) { return item.first.rfind("System\\standin", 0) == 0; });
}

void CasePlayer::startStarter(const std::string& arguments)
{
    Starter starter;
    // Under load Wine now and then fails to create a process; a user clicks again.
    for (int tries = 0; tries < 3; ++tries) {
        starter.process = std::make_unique<StarterProcess>(installation_, arguments);
        if (starter.process->started())
            break;
    }
    if (!starter.process->started()) {
        fail("explorer: the platform did not start the starter (error " +
             std::to_string(starter.process->startError()) + ")");
        return;
    }
    starters_.push_back(std::move(starter));
}

void CasePlayer::step(const CaseStep& s)
{
    Starter* open = current();
    const bool running = open != nullptr && open->process->running();
    switch (s.kind) {
    case StepKind::Start:
        requested_ = s.arg;
        startStarter(s.arg.empty() ? "" : "-start -game:" + s.arg);
        if (!starters_.empty())
            starters_.back().requested = s.arg;
        break;
    case StepKind::Play: {
        if (!running || !StarterIdle(open->process->id()))
            break;
        if (SelectRow(*open->process, s.arg)) {
            requested_ = s.arg;
            open->requested = s.arg;
            ClickPlay(*open->process);
        }
        break;
    }
    case StepKind::Answer: {
        HWND box = running ? VisibleMessageBox(open->process->id()) : nullptr;
        if (box == nullptr)
            break;
        std::vector<HWND> buttons = Buttons(box);
        if (s.arg == "escape") {
            // A finger lets go of the key a moment after the box has gone.
            std::lock_guard<std::mutex> lock(g_input);
            if (BringToFront(box)) {
                ++g_keyPresses;
                KeyDown(VK_ESCAPE);
                WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 1000);
                KeyUp(VK_ESCAPE);
            }
        } else if (s.arg == "close") {
            PostMessageA(box, WM_CLOSE, 0, 0);
        } else if (!buttons.empty()) {
            if (Press(box, s.arg == "first" ? buttons.front() : buttons.back()))
                agreedLess_ = true;
        }
        break;
    }
    case StepKind::Close:
        if (!running)
            break;
        open->process->waitForDialog(2000);
        if (StarterIdle(open->process->id())) {
            open->process->close();
        } else if (HWND dialog = StarterDialog(open->process->id())) {
            // During a run the caption's close button is greyed: a user presses Escape.
            std::lock_guard<std::mutex> lock(g_input);
            if (BringToFront(dialog)) {
                ++g_keyPresses;
                TapKey(VK_ESCAPE);
            }
        }
        break;
    case StepKind::Kill:
        if (running)
            TerminateProcess(open->process->handle(), kKilledCode);
        break;
    case StepKind::EndGame:
        StopStandIn(installation_);
        break;
    case StepKind::KillGame:
        if (gameAlive())
            TerminateProcess(game_, 1);
        break;
    case StepKind::Hold: {
        static const DWORD kShares[kShareModes] = {0, FILE_SHARE_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE};
        HANDLE file = CreateFileA(installation_.path(s.arg).c_str(), GENERIC_READ, kShares[s.share], nullptr,
                                  OPEN_EXISTING, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            holds_.push_back(file);
            heldPaths_.insert(LowerAscii(s.arg));
        }
        else
            Trace("cannot hold " + s.arg + ": error " + std::to_string(GetLastError()));
        break;
    }
    case StepKind::Release:
        for (HANDLE hold : holds_)
            CloseHandle(hold);
        holds_.clear();
        heldPaths_.clear();
        releasedSinceBox_ = true;
        break;
    }
}

void CasePlayer::checkBox(HWND box)
{
    // Judged once, when it appears: what held a file then is what it speaks of.
    if (!boxesSeen_.insert(box).second)
        return;
    const std::string text = MessageBoxText(box);
    RECT rect{};
    GetWindowRect(box, &rect);
    if (rect.bottom - rect.top > GetSystemMetrics(SM_CYSCREEN))
        fail("box-too-tall: a box of " + std::to_string(rect.bottom - rect.top) + " pixels on a screen of " +
             std::to_string(GetSystemMetrics(SM_CYSCREEN)) + ": " + OneLine(text.substr(0, 200)));
    int alive = 0;
    for (Starter& starter : starters_)
        alive += starter.process->running() ? 1 : 0;
    const bool excused = std::exchange(releasedSinceBox_, false);
    if (text.find(kHeldText) != std::string::npos && holds_.empty() && alive <= 1 && !excused)
        fail("wrong-cause: no program holds a file, yet the box says: " + OneLine(text));
}

void CasePlayer::observe()
{
    for (Starter& starter : starters_) {
        if (!starter.process->running()) {
            if (!starter.exitChecked) {
                starter.exitChecked = true;
                const DWORD code = starter.process->waitForExit(0);
                if (code != 0 && code != 1 && code != kKilledCode) {
                    char hex[16];
                    std::snprintf(hex, sizeof hex, "0x%lX", static_cast<unsigned long>(code));
                    fail(std::string("crash: a starter ended with exit code ") + hex);
                }
            }
            continue;
        }
        if (HWND box = VisibleMessageBox(starter.process->id()))
            checkBox(box);
        if (StarterIdle(starter.process->id())) {
            HWND list = GetDlgItem(StarterDialog(starter.process->id()), 1001);
            const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
            if (starter.rows < 0)
                starter.rows = rows;
            else if (rows > starter.rows)  // fewer for a moment while the dialog closes
                fail("list: the list had " + std::to_string(starter.rows) + " rows and now has " +
                     std::to_string(rows));
        }
    }
    const int runs = StandInStarts(installation_);
    if (runs > runsSeen_) {
        runsSeen_ = runs;
        StandInReport report = WaitForStandInReport(installation_, 5000);
        if (game_ != nullptr)
            CloseHandle(game_);
        const DWORD gameId = std::strtoul(report["pid"].c_str(), nullptr, 10);
        game_ = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, gameId);
        gameParent_ = ParentOf(gameId);
        // Which of two starters started at once takes the guard is the
        // platform's choice: the game is judged by what its own starter asked.
        for (const Starter& starter : starters_) {
            if (starter.process->id() == gameParent_)
                requested_ = starter.requested;
        }
        Trace("the game saw " + report["data"] + " and read " + report["base"].substr(0, 80));
        checkGameSaw(report);
        agreedLess_ = false;
    }
}

// The game sees exactly the mod's archives, descriptor and settings, unless
// the user agreed to less.
void CasePlayer::checkGameSaw(const StandInReport& report)
{
    if (agreedLess_)
        return;
    const CaseMod* mod = nullptr;
    for (const CaseMod& m : c_.mods) {
        if (LowerAscii(m.name) == LowerAscii(requested_))
            mod = &m;
    }
    const bool plainGame = LowerAscii(requested_) == "valdungame";
    if (mod == nullptr && !plainGame)
        return;
    std::set<std::string> archives;   // every archive file of the installation
    std::set<std::string> dataFolders;  // folders named like archives in Data
    std::map<std::string, std::string> settings[2];
    const CaseEntry* baseEntry = nullptr;
    for (const CaseEntry& entry : c_.entries) {
        const std::string name = ArchiveOf(entry.path);
        if (!name.empty() && !entry.folder)
            archives.insert(LowerAscii(name));
        if (!name.empty() && entry.folder && LowerAscii(entry.path) == LowerAscii("Data\\" + name))
            dataFolders.insert(LowerAscii(name));
        if (LowerAscii(entry.path) == "system\\valdun.ini")
            settings[0] = SettingsValues(entry.content);
        if (LowerAscii(entry.path) == "system\\corvel.ini")
            settings[1] = SettingsValues(entry.content);
        if (LowerAscii(entry.path) == "system\\valdungame.ini")
            baseEntry = &entry;
    }
    std::set<std::string> expected;
    bool wildcard = false;
    if (mod != nullptr) {
        for (const std::string& name : mod->archives) {
            if (name.find_first_of("*?") != std::string::npos)
                wildcard = true;
            else if (archives.count(LowerAscii(name)) != 0)
                expected.insert(LowerAscii(name));
        }
    }
    std::set<std::string> seen = LowerSet(report.at("data"));
    for (const std::string& folder : dataFolders)
        seen.erase(folder);
    if (wildcard) {
        for (const std::string& name : seen) {
            bool listed = expected.count(name) != 0;
            for (const std::string& pattern : mod->archives)
                listed = listed || WildcardMatch(pattern, name);
            if (!listed)
                fail("wrong-archives: the game saw " + name + ", which " + requested_ + " does not name");
        }
    } else if (seen != expected) {
        fail("wrong-archives: the game of " + requested_ + " saw " + Joined(seen) + " where it needs " +
             Joined(expected));
    }
    const std::string descriptor =
        mod != nullptr ? DescriptorText(*mod) : (baseEntry != nullptr ? baseEntry->content : "");
    if (report.at("base") != OneLine(descriptor))
        fail("wrong-descriptor: the game of " + requested_ + " read " + report.at("base").substr(0, 120));
    if (mod == nullptr)
        return;
    struct Key {
        int file;
        const char* section;
        const char* key;
        const char* reportName;
    };
    for (const Key& key : {Key{0, "game", "speed", "key:Valdun.ini|GAME|speed"},
                           Key{0, "game", "difficulty", "key:Valdun.ini|GAME|difficulty"},
                           Key{1, "sound", "volume", "key:Corvel.ini|SOUND|volume"}}) {
        const std::string prefix = std::string(key.file == 1 ? "sp:" : "") + key.section + "." + key.key + "=";
        int entries = 0;
        std::string wanted;
        for (const std::string& line : mod->overrides) {
            if (LowerAscii(line).rfind(prefix, 0) == 0) {
                ++entries;
                wanted = line.substr(prefix.size());
            }
        }
        auto old = settings[key.file].find(std::string(key.section) + "|" + key.key);
        const bool overridable = old != settings[key.file].end() && !old->second.empty() && old->second != "!<invalid>";
        if (entries > 1)
            continue;  // the same key twice: either order is the program's choice
        if (heldPaths_.count(key.file == 1 ? "system\\corvel.ini" : "system\\valdun.ini") != 0)
            continue;  // held unshared, the game itself cannot read it
        const std::string expectedValue =
            entries == 1 && overridable ? wanted : (old == settings[key.file].end() ? "<absent>" : old->second);
        if (report.at(key.reportName) != expectedValue)
            fail(std::string("wrong-settings: the game of ") + requested_ + " read [" + key.section + "] " +
                 key.key + "=" + report.at(key.reportName) + " where the mod asks for " + expectedValue);
    }
}

void CasePlayer::settle(const CaseStep& s)
{
    Starter* open = current();
    if (s.kind == StepKind::EndGame || s.kind == StepKind::KillGame) {
        if (game_ != nullptr)
            WaitForSingleObject(game_, ScaledTimeout(10000));
    }
    if (open != nullptr && s.kind == StepKind::Start)
        WaitUntil([&] { return !TopLevelWindows(open->process->id()).empty() || !open->process->running(); }, 20000);
    if (open != nullptr && s.kind == StepKind::Play)
        WaitUntil(
            [&] {
                return !StarterIdle(open->process->id()) || !open->process->running() ||
                       StandInStarts(installation_) > runsSeen_;
            },
            10000);
    DWORD windowlessSince = 0;
    const bool settled = WaitUntil(
        [&] {
            observe();
            if (!failure_.empty())
                return true;
            if (open == nullptr || !open->process->running())
                return !gameAlive() || !c_.game.endsAtOnce;
            const DWORD id = open->process->id();
            if (TopLevelWindows(id).empty()) {
                if (mayBeWindowless(id))
                    return true;
                if (windowlessSince == 0)
                    windowlessSince = GetTickCount();
                if (GetTickCount() - windowlessSince > ScaledTimeout(5000))
                    failWindowless(*open);
                return false;
            }
            windowlessSince = 0;
            if (gameAlive() && c_.game.endsAtOnce)
                return false;
            // Locked without a box: only while the game of its own run runs.
            return VisibleMessageBox(id) != nullptr || StarterIdle(id) ||
                   (gameAlive() && gameParent_ == id && StarterDialog(id) != nullptr);
        },
        30000);
    if (!settled)
        fail("stuck: the starter neither takes input, nor asks, nor ends, nor waits for a game, within 30 s");
}

void CasePlayer::stopGame()
{
    if (!gameAlive())
        return;
    StopStandIn(installation_);
    if (WaitForSingleObject(game_, ScaledTimeout(10000)) != WAIT_OBJECT_0)
        TerminateProcess(game_, 1);
    WaitForSingleObject(game_, 5000);
}

// Answers as a user who follows the guide: the first button (Try again, OK,
// Start without it, Put back now), the game ended when it runs, until the
// dialog takes input. False when it never does.
bool CasePlayer::drive(Starter& starter, bool closeWhenIdle)
{
    std::map<std::string, int> asked;
    const DWORD start = GetTickCount();
    DWORD windowlessSince = GetTickCount();
    while (starter.process->running()) {
        observe();
        if (!failure_.empty())
            return false;
        if (!TopLevelWindows(starter.process->id()).empty() || mayBeWindowless(starter.process->id()))
            windowlessSince = GetTickCount();
        else if (GetTickCount() - windowlessSince > ScaledTimeout(8000))
            failWindowless(starter);
        if (gameAlive()) {
            stopGame();
            continue;
        }
        if (HWND box = VisibleMessageBox(starter.process->id())) {
            const std::string text = MessageBoxText(box);
            if (++asked[text] > 4) {
                fail("no-way-on: the same box again and again with nothing held: " + OneLine(text));
                return false;
            }
            std::vector<HWND> buttons = Buttons(box);
            if (!buttons.empty() && Press(box, buttons.front()))
                agreedLess_ = true;
            WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 3000);
            continue;
        }
        if (StarterIdle(starter.process->id())) {
            if (!closeWhenIdle)
                return true;
            starter.process->waitForDialog(2000);
            starter.process->close();
            const DWORD id = starter.process->id();
            WaitUntil([&] { return !starter.process->running() || !StarterIdle(id); }, ScaledTimeout(10000));
            if (!starter.process->running())
                break;
            // The start's own run, posted when the dialog first showed, took
            // the dialog before the close: the close came during a run.
            if (!StarterIdle(id))
                continue;
            fail("no-way-on: the starter did not end when closed");
            return false;
        }
        if (GetTickCount() - start > ScaledTimeout(60000)) {
            fail("no-way-on: the starter neither took input nor ended within a minute");
            return false;
        }
        Sleep(15);
    }
    observe();
    return failure_.empty();
}

void CasePlayer::wayOn()
{
    where_ = "afterwards";
    for (HANDLE hold : holds_)
        CloseHandle(hold);
    holds_.clear();
    heldPaths_.clear();
    releasedSinceBox_ = true;
    stopGame();
    for (Starter& starter : starters_) {
        if (!drive(starter, true))
            return;
    }
    where_ = "a new start afterwards";
    startStarter("");
    if (!failure_.empty() || !drive(*current(), false))
        return;
    if (!current()->process->running())
        return fail("no-way-on: a new starter ended before it took input, with exit code " +
                    std::to_string(current()->process->waitForExit(0)));
    if (installation_.exists(kJournal) && before_.count(kJournal) == 0)
        return fail("no-way-on: the run's journal is still there once the starter takes input");
    // And the game itself plays.
    Starter& starter = *current();
    if (installation_.exists("System\\ValdunGame.ini") && SelectRow(*starter.process, "ValdunGame")) {
        where_ = "Play of the game without a mod afterwards";
        requested_ = starter.requested = "ValdunGame";
        const int runs = runsSeen_;
        ClickPlay(*starter.process);
        // A loaded machine may take seconds to hand the click on.
        WaitUntil([&] { return !StarterIdle(starter.process->id()) || StandInStarts(installation_) > runs; }, 15000);
        if (!drive(starter, false))
            return;
        if (runsSeen_ == runs)
            return fail("no-way-on: Play of the game without a mod started nothing");
    }
    drive(starter, true);
}

void CasePlayer::checkAtRest()
{
    where_ = "at rest";
    TreeSnapshot after = TakeSnapshot(installation_.root());
    std::erase_if(after, [](const auto& item) { return item.first.rfind("System\\standin", 0) == 0; });
    const bool gameRan = !installation_.readFile("System\\standin_runs.txt").empty();
    const std::string differences = RestDifferences(before_, after, gameRan, c_.game.writesSettings && gameRan);
    if (!differences.empty())
        fail(differences.substr(0, differences.find('\n')));
}

std::string CasePlayer::play()
{
    // STARTER_EXPLORE_TRACE set: when each step began, for finding what is slow.
    const DWORD start = GetTickCount();
    auto mark = [&](const std::string& what) {
        if (Tracing())
            std::fprintf(stderr, "%6lu ms  %s\n", GetTickCount() - start, what.c_str());
    };
    layOut();
    for (std::size_t i = 0; i < c_.steps.size() && failure_.empty(); ++i) {
        const CaseStep& s = c_.steps[i];
        where_ = "after step " + std::to_string(i + 1);
        mark("step " + std::to_string(i + 1));
        step(s);
        if (failure_.empty())
            settle(s);
    }
    mark("way on");
    if (failure_.empty())
        wayOn();
    mark("at rest");
    if (failure_.empty())
        checkAtRest();
    mark("done");
    return failure_;
}

} // namespace

unsigned KeyPressesSoFar()
{
    return g_keyPresses;
}

std::string PlayCase(const ExploreCase& c)
{
    try {
        CasePlayer player(c);
        return player.play();
    } catch (const std::exception& error) {
        return std::string("explorer: ") + error.what();
    }
}
