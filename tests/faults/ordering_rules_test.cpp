// The order of the file calls of one whole run, read from the seam's log:
// the journal is on disk before the changes it records, every draft is
// flushed before it replaces its file, and nothing is deleted that the run did
// not make. Fails on the first call that breaks a rule, naming it and the
// first breach of every other rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "faults/fault_installation.h"
#include "faults/seam_log.h"

namespace {

class OrderingRules : public testing::TestWithParam<bool> {};

TEST_P(OrderingRules, WholeRunKeepsThem)
{
    GameInstallation installation(StarterBuild::Player);
    LayOut(installation, GetParam());
    Launch launch;
    const std::vector<SeamCall> calls = LoggedRun(installation, kRunArguments, launch);
    ASSERT_FALSE(calls.empty()) << "the starter logged no call: is this the fault-injecting build?";
    ASSERT_TRUE(launch.told.empty()) << launch.told.front();
    // The saved dumps are the starter's own: a run consumes its base's.
    std::string broken;
    for (const std::string& rule : BrokenRules(calls, kJournalName, {"arkos_*.dmp"})) {
        std::printf("broken rule: %s\n", rule.c_str());
        broken += rule + "\n";
    }
    EXPECT_EQ(broken, "");
}

INSTANTIATE_TEST_SUITE_P(Generations, OrderingRules, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& item) {
                             return std::string(item.param ? "FirstGeneration" : "SecondGeneration");
                         });

} // namespace
