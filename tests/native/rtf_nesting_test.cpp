/*
 * Checks how deep the groups of an RTF text nest and how a text nested too deep is flattened.
 * RtfNestingDepth measures a text given by pointer and length, and FlattenDeepRtf returns the text
 * with its depth held to kDeepestRtfNesting. Two of the flattening tests also measure with
 * RtfNestingDepth, so they depend on its count.
 */
#include "player/rtf_nesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Nested(int levels, const std::string& inner)
{
    return std::string(levels, '{') + inner + std::string(levels, '}');
}

struct DepthCase {
    const char* name;
    // One case holds a zero byte, which a plain C string could not carry past.
    std::string text;
    int depth;
};

// GoogleTest finds this through the argument's type and prints the name instead of raw bytes.
void PrintTo(const DepthCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(RtfDepth, CountsGroupsAsTheReaderSeesThem)
{
    const DepthCase& c = GetParam();
    EXPECT_EQ(RtfNestingDepth(c.text.data(), c.text.size()), c.depth);
}

// Stray closing braces do not take the count below 0, so "}}}{{x}}" still reaches 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, RtfDepth,
    testing::Values(DepthCase{"plain", "no groups", 0}, DepthCase{"document", "{\\rtf1 {\\b bold} text}", 2},
                    DepthCase{"escaped_braces", "{\\rtf1 \\{\\{\\{ \\} }", 1},
                    DepthCase{"hex_escape_of_brace_digits", "{\\rtf1 \\'7b\\'7d}", 1},
                    DepthCase{"escaped_backslash_then_brace", "{\\rtf1 \\\\{x}}", 2},
                    DepthCase{"sixty_levels", Nested(60, "x"), 60},
                    DepthCase{"unbalanced_close_first", "}}}{{x}}", 2},
                    DepthCase{"zero_byte_ends_the_stream", std::string("{{\0{{{{", 7), 2},
                    DepthCase{"backslash_at_the_end", "{{\\", 2}),
    [](const testing::TestParamInfo<DepthCase>& param) { return param.param.name; });

TEST(FlattenDeepRtf, MergesOnlyTheGroupsBeyondTheLimitAndKeepsTheirText)
{
    // The outer group makes the depth kDeepestRtfNesting + 41, so 41 inner pairs must go while the
    // escaped braces stay as text.
    const std::string deep = "{\\rtf1 " + Nested(kDeepestRtfNesting + 40, "\\b deep\\{text\\}") + " after}";
    const std::string flat = FlattenDeepRtf(deep.data(), deep.size());
    EXPECT_EQ(RtfNestingDepth(flat.data(), flat.size()), kDeepestRtfNesting);
    EXPECT_EQ(flat, "{\\rtf1 " + Nested(kDeepestRtfNesting - 1, "\\b deep\\{text\\}") + " after}");
}

TEST(FlattenDeepRtf, LeavesATextWithinTheLimitAsItIs)
{
    const std::string text = "{\\rtf1 " + Nested(kDeepestRtfNesting - 1, "\\'e9t\\'e9") + "}";
    EXPECT_EQ(FlattenDeepRtf(text.data(), text.size()), text);
    EXPECT_EQ(RtfNestingDepth(text.data(), text.size()), kDeepestRtfNesting);
}

TEST(FlattenDeepRtf, StopsAtTheFirstZeroByteAndTakesNoText)
{
    const std::string text("{a}\0{b}", 7);
    EXPECT_EQ(FlattenDeepRtf(text.data(), text.size()), "{a}");
    EXPECT_EQ(FlattenDeepRtf(nullptr, 5), "");
    EXPECT_EQ(RtfNestingDepth(nullptr, 5), 0);
}

} // namespace
