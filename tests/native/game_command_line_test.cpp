// The game's command line and the failed-start message built from it.
#include <gtest/gtest.h>

#include <string>

#include "core/game_run/game_command_line.h"
#include "core/platform/path_room.h"

namespace {

// The first flag chooses the generation, the second the editor. The 2 in a name goes with a false
// first flag, for the game and the editor alike.
TEST(GameExecutableName, ByGenerationAndEditor)
{
    EXPECT_STREQ(GameExecutableName(false, false), "Valdun2.exe");
    EXPECT_STREQ(GameExecutableName(true, false), "ValdunMod.exe");
    EXPECT_STREQ(GameExecutableName(false, true), "Terrax2.exe");
    EXPECT_STREQ(GameExecutableName(true, true), "Terrax.exe");
}

TEST(BuildGameCommandLine, QuotesTheExecutableAndNamesTheBaseDescriptor)
{
    char line[kPlayerCommandLineRoom];
    ASSERT_TRUE(BuildGameCommandLine(line, sizeof line, "C:\\Games\\V\\System\\", "Valdun2.exe", "mymod"));
    EXPECT_STREQ(line, "\"C:\\Games\\V\\System\\Valdun2.exe\" -game:mymod.ini");
}

TEST(BuildGameCommandLine, LongestSystemDirAndBaseFitThePlayerRoomWhole)
{
    // The drive, the run of d and the closing backslash make 3 + (kPathRoom - 5) + 1 = kPathRoom -
    // 1 characters, which leaves one byte of a path buffer for the terminator.
    const std::string systemDir = "C:\\" + std::string(kPathRoom - 5, 'd') + "\\";
    const std::string base(kPathRoom - 1, 'b');
    ASSERT_EQ(systemDir.size(), kPathRoom - 1);
    char line[kPlayerCommandLineRoom];
    // With both parts this long the line has 2 * kPathRoom + 24 characters, and the room needs one
    // byte more.
    ASSERT_TRUE(BuildGameCommandLine(line, sizeof line, systemDir.c_str(), "ValdunMod.exe", base.c_str()));
    EXPECT_EQ(std::string(line), "\"" + systemDir + "ValdunMod.exe\" -game:" + base + ".ini");
}

TEST(BuildGameCommandLine, RefusesWhatDoesNotFitAndLeavesNothingHalfWritten)
{
    // The whole line has 47 characters and needs 48 bytes. A refusal must leave an empty text, not
    // the first 19 characters.
    char line[20];
    EXPECT_FALSE(BuildGameCommandLine(line, sizeof line, "C:\\Games\\V\\System\\", "Valdun2.exe", "mymod"));
    EXPECT_STREQ(line, "");
}

// The fixed parts take 25 + 4 characters, so a length of 40 gets 11 x's. Below 29 the unsigned
// subtraction would wrap.
std::string CommandLineOfLength(std::size_t length)
{
    std::string line = "\"C:\\S\\Valdun2.exe\" -game:";
    line += std::string(length - line.size() - 4, 'x');
    return line + ".ini";
}

struct FailureCase {
    const char* name;
    std::size_t length;
    bool cut;
};

class LaunchFailureTextTest : public testing::TestWithParam<FailureCase> {};

TEST_P(LaunchFailureTextTest, ShowsExecutableAndArgumentsOnTwoLinesThenTheSystemText)
{
    const std::string line = CommandLineOfLength(GetParam().length);
    const std::string text = LaunchFailureText(line.c_str(), "File not found.\r\n");

    std::string expected = line;
    // A line of 1024 characters is still shown whole; at 1025 the final "i" of ".ini" gives way to
    // the mark.
    if (GetParam().cut)
        expected = line.substr(0, 1024) + " [...]";
    // The newline replaces the space at index 18, well before the cut, so find succeeds for cut
    // lines too.
    expected[expected.find(" -game:")] = '\n';
    EXPECT_EQ(text, expected + "\n\nFile not found.\r\n");
}

INSTANTIATE_TEST_SUITE_P(Lengths, LaunchFailureTextTest,
                         testing::Values(FailureCase{"short", 40, false}, FailureCase{"at_limit", 1024, false},
                                         FailureCase{"one_over", 1025, true}, FailureCase{"long", 4359, true}),
                         [](const testing::TestParamInfo<FailureCase>& param) { return std::string(param.param.name); });

TEST(LaunchFailureText, WithoutSystemTextEndsAfterTheEmptyLine)
{
    EXPECT_EQ(LaunchFailureText("\"C:\\S\\ValdunMod.exe\" -game:a.ini", nullptr), "\"C:\\S\\ValdunMod.exe\"\n-game:a.ini\n\n");
}

TEST(LaunchFailureText, OnlyTheFirstGameSwitchMovesToTheSecondLine)
{
    EXPECT_EQ(LaunchFailureText("\"C:\\S\\Terrax2.exe\" -game:a.ini -game:b.ini", "x"),
              "\"C:\\S\\Terrax2.exe\"\n-game:a.ini -game:b.ini\n\nx");
}

} // namespace
