#include "core/platform/resource_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FillPlaceholders, PutsEachArgumentWhereItsNumberStands)
{
    EXPECT_EQ(FillPlaceholders("[%1] %2=%3 (before: %4)", {"GAME", "Speed", "9", "1"}), "[GAME] Speed=9 (before: 1)");
    // A language may order them otherwise; an argument may hold a percent.
    EXPECT_EQ(FillPlaceholders("%2 / %1", {"a", "100%1"}), "100%1 / a");
    // Without its argument a number stands for nothing; other percents stay.
    EXPECT_EQ(FillPlaceholders("%3 left, 50% done, %", {"a"}), " left, 50% done, %");
}

} // namespace
