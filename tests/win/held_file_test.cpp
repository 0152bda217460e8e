#include "core/platform/held_file.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

struct HeldCase {
    const char* what;
    DWORD failure;     // the error of each failed try
    int failures;      // tries that fail before one succeeds (-1: every try)
    HeldErrors held;
    HeldFileWait wait;
    bool succeeds;
    int tries;         // 0: as many as the time allows
};

void PrintTo(const HeldCase& c, std::ostream* os)
{
    *os << c.what;
}

class TryWhileHeldTest : public testing::TestWithParam<HeldCase> {};

TEST_P(TryWhileHeldTest, TriesAgainOnlyWhatMayPass)
{
    const HeldCase& c = GetParam();
    int tries = 0;
    unsigned long error = 0;
    const bool done = TryWhileHeld(
        [&] {
            ++tries;
            if (c.failures >= 0 && tries > c.failures)
                return true;
            SetLastError(c.failure);
            return false;
        },
        c.wait, c.held, error);
    EXPECT_EQ(done, c.succeeds);
    if (c.tries != 0)
        EXPECT_EQ(tries, c.tries);
    else
        EXPECT_GT(tries, 1);
    if (!done) {
        EXPECT_EQ(error, c.failure);
        EXPECT_EQ(GetLastError(), c.failure);
    }
}

constexpr HeldFileWait kLong{10000, 1};

INSTANTIATE_TEST_SUITE_P(
    Failures, TryWhileHeldTest,
    testing::Values(
        HeldCase{"a sharing violation passes", ERROR_SHARING_VIOLATION, 2, HeldErrors::Violations, kLong, true, 3},
        HeldCase{"a lock violation passes", ERROR_LOCK_VIOLATION, 1, HeldErrors::Violations, kLong, true, 2},
        HeldCase{"a denied open is no held file", ERROR_ACCESS_DENIED, 1, HeldErrors::Violations, kLong, false, 1},
        HeldCase{"a denied replace may be one", ERROR_ACCESS_DENIED, 1, HeldErrors::ViolationsOrDenied, kLong, true, 2},
        HeldCase{"a missing file is never waited for", ERROR_FILE_NOT_FOUND, 1, HeldErrors::ViolationsOrDenied, kLong,
                 false, 1},
        HeldCase{"no wait: one try", ERROR_SHARING_VIOLATION, 1, HeldErrors::Violations, kNoHeldWait, false, 1},
        HeldCase{"a file held for good: the time runs out", ERROR_SHARING_VIOLATION, -1, HeldErrors::Violations,
                 HeldFileWait{50, 5}, false, 0}));

} // namespace
