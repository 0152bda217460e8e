/*
 * Checks the filling of numbered patterns and the shortening of long lists. FillPlaceholders takes
 * a pattern and a list of values, %1 standing for the first, and returns the finished text.
 * NameAFew joins the first items with a separator and puts the number left over into a pattern of
 * its own. The tests share no state and may run in any order.
 */
#include "core/platform/message_text.h"

#include <gtest/gtest.h>

TEST(FillPlaceholders, PutsEachValueInItsPlace)
{
    EXPECT_EQ(FillPlaceholders("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(FillPlaceholders("%1%1", {"x"}), "xx");
    // A value is never read as a pattern itself.
    EXPECT_EQ(FillPlaceholders("[%1]", {"%2 100%"}), "[%2 100%]");
    // %3 is past the end of the list and becomes nothing, which leaves two spaces, while %% gives
    // one percent.
    EXPECT_EQ(FillPlaceholders("100%% %3 %1 %", {"a", nullptr}), "100%  a %");
    EXPECT_EQ(FillPlaceholders("%x %0", {"a"}), "%x %0");
    EXPECT_EQ(FillPlaceholders(nullptr, {"a"}), "");
}

TEST(FillPlaceholders, TakesTextsAsValues)
{
    const std::string pattern = "[%1] %2=%3 (before: %4)";
    const std::string section = "GAME", key = "Speed", value = "9", before = "1";
    EXPECT_EQ(FillPlaceholders(pattern, {section, key, value, before}), "[GAME] Speed=9 (before: 1)");
    // A language may order them otherwise; without its value a number stands
    // for nothing, and other percents stay.
    EXPECT_EQ(FillPlaceholders(std::string("%2 / %3 left, 50% done, %1 %"), {std::string("a"), std::string("100%1")}),
              "100%1 /  left, 50% done, a %");
}

TEST(NameAFew, NamesTheFirstItemsAndCountsTheRest)
{
    auto items = [](std::size_t count) {
        std::vector<std::string> list;
        for (std::size_t i = 1; i <= count; ++i)
            list.push_back("a" + std::to_string(i));
        return list;
    };
    struct Case {
        std::size_t count;
        std::string text;
    };
    const std::string eight = "a1\na2\na3\na4\na5\na6\na7\na8";
    // The expected texts tie kItemsNamed to 8: 1000 items leave 1000 - 8 = 992.
    for (const Case& c : {Case{0, ""}, Case{1, "a1"}, Case{kItemsNamed, eight}, Case{kItemsNamed + 1, eight + "\n+1"},
                          Case{1000, eight + "\n+992"}})
        EXPECT_EQ(NameAFew(items(c.count), "\n", "+%1"), c.text) << c.count;
}
