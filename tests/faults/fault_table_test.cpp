// Every file call of a game run, and of the recovery after a run cut short,
// made in turn to end the starter on the spot or to fail with each error the
// platform gives; afterwards the next start must leave the installation as a
// run without a fault leaves it, file by file, or have told the user and kept
// its journal. The faulted start is logged too: its calls up to the fault
// must be those of the run without one, so that each case proves the call it
// names. Needs the fault-injecting build (STARTER_FILE_FAULTS).
//
// STARTER_FAULT_TABLE=full runs every call with every fault (scripts/test-
// faults); otherwise a sample: every tenth call killed, and every call of
// the second generation's undo failed with a sharing violation.
//
// The power-cut table (PowerTableTest, ctest label "power") cuts the power
// instead: the starter ends at each call as it would at a kill, and then the
// installation is rewritten into a state the disk may hold after a power cut
// there (faults/power_cut.h), on ordered and on unordered media, in several
// seeded states each (STARTER_POWER_SEEDS, default 3), before the next start.
// STARTER_POWER_TABLE=full runs every call; otherwise a sample.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "faults/fault_installation.h"
#include "faults/power_cut_win.h"
#include "faults/seam_log.h"
#include "support/game_run.h"
#include "support/installation.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

struct Fault {
    const char* name;
    bool writesOnly;  // only a WriteFile can be cut short
};
const Fault kFaults[] = {{"kill", false},  {"sharing", false}, {"access", false},
                         {"full", false},  {"path", false},    {"short", true}};

// Cases the current undo is known to fail, by table, call, file name and
// fault: the sample shows them as known and goes on; the whole table counts
// them as failed.
struct KnownFailure {
    const char* table;
    const char* call;
    const char* file;  // the end of the call's file
    const char* fault;
    const char* why;
};
// None now; an entry reads {"SecondGenerationRun", "GetPrivateProfileIntA",
// "\\Valdun.ini", "sharing", "why it fails"}.
constexpr std::array<KnownFailure, 0> kKnownFailures{};

const KnownFailure* FindKnownFailure(const char* table, const SeamCall& call, const char* fault)
{
    for (const KnownFailure& known : kKnownFailures) {
        const std::string file = known.file;
        if (std::string(table) == known.table && call.call == known.call && std::string(fault) == known.fault &&
            call.path.size() >= file.size() && call.path.compare(call.path.size() - file.size(), file.size(), file) == 0)
            return &known;
    }
    return nullptr;
}

bool FullTable(const char* variable = "STARTER_FAULT_TABLE")
{
    const char* table = std::getenv(variable);
    return table != nullptr && std::string(table) == "full";
}

unsigned PowerSeeds()
{
    const char* seeds = std::getenv("STARTER_POWER_SEEDS");
    const long count = seeds != nullptr ? std::strtol(seeds, nullptr, 10) : 3;
    return count >= 1 && count <= 1000 ? static_cast<unsigned>(count) : 3;
}

// STARTER_FAULT_CALLS=FIRST-LAST and STARTER_FAULT_KINDS=kill,path,...
// narrow a table to those calls and faults (to look into cases again).
bool IsChosenFault(const Fault& fault)
{
    const char* kinds = std::getenv("STARTER_FAULT_KINDS");
    if (kinds == nullptr || *kinds == '\0')
        return true;
    std::string list = ",";
    list.append(kinds).append(",");
    std::string wanted = ",";
    wanted.append(fault.name).append(",");
    return list.find(wanted) != std::string::npos;
}

bool InChosenCalls(long number)
{
    const char* range = std::getenv("STARTER_FAULT_CALLS");
    if (range == nullptr || *range == '\0')
        return true;
    char* dash = nullptr;
    const long first = std::strtol(range, &dash, 10);
    const long last = *dash == '-' ? std::strtol(dash + 1, nullptr, 10) : first;
    return number >= first && number <= last;
}

