// The explorer: random installations and random user steps played against the
// real starters, the invariants checked after each step.
//
//   explore [N] [SEED]     N cases (default 100) from SEED (default 1)
//   explore --replay FILE  one case in its text form, as a failing case prints it
//
// One line per failing case, its shrunk form ready to replay, and then
// "N passed, N failed". STARTER_EXPLORE_JOBS cases run side by side
// (default 8); STARTER_EXPLORE_OUT names a folder for the shrunk cases.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "explore/explore_case.h"
#include "explore/explore_run_win.h"

namespace {

std::mutex g_output;

// The kind of a failure: its first three words ("lost: the folder").
std::string Kind(const std::string& failure)
{
    std::size_t end = 0;
    for (int words = 0; words < 3 && end != std::string::npos; ++words)
        end = failure.find(' ', end + 1);
    return failure.substr(0, end);
}

struct Shrunk {
    ExploreCase smallest;
    std::string failure;  // how it fails
};

// The smallest case found that fails the same way, within a budget of plays.
Shrunk Shrink(const ExploreCase& c, const std::string& failure, int budget)
{
    Shrunk shrunk{c, failure};
    const std::string kind = Kind(failure);
    bool smaller = true;
    while (smaller && budget > 0) {
        smaller = false;
        for (const ExploreCase& candidate : ShrinkCandidates(shrunk.smallest)) {
            if (budget-- <= 0)
                break;
            const std::string again = PlayCase(candidate);
            if (!again.empty() && Kind(again) == kind) {
                shrunk = {candidate, again};
                smaller = true;
                break;
            }
        }
    }
    return shrunk;
}

int EnvironmentNumber(const char* name, int fallback)
{
    char text[32] = {};
    DWORD length = GetEnvironmentVariableA(name, text, sizeof text);
    return length > 0 && length < sizeof text ? std::atoi(text) : fallback;
}

std::string EnvironmentText(const char* name)
{
    char text[MAX_PATH] = {};
    DWORD length = GetEnvironmentVariableA(name, text, sizeof text);
    return length > 0 && length < sizeof text ? text : "";
}

void Report(std::uint64_t index, const std::string& failure, const Shrunk& shrunk, const std::string& out)
{
    const std::string text = FormatCase(shrunk.smallest);
    std::string file;
    if (!out.empty()) {
        file = out + "\\case-" + std::to_string(shrunk.smallest.seed) + "-" + std::to_string(index) + ".txt";
        // The reasons go in as comments, so that the file still replays.
        auto comment = [](std::string reason) {
            for (auto at = reason.find('\n'); at != std::string::npos; at = reason.find('\n', at + 1))
                reason.insert(at + 1, "# ");
            return reason;
        };
        std::ofstream(file, std::ios::binary) << "# failed: " << comment(failure) << "\n# shrunk: "
                                              << comment(shrunk.failure) << "\n"
                                              << text;
    }
    std::lock_guard<std::mutex> lock(g_output);
    std::printf("case %llu of seed %llu: failed: %s\n", static_cast<unsigned long long>(index),
                static_cast<unsigned long long>(shrunk.smallest.seed), failure.c_str());
    std::printf("  shrunk to a case that %s (replay with scripts/test-explore --replay%s):\n",
                shrunk.failure == failure ? "fails the same" : ("fails so: " + shrunk.failure).c_str(),
                file.empty() ? " FILE" : "");
    if (!file.empty())
        std::printf("  %s\n", file.c_str());
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        std::printf("    %s\n", line.c_str());
    std::fflush(stdout);
}

int Replay(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    ExploreCase c;
    if (!file || !ParseCase(text.str(), c)) {
        std::printf("%s: not a case\n", path);
        return 2;
    }
    const std::string failure = PlayCase(c);
    std::printf("%s: %s\n", path, failure.empty() ? "passed" : ("failed: " + failure).c_str());
    std::printf("%d passed, %d failed\n", failure.empty() ? 1 : 0, failure.empty() ? 0 : 1);
    return failure.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--replay")
        return Replay(argv[2]);
    const long long count = argc > 1 ? std::atoll(argv[1]) : 100;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const int jobs = std::max(1, EnvironmentNumber("STARTER_EXPLORE_JOBS", 8));
    const int budget = EnvironmentNumber("STARTER_EXPLORE_SHRINK", 60);
    const std::string out = EnvironmentText("STARTER_EXPLORE_OUT");
    if (!out.empty())
        CreateDirectoryA(out.c_str(), nullptr);

    std::atomic<long long> next{0};
    std::atomic<int> passed{0}, failed{0}, playedAgain{0};
    const DWORD start = GetTickCount();
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j) {
        workers.emplace_back([&] {
            for (long long index; (index = next++) < count;) {
                const ExploreCase c = GenerateCase(seed, static_cast<std::uint64_t>(index));
                const unsigned keysBefore = KeyPressesSoFar();
                std::string failure = PlayCase(c);
                if (!failure.empty() && KeyPressesSoFar() != keysBefore) {
                    // A key meant for another case's window may have reached this one's.
                    ++playedAgain;
                    const std::string first = failure;
                    failure = PlayCase(c);
                    std::lock_guard<std::mutex> lock(g_output);
                    std::printf("case %lld played again, since keys were pressed while it failed: %s; again: %s\n",
                                index, first.c_str(), failure.empty() ? "passed" : "failed");
                }
                if (failure.empty()) {
                    ++passed;
                    continue;
                }
                ++failed;
                Report(static_cast<std::uint64_t>(index), failure, Shrink(c, failure, budget), out);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    const double seconds = (GetTickCount() - start) / 1000.0;
    std::printf("%d passed, %d failed (seed %llu, %.0f s, %.2f cases a second); %d played again after keys\n",
                passed.load(), failed.load(), static_cast<unsigned long long>(seed), seconds,
                seconds > 0 ? count / seconds : 0.0, playedAgain.load());
    return failed.load() == 0 ? 0 : 1;
}
