// The explorer's cases: the same seed gives the same case, the printed form
// replays exactly, and every shrink step is smaller.
#include <gtest/gtest.h>

#include <string>

#include "explore/explore_case.h"

namespace {

TEST(ExploreCase, SameSeedAndIndexGiveTheSameCaseOthersDiffer)
{
    // Cases are compared by their printed form, so "same" here means the same text.
    EXPECT_EQ(FormatCase(GenerateCase(7, 3)), FormatCase(GenerateCase(7, 3)));
    EXPECT_NE(FormatCase(GenerateCase(7, 3)), FormatCase(GenerateCase(7, 4)));
    EXPECT_NE(FormatCase(GenerateCase(7, 3)), FormatCase(GenerateCase(8, 3)));
}

TEST(ExploreCase, PrintedFormReadsBackToTheSameCase)
{
    for (std::uint64_t index = 0; index < 300; ++index) {
        const ExploreCase original = GenerateCase(11, index);
        ExploreCase read;
        ASSERT_TRUE(ParseCase(FormatCase(original), read)) << FormatCase(original);
        EXPECT_EQ(FormatCase(read), FormatCase(original));
    }
}

// Blanks, a bar, a percent sign, a line break and a byte above 127 could each be mistaken for the
// form's own marks or line ends. The three flags of an entry are folder, read-only and hidden.
// Fields are compared one by one here, not as text.
TEST(ExploreCase, NamesWithBlanksBytesAndBarsSurviveTheTextForm)
{
    ExploreCase c;
    c.entries.push_back({"Data\\modarko\\Northern Isles maps.mod", false, true, false, "a|b%c\r\n\xE9"});
    c.entries.push_back({"Data\\empty.mod", false, false, true, ""});
    c.mods.push_back({"m\xE9re", "ValdunGame", {"Northern Isles maps.mod", "*.mod"}, {"GAME.speed="}, 70});
    c.steps.push_back({StepKind::Hold, "Data\\modarko\\Northern Isles maps.mod", 2});
    ExploreCase read;
    ASSERT_TRUE(ParseCase(FormatCase(c), read));
    EXPECT_EQ(read.entries[0].content, "a|b%c\r\n\xE9");
    EXPECT_EQ(read.entries[1].content, "");
    EXPECT_TRUE(read.entries[0].readOnly);
    EXPECT_TRUE(read.entries[1].hidden);
    EXPECT_EQ(read.mods[0].archives[0], "Northern Isles maps.mod");
    EXPECT_EQ(read.mods[0].overrides[0], "GAME.speed=");
    EXPECT_EQ(read.mods[0].rtfDepth, 70);
    EXPECT_EQ(read.steps[0].share, 2);
}

TEST(ExploreCase, MalformedLinesAreRefused)
{
    // In turn: an unknown step, a file line that stops after its path, a percent sign without two
    // hexadecimal digits, and an unknown first word.
    ExploreCase c;
    for (const char* text : {"step jump\n", "file Data\\x.mod\n", "file Data\\x.mod -- %G1\n", "what\n"})
        EXPECT_FALSE(ParseCase(text, c)) << text;
}

TEST(ExploreCase, EveryShrinkCandidateIsSmaller)
{
    for (std::uint64_t index = 0; index < 100; ++index) {
        const ExploreCase c = GenerateCase(5, index);
        // The size must fall strictly. A candidate of equal size could lead back to its parent,
        // and repeated shrinking might never end.
        for (const ExploreCase& smaller : ShrinkCandidates(c))
            EXPECT_LT(CaseSize(smaller), CaseSize(c)) << FormatCase(c) << "---\n" << FormatCase(smaller);
    }
}

TEST(ExploreCase, ShrinkingAFolderTakesWhatLiesInIt)
{
    // Dropping the folder alone would leave inside.txt under a parent that is no longer a folder
    // of the case. One candidate must therefore lose both entries at once and keep only game.arc.
    ExploreCase c;
    c.entries.push_back({"Data\\treasure.mod", true, false, false, ""});
    c.entries.push_back({"Data\\treasure.mod\\inside.txt", false, false, false, "unpacked"});
    c.entries.push_back({"Data\\game.arc", false, false, false, "game"});
    bool found = false;
    for (const ExploreCase& smaller : ShrinkCandidates(c))
        found = found || (smaller.entries.size() == 1 && smaller.entries[0].path == "Data\\game.arc");
    EXPECT_TRUE(found);
}

TEST(ExploreCase, WildcardsMatchLikeTheFileSystemWithoutCase)
{
    // A star may stand for nothing and a question mark for exactly one character. "a*b*c" against
    // "axxbyyc" needs both stars to stretch.
    struct Row {
        const char* pattern;
        const char* name;
        bool matches;
    } rows[] = {
        {"*.mod", "treasure.mod", true}, {"*.mod", "TREASURE.MOD", true}, {"is*.mod", "isles.mod", true},
        {"is*.mod", "sky.mod", false},   {"?.mod", "a.mod", true},        {"?.mod", "ab.mod", false},
        {"*", "", true},                 {"a*b*c", "axxbyyc", true},      {"a*b*c", "axxbyy", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(WildcardMatch(row.pattern, row.name), row.matches) << row.pattern << " " << row.name;
}

TEST(ExploreCase, DescriptorSeparatesArchivesByTwoBlanksAndNamesItsBase)
{
    // The single blank in "my maps.mod" belongs to the name, which is why two blanks separate
    // archives. The "SP:" prefix chooses the [OVERRIDES_SP] section and is not written out.
    CaseMod mod{"isles", "ValdunGame", {"a.mod", "my maps.mod"}, {"GAME.speed=9", "SP:SOUND.volume=0"}, 0};
    const std::string text = DescriptorText(mod);
    EXPECT_NE(text.find("ARKO=a.mod  my maps.mod\r\n"), std::string::npos);
    EXPECT_NE(text.find("[MOD]\r\nBase=ValdunGame\r\n"), std::string::npos);
    EXPECT_NE(text.find("[OVERRIDES]\r\nGAME.speed=9\r\n"), std::string::npos);
    EXPECT_NE(text.find("[OVERRIDES_SP]\r\nSOUND.volume=0\r\n"), std::string::npos);
    // A mod that is its own base gets no [MOD] section.
    mod.base = "isles";
    EXPECT_EQ(DescriptorText(mod).find("[MOD]"), std::string::npos);
}

} // namespace