// A call as two installations laid out alike make it: without the
// installation's folder (in whatever spelling the call names it), the unique
// part of a draft's or backup's name and the length of a read or write (the
// journal holds the folder's identity), which differ from one installation to
// the next.
std::string Comparable(const SeamCall& call, const std::string& root)
{
    auto plain = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return c == '/' ? '\\' : static_cast<char>(std::tolower(c)); });
        return text;
    };
    const std::string folder = plain(root);
    static const std::regex unique(R"((^|\\)(vsd|ini)[0-9a-f]{1,4}\.tmp)");
    static const std::regex digits("[0-9]+");
    auto comparable = [&](const std::string& text) {
        std::string shown = plain(text);
        for (auto at = shown.find(folder); at != std::string::npos; at = shown.find(folder, at))
            shown.erase(at, folder.size());
        return std::regex_replace(shown, unique, "$1$2????.tmp");
    };
    std::string detail = comparable(call.detail);
    if (call.call == "ReadFile" || call.call == "WriteFile")
        detail = std::regex_replace(detail, digits, "#");
    return call.call + " " + comparable(call.path) + " " + detail;
}

// A path as the table shows it: relative to its installation.
std::string Shown(const std::string& path, const std::string& root)
{
    return path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path;
}

bool IsJournalCommit(const SeamCall& call)
{
    const std::string tail = std::string("\\") + kJournalName;
    return call.call == "MoveFileExA" && call.detail.size() >= tail.size() &&
           call.detail.compare(call.detail.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsJournalFile(const SeamCall& call)
{
    return call.path.find(kJournalName) != std::string::npos || call.detail.find(kJournalName) != std::string::npos;
}

// A folder opened and flushed to put its names on the disk (a folder's path
// ends with its separator).
bool IsFolderFlush(const SeamCall& call)
{
    return (call.call == "CreateFileA" || call.call == "FlushFileBuffers") && !call.path.empty() &&
           call.path.back() == '\\';
}

// The call that records the game as started: the second of the two journal
// saves that stand side by side, with no other file call between them but
// folder flushes (the one before the game's start and the one after it).
long GameStartedCall(const std::vector<SeamCall>& calls)
{
    long previousCommit = -1;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!IsJournalCommit(calls[i]))
            continue;
        if (previousCommit >= 0) {
            bool onlyJournal = true;
            for (std::size_t j = previousCommit + 1; j < i; ++j)
                onlyJournal = onlyJournal && (IsJournalFile(calls[j]) || IsFolderFlush(calls[j]));
            if (onlyJournal)
                return calls[i].number;
        }
        previousCommit = static_cast<long>(i);
    }
    return 0;
}

// The call that removes the journal: the undo's last.
long JournalRemovedCall(const std::vector<SeamCall>& calls)
{
    for (const SeamCall& call : calls) {
        const std::string tail = std::string("\\") + kJournalName;
        if (call.call == "DeleteFileA" && call.path.size() >= tail.size() &&
            call.path.compare(call.path.size() - tail.size(), tail.size(), tail) == 0)
            return call.number;
    }
    return 0;
}

enum class Table { Run, Recovery };

// Each table's cases are dealt round in turn to its slices, each a test of
// its own, so that ctest runs one table on as many cores as it is given.
// STARTER_FAULT_SLICES=N deals them to the first N only (the others are
// skipped): fewer slices, fewer set-up runs where there are few cores.
constexpr int kSlices = 8;

int SlicesInUse()
{
    const char* count = std::getenv("STARTER_FAULT_SLICES");
    const long slices = count != nullptr ? std::strtol(count, nullptr, 10) : kSlices;
    return slices >= 1 && slices <= kSlices ? static_cast<int>(slices) : kSlices;
}

struct TableCase {
    const char* name;
    bool firstGeneration;
    Table table;
    int slice;  // 0 to kSlices - 1
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name << ", slice " << c.slice + 1;
}

std::vector<TableCase> AllSlices()
{
    const TableCase tables[] = {{"FirstGenerationRun", true, Table::Run, 0},
                                {"SecondGenerationRun", false, Table::Run, 0},
                                {"FirstGenerationRecovery", true, Table::Recovery, 0},
                                {"SecondGenerationRecovery", false, Table::Recovery, 0}};
    std::vector<TableCase> slices;
    for (const TableCase& table : tables) {
        for (int slice = 0; slice < kSlices; ++slice) {
            slices.push_back(table);
            slices.back().slice = slice;
        }
    }
    return slices;
}

