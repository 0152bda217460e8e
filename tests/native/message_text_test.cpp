#include "core/platform/message_text.h"

#include <gtest/gtest.h>

TEST(FillPlaceholders, PutsEachValueInItsPlace)
{
    EXPECT_EQ(FillPlaceholders("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(FillPlaceholders("%1%1", {"x"}), "xx");
    // A value is never read as a pattern itself.
    EXPECT_EQ(FillPlaceholders("[%1]", {"%2 100%"}), "[%2 100%]");
    EXPECT_EQ(FillPlaceholders("100%% %3 %1 %", {"a", nullptr}), "100%  a %");
    EXPECT_EQ(FillPlaceholders("%x %0", {"a"}), "%x %0");
    EXPECT_EQ(FillPlaceholders(nullptr, {"a"}), "");
}
