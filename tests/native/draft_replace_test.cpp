/*
 * Runs ReplaceThroughDraft against a recorder in place of a disk and checks the exact order of the
 * calls it makes. The recorder notes a step before it decides whether the step succeeds, so a
 * failing step is in the list too. One test follows a run without failures; the other fails one
 * step per case and compares the whole list again.
 */
#include "core/platform/draft_replace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the steps a change through a draft takes; failAt makes that step fail.
class RecordedSteps : public DraftSteps {
public:
    explicit RecordedSteps(std::string failAt = "") : failAt_(std::move(failAt)) {}
    std::vector<std::string> taken;

    bool Make(std::string& draft) override
    {
        draft = "vsd1A2B.tmp";
        return step("make");
    }
    bool Fill(const std::string& draft) override { return step("fill " + draft); }
    bool Flush(const std::string& draft) override { return step("flush " + draft); }
    bool Replace(const std::string& draft) override { return step("replace " + draft); }
    // The result of step is dropped here and in Forget: both return void, so the caller cannot
    // learn of a failure in them.
    void Discard(const std::string& draft) override { step("discard " + draft); }
    void Forget(const std::string& draft) override { step("forget " + draft); }

private:
    bool step(const std::string& name)
    {
        taken.push_back(name);
        // Only the first word is compared: "flush vsd1A2B.tmp" becomes "flush", while "make" has
        // no space, so find gives npos and the whole name is taken. An empty failAt_ matches no
        // step.
        return name.substr(0, name.find(' ')) != failAt_;
    }
    std::string failAt_;
};

using Steps = std::vector<std::string>;

TEST(ReplaceThroughDraft, TheDraftIsOnDiskBeforeItReplacesTheFile)
{
    RecordedSteps steps;
    EXPECT_TRUE(ReplaceThroughDraft(steps));
    EXPECT_EQ(steps.taken, (Steps{"make", "fill vsd1A2B.tmp", "flush vsd1A2B.tmp", "replace vsd1A2B.tmp",
                                  "forget vsd1A2B.tmp"}));
}

TEST(ReplaceThroughDraft, AFailedStepNeverReplacesAndLeavesNoDraft)
{
    struct Case {
        const char* failing;
        Steps expected;
    };
    // A failed make leaves nothing to clean up, so the list ends there. After any later failure
    // discard must come before forget.
    const Case cases[] = {
        {"make", {"make"}},
        {"fill", {"make", "fill vsd1A2B.tmp", "discard vsd1A2B.tmp", "forget vsd1A2B.tmp"}},
        // A draft that cannot be put on disk must not take the file's place.
        {"flush",
         {"make", "fill vsd1A2B.tmp", "flush vsd1A2B.tmp", "discard vsd1A2B.tmp", "forget vsd1A2B.tmp"}},
        {"replace",
         {"make", "fill vsd1A2B.tmp", "flush vsd1A2B.tmp", "replace vsd1A2B.tmp", "discard vsd1A2B.tmp",
          "forget vsd1A2B.tmp"}},
    };
    for (const Case& c : cases) {
        RecordedSteps steps(c.failing);
        EXPECT_FALSE(ReplaceThroughDraft(steps)) << c.failing;
        EXPECT_EQ(steps.taken, c.expected) << c.failing;
    }
}

} // namespace