class FaultTableTest : public testing::TestWithParam<TableCase> {
protected:
    // A run without a fault: its calls; it leaves the installation as it was.
    void SetUp() override
    {
        const TableCase& c = GetParam();
        if (c.slice >= SlicesInUse())
            GTEST_SKIP() << "STARTER_FAULT_SLICES deals no case to this slice";
        GameInstallation reference(StarterBuild::Player);
        LayOut(reference, c.firstGeneration);
        expected_ = StateOf(reference);
        Launch launch;
        runCalls_ = LoggedRun(reference, kRunArguments, launch);
        runRoot_ = reference.root();
        ASSERT_FALSE(runCalls_.empty()) << "the starter logged no call: is this the fault-injecting build?";
        ASSERT_TRUE(launch.told.empty()) << launch.told.front();
        ASSERT_FALSE(reference.exists(kJournal));
        ASSERT_EQ(Differences(expected_, StateOf(reference)), "") << "a run without a fault changed the installation";
        gameStarted_ = GameStartedCall(runCalls_);
        ASSERT_NE(gameStarted_, 0) << "no journal save records the game's start";

        if (c.table == Table::Recovery) {
            GameInstallation interrupted(StarterBuild::Player);
            LayOut(interrupted, c.firstGeneration);
            RunStarter(interrupted, kRunArguments, "", "kill", gameStarted_);
            ASSERT_TRUE(interrupted.exists(kJournal)) << "the run killed after the game's start left no journal";
            recoveryCalls_ = LoggedRun(interrupted, "", launch);
            recoveryRoot_ = interrupted.root();
            ASSERT_TRUE(launch.told.empty()) << launch.told.front();
            ASSERT_EQ(Differences(expected_, StateOf(interrupted)), "");
        }
    }

    const std::vector<SeamCall>& calls() const
    {
        return GetParam().table == Table::Run ? runCalls_ : recoveryCalls_;
    }

    // The calls of the undo: after the game's start in a run, up to the
    // journal's removal in a recovery.
    bool IsUndoCall(long number) const
    {
        if (GetParam().table == Table::Run)
            return number > gameStarted_;
        const long removed = JournalRemovedCall(recoveryCalls_);
        return removed == 0 || number <= removed;
    }

    bool InSample(long number, const Fault& fault) const
    {
        if (FullTable())
            return true;
        // Every tenth call and the last ended on the spot, and every call of
        // the undo of the run with the most to undo failed as a held file
        // fails: a few minutes, within the regular test run.
        const std::string name = fault.name;
        const TableCase& c = GetParam();
        return (name == "kill" && (number % 10 == 1 || number == static_cast<long>(calls().size()))) ||
               (name == "sharing" && !c.firstGeneration && c.table == Table::Run && IsUndoCall(number));
    }

    // Empty when a start's calls (made in the installation at root) up to
    // call number are those of the run without a fault; otherwise where they
    // went another way.
    static std::string Stray(const std::vector<SeamCall>& made, const std::string& root,
                             const std::vector<SeamCall>& expected, const std::string& expectedRoot, long number)
    {
        for (std::size_t i = 0; i < expected.size() && expected[i].number <= number; ++i) {
            if (i >= made.size())
                return "the start ended at call " + std::to_string(made.size()) + ", before the fault's call " +
                       std::to_string(number);
            if (Comparable(made[i], root) != Comparable(expected[i], expectedRoot))
                return "the start went another way at call " + std::to_string(made[i].number) + ": " +
                       Comparable(made[i], root) + " instead of " + Comparable(expected[i], expectedRoot);
        }
        return {};
    }

