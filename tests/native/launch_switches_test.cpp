/*
 * Checks how AppendLaunchOptions extends a finished game command line with switches, a log level
 * and free parameters. Checked turns a list of box numbers into the states the function takes, and
 * each case names the text expected after the base line. The return value tells whether a log
 * level was added, not whether everything fitted. LogLevelText, which gives the number for a level
 * position, is tested separately.
 */
#include "developer/launch_switches.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr std::size_t kRoom = 4360;
constexpr char kBase[] = "\"C:\\Game\\System\\Valdun2.exe\" -game:valdungame.ini";

struct AppendCase {
    const char* name;
    LaunchOptionStates states;
    const char* additions;  // what follows the base line
    bool levelAdded;
};

void PrintTo(const AppendCase& c, std::ostream* os) { *os << c.name; }

// Boxes that are not listed are not set here, so the cases rely on LaunchOptionStates starting
// with them unchecked. A box number is used directly as an index, with 7 the highest used here.
LaunchOptionStates Checked(std::initializer_list<std::size_t> boxes, unsigned long position,
                           const char* parameters = nullptr, bool closeAfterRun = false)
{
    LaunchOptionStates states;
    for (std::size_t box : boxes)
        states.checked[box] = true;
    states.levelPosition = position;
    states.parameters = parameters;
    states.closeAfterRun = closeAfterRun;
    return states;
}

class AppendLaunchOptionsTest : public testing::TestWithParam<AppendCase> {};

TEST_P(AppendLaunchOptionsTest, AppendsAdditionsInOrder)
{
    const AppendCase& c = GetParam();
    char line[kRoom];
    // The function appends to what is in the buffer, so the base line has to be there first.
    std::strcpy(line, kBase);
    EXPECT_EQ(AppendLaunchOptions(line, sizeof line, c.states), c.levelAdded);
    EXPECT_EQ(std::string(line), std::string(kBase) + c.additions);
}

// The order of the additions is fixed: boxes 0 to 3, the log level, boxes 4 to 7, then the
// parameters. Position 0x10003 keeps 3 in its low 16 bits and so gives level 8. Empty or null
// parameters add nothing, not even a space.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendLaunchOptionsTest,
    testing::Values(
        AppendCase{"none", Checked({}, 0, ""), "", false},
        AppendCase{"all eight, position 4, -x", Checked({0, 1, 2, 3, 4, 5, 6, 7}, 4, "-x"),
                   " -zreparse -zwindow -znomusic -znosound -zlog:10,s -ztexconvert -zautoconvertdata"
                   " -zconvertall -arkos:physicalfirst -x",
                   true},
        AppendCase{"position 1", Checked({}, 1), " -zlog:4,s", true},
        AppendCase{"position 2", Checked({}, 2), " -zlog:5,s", true},
        AppendCase{"position 3", Checked({}, 3), " -zlog:8,s", true},
        AppendCase{"position 4", Checked({}, 4), " -zlog:10,s", true},
        AppendCase{"only the low 16 bits count", Checked({}, 0x10003), " -zlog:8,s", true},
        AppendCase{"a position past the range adds no level", Checked({}, 5), "", false},
        AppendCase{"level between sound and textures", Checked({3, 4}, 1), " -znosound -zlog:4,s -ztexconvert", true},
        AppendCase{"parameters go in as typed", Checked({}, 0, "-a \"b c\" %x"), " -a \"b c\" %x", false},
        AppendCase{"close after run drops the parameters", Checked({1}, 2, "-x", true), " -zwindow -zlog:5,s", true}));

TEST(AppendLaunchOptions, LongParametersFillTheLineExactly)
{
    // A game deep in the folder tree and a long descriptor name leave less
    // room than the edit's 4096 characters.
    std::string base = "\"C:\\" + std::string(230, 'g') + "\\System\\Valdun2.exe\" -game:" + std::string(250, 'd') + ".ini";
    std::string parameters(4096, 'p');
    // The 16 extra bytes are filled with '#' and kept out of the size passed on, so a write past
    // the room shows up.
    char line[kRoom + 16];
    std::memset(line, '#', sizeof line);
    std::strcpy(line, base.c_str());
    AppendLaunchOptions(line, kRoom, Checked({0, 1, 2, 3, 4, 5, 6, 7}, 4, parameters.c_str()));

    EXPECT_EQ(std::strlen(line), kRoom - 1);
    EXPECT_EQ(line[kRoom - 1], '\0');
    EXPECT_EQ(line[kRoom], '#');  // nothing written past the room
    std::string text(line);
    std::string head = base +
                       " -zreparse -zwindow -znomusic -znosound -zlog:10,s -ztexconvert -zautoconvertdata"
                       " -zconvertall -arkos:physicalfirst ";
    ASSERT_EQ(text.substr(0, head.size()), head);
    // The base has 515 characters and the additions with the last space 116, so 3728 of the 4096
    // parameter characters fit before the null. The parameters are cut; the switches stay whole.
    EXPECT_EQ(text.substr(head.size()), parameters.substr(0, kRoom - 1 - head.size()));
}

TEST(LogLevelText, MatchesTheLabelOfEachPosition)
{
    // Positions 0 and 5 lie just outside the range 1 to 4 and give an empty text, not null, so
    // EXPECT_STREQ can compare them.
    const char* expected[] = {"", "4", "5", "8", "10", ""};
    for (unsigned long position = 0; position < 6; ++position)
        EXPECT_STREQ(LogLevelText(position), expected[position]) << position;
    EXPECT_STREQ(LogLevelText(0xFFFFFFFFul), "");
}

} // namespace