    // One case: the fault at call number, then the next start, then the
    // comparison. Empty when it passes; otherwise what is wrong. A start
    // whose calls went another way than the run without a fault (seen once
    // under load) is told in strayed: the case then proved nothing of the call
    // it names, whatever it found. With cut, the fault is a power cut: the
    // faulted starts record their changes, and the installation is rewritten
    // into the state cut chooses before the next start.
    std::string RunCase(long number, const Fault& fault, std::string& how, std::string& strayed,
                        const CutChoice* cut = nullptr)
    {
        const TableCase& c = GetParam();
        GameInstallation installation(StarterBuild::Player);
        LayOut(installation, c.firstGeneration);
        // The seam's record lies beside the installation, and goes with it.
        struct Record {
            std::string folder;
            ~Record()
            {
                if (!folder.empty())
                    RemoveTree(folder);
            }
        } record{cut != nullptr ? FreshPowerFolder(installation.root()) : std::string()};
        const std::string& powerFolder = record.folder;
        std::vector<std::string> told;
        // A start that did not start, or that ended otherwise than by the
        // seam's kill or its own exit (a crash), fails the case.
        std::string ended;
        std::string startErrors;
        auto note = [&](const Launch& launch, bool killed) {
            told.insert(told.end(), launch.told.begin(), launch.told.end());
            if (launch.stayedOpen)
                told.push_back("<-start stayed open without a word>");
            for (DWORD error : launch.startErrors)
                startErrors += " " + std::to_string(error);
            const bool expected = killed ? launch.exitCode == kKilledCode
                                         : launch.exitCode == 0 || launch.exitCode == 1;
            if (ended.empty() && !launch.started)
                ended = "the platform did not start the starter (errors" + startErrors + ")";
            else if (ended.empty() && !expected && launch.exitCode != STILL_ACTIVE)
                ended = "the starter ended with code " + std::to_string(launch.exitCode);
        };
        auto faulted = [&](const char* arguments, const std::vector<SeamCall>& expected,
                           const std::string& expectedRoot, const char* name, long at) {
            Launch launch;
            SetEnvironmentVariableA("STARTER_POWER_DIR", cut != nullptr ? powerFolder.c_str() : nullptr);
            const std::vector<SeamCall> made = LoggedRun(installation, arguments, launch, name, at);
            SetEnvironmentVariableA("STARTER_POWER_DIR", nullptr);
            note(launch, std::string(name) == "kill" || std::string(name) == "power");
            if (strayed.empty())
                strayed = Stray(made, installation.root(), expected, expectedRoot, at);
        };
        if (c.table == Table::Run) {
            faulted(kRunArguments, runCalls_, runRoot_, fault.name, number);
        } else {
            faulted(kRunArguments, runCalls_, runRoot_, "kill", gameStarted_);
            faulted("", recoveryCalls_, recoveryRoot_, fault.name, number);
        }
        if (!ended.empty())
            return ended;
        if (cut != nullptr) {
            int changed = 0;
            std::string why;
            if (!CutPower(powerFolder, *cut, changed, why))
                return "the power cut could not be played: " + why;
            how = std::to_string(changed) + (changed == 1 ? " path" : " paths") + " taken back";
        }
        note(RunStarter(installation, "", ""), false);
        if (!ended.empty())
            return ended;

        const bool journalKept = installation.exists(kJournal);
        const std::string differences = Differences(expected_, StateOf(installation));
        const bool silent = told.empty() ||
                            std::all_of(told.begin(), told.end(), [](const std::string& t) { return t[0] == '<'; });
        if (!told.empty()) {
            how += std::string(how.empty() ? "" : ", ") + "told \"" + told.front() + "\"";
            for (char& ch : how) {
                if (ch == '\r' || ch == '\n')
                    ch = ' ';
            }
        }
        if (!startErrors.empty())
            how += std::string(how.empty() ? "" : ", ") + "started again after the platform's error" + startErrors;
        if (differences.empty() && !journalKept)
            return {};
        if (journalKept && !silent) {
            how += ", journal kept";
            return {};
        }
        std::string first = differences.empty() ? "journal left without a word\n" : differences;
        if (journalKept && !differences.empty())
            first = "journal left; " + first;
        return first.substr(0, first.find('\n'));
    }

    const std::string& root() const { return GetParam().table == Table::Run ? runRoot_ : recoveryRoot_; }

    struct Tally {
        int passed = 0;
        int failed = 0;
        DWORD begin = GetTickCount();
        void Print(const TableCase& c, int slices) const
        {
            std::printf("%s, slice %d of %d: %d passed, %d failed (%lu s)\n", c.name, c.slice + 1, slices, passed,
                        failed, (GetTickCount() - begin) / 1000);
        }
    };

    // Plays one case and prints its line. A case whose fault did not fall on
    // its call runs again, at most twice; what a case finds wrong is never
    // run again.
    void Play(const SeamCall& call, const Fault& fault, const CutChoice* cut, const std::string& label, bool full,
              Tally& tally)
    {
        std::string how;
        std::string wrong;
        std::string strayed;
        std::string firstStray;
        int tries = 0;
        do {
            how.clear();
            strayed.clear();
            wrong = RunCase(call.number, fault, how, strayed, cut);
            if (firstStray.empty())
                firstStray = strayed;
        } while (wrong.empty() && !strayed.empty() && ++tries < 3);
        if (wrong.empty() && !strayed.empty())
            wrong = strayed;
        else if (!firstStray.empty())
            how += std::string(how.empty() ? "" : ", ") + "run again: " + firstStray;
        (wrong.empty() ? tally.passed : tally.failed)++;
        std::printf("call %ld, %s %s%s%s, %s: %s%s%s\n", call.number, call.call.c_str(),
                    Shown(call.path, root()).c_str(), call.detail.empty() ? "" : " ",
                    Shown(call.detail, root()).c_str(), label.c_str(), wrong.empty() ? "passed" : "FAILED: ",
                    wrong.c_str(), how.empty() ? "" : (" (" + how + ")").c_str());
        std::fflush(stdout);
        const KnownFailure* known = wrong.empty() ? nullptr : FindKnownFailure(GetParam().name, call, label.c_str());
        if (known != nullptr && !full)
            std::printf("  known: %s\n", known->why);
        else if (!wrong.empty())
            ADD_FAILURE() << "call " << call.number << " " << call.call << ", " << label << ": " << wrong;
    }

    std::string runRoot_;
    std::string recoveryRoot_;
    std::vector<SeamCall> runCalls_;
    std::vector<SeamCall> recoveryCalls_;
    InstallationState expected_;
    long gameStarted_ = 0;
};

TEST_P(FaultTableTest, EveryCallEndedOrFailedLosesNothing)
{
    const TableCase& c = GetParam();
    const int slices = SlicesInUse();
    std::printf("%s, slice %d of %d: %zu calls (the game's start recorded at call %ld)\n", c.name, c.slice + 1,
                slices, calls().size(), gameStarted_);
    Tally tally;
    int dealt = 0;
    for (const SeamCall& call : calls()) {
        for (const Fault& fault : kFaults) {
            if ((fault.writesOnly && call.call != "WriteFile") || !InSample(call.number, fault) ||
                !InChosenCalls(call.number) || !IsChosenFault(fault))
                continue;
            if (dealt++ % slices == c.slice)
                Play(call, fault, nullptr, fault.name, FullTable(), tally);
        }
    }
    tally.Print(c, slices);
}

std::string SliceName(const testing::TestParamInfo<TableCase>& item)
{
    return std::string(item.param.name) + "_Slice" + std::to_string(item.param.slice + 1);
}

INSTANTIATE_TEST_SUITE_P(Generations, FaultTableTest, testing::ValuesIn(AllSlices()), SliceName);

// The same tables, with a power cut at each call.
class PowerTableTest : public FaultTableTest {
protected:
    // The sample: every tenth call (others than the fault table's sample
    // kills), on both kinds of media, in one random state.
    static bool InPowerSample(long number, unsigned seed)
    {
        return FullTable("STARTER_POWER_TABLE") || (number % 10 == 5 && seed == 2);
    }
};

TEST_P(PowerTableTest, PowerCutAtEveryCallLosesNothing)
{
    const TableCase& c = GetParam();
    const int slices = SlicesInUse();
    std::printf("%s, slice %d of %d: %zu calls (the game's start recorded at call %ld)\n", c.name, c.slice + 1,
                slices, calls().size(), gameStarted_);
    static const Fault power = {"power", false};
    Tally tally;
    int dealt = 0;
    for (const SeamCall& call : calls()) {
        if (!InChosenCalls(call.number))
            continue;
        for (Media media : {Media::Ordered, Media::Unordered}) {
            for (unsigned seed = 0; seed < PowerSeeds(); ++seed) {
                if (!InPowerSample(call.number, seed) || dealt++ % slices != c.slice)
                    continue;
                const CutChoice cut{media, seed, call.number};
                Play(call, power, &cut, std::string("power ") + MediaName(media) + " seed " + std::to_string(seed),
                     FullTable("STARTER_POWER_TABLE"), tally);
            }
        }
    }
    tally.Print(c, slices);
}

INSTANTIATE_TEST_SUITE_P(Generations, PowerTableTest, testing::ValuesIn(AllSlices()), SliceName);

} // namespace
