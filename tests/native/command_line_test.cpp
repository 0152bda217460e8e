/*
 * Pins down how the starter's command line is taken apart and how descriptor paths and guard names
 * are built. Most checks are tables: a struct pairs an input with its expected result, its PrintTo
 * names the row in failure output, and one parameterised body runs the rows. SkipProgramName gives
 * the rest of a line, and the ReadStartOptions cases start from such a rest. The other tests cover
 * where a buffer's room ends and the exact form of a folder's guard name.
 */
#include "core/platform/path_room.h"
#include "core/startup/command_line.h"
#include "core/startup/guard_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SplitCase {
    const char* line;
    const char* rest;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.line; }

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, RestFollowsProgramNameAndBlanks)
{
    EXPECT_STREQ(SkipProgramName(GetParam().line), GetParam().rest);
}

// Blanks inside the quotes belong to the program name, so the "-game:" within a folder name is not
// taken for an option. A quote that is never closed takes the whole line with it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    testing::Values(SplitCase{"\"C:\\Program Files\\V -game:x\\ValdunStarter.exe\" -start", "-start"},
                    SplitCase{"\"C:\\My Games\\ValdunStarter.exe\"", ""},
                    SplitCase{"ValdunStarter.exe", ""},
                    SplitCase{"ValdunStarter.exe   \t -game:a", "-game:a"},
                    SplitCase{"\"unterminated quote -start", ""},
                    SplitCase{"\"a\"-start", "-start"},   // the rest begins right behind the quote
                    SplitCase{" -start", "-start"},       // empty program name
                    SplitCase{"prog\xe9name -start", "name -start"},  // bytes above 127 end a bare name
                    SplitCase{"", ""}));

TEST(SplitTest, NullLineGivesEmptyRest)
{
    EXPECT_STREQ(SkipProgramName(nullptr), "");
}

struct OptionCase {
    const char* rest;
    const char* preselected;
    bool start;
    bool terrax;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.rest; }

class StartOptionsTest : public testing::TestWithParam<OptionCase> {};

TEST_P(StartOptionsTest, ReadsGameStartAndTerrax)
{
    const OptionCase& c = GetParam();
    StartOptions options = ReadStartOptions(c.rest);
    EXPECT_STREQ(options.preselectedDescriptor, c.preselected);
    EXPECT_EQ(options.startRequested, c.start);
    EXPECT_EQ(options.editorRequested, c.terrax);
}

// The name after "-game:" ends at a blank or a quote, and the first one wins. It gets ".ini"
// unless it already contains that in lower case, so "MYMOD.INI" becomes "MYMOD.INI.ini" but
// "a.ini.bak" stays. Switches are found anywhere in the text, which is why "my-start" and
// "-starter" both ask for a start.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartOptionsTest,
    testing::Values(OptionCase{"", "ValdunGame.ini", false, false},
                    OptionCase{"-game:mymod", "mymod.ini", false, false},
                    OptionCase{"-game:mymod.ini", "mymod.ini", false, false},
                    OptionCase{"-game:MYMOD.INI", "MYMOD.INI.ini", false, false},
                    OptionCase{"-game: x", ".ini", false, false},
                    OptionCase{"-game:\"x\"", ".ini", false, false},
                    OptionCase{"-game:a b", "a.ini", false, false},
                    OptionCase{"-game:a.ini.bak", "a.ini.bak", false, false},
                    OptionCase{"-game:my-start", "my-start.ini", true, false},
                    OptionCase{"-starter", "ValdunGame.ini", true, false},
                    OptionCase{"-start -terrax -game:m", "m.ini", true, true},
                    OptionCase{"-terrax", "ValdunGame.ini", false, true},
                    OptionCase{"-GAME:x -START", "ValdunGame.ini", false, false},
                    OptionCase{"-game:first -game:second", "first.ini", false, false}));

TEST(StartOptionsLimits, NameUpTo259CharactersWithIniIsKept)
{
    // 255 characters and ".ini" make 259. One more leaves the name empty instead of cut, and the
    // switches are still read.
    std::string name(255, 'n');
    StartOptions fits = ReadStartOptions(("-game:" + name).c_str());
    EXPECT_EQ(std::string(fits.preselectedDescriptor), name + ".ini");

    std::string longer(256, 'n');
    StartOptions refused = ReadStartOptions(("-game:" + longer + " -start").c_str());
    EXPECT_STREQ(refused.preselectedDescriptor, "");
    EXPECT_TRUE(refused.startRequested);
}

TEST(DescriptorPath, RefusesPathsThatDoNotFit)
{
    char path[kPathRoom];
    ASSERT_TRUE(BuildDescriptorPath(path, "C:\\V\\System\\", "a.ini"));
    EXPECT_STREQ(path, "C:\\V\\System\\a.ini");

    // The folder has 3 + 250 + 1 = 254 characters and the name 12, 266 in all. A refusal must also
    // empty the buffer, which still holds the path from the first call.
    std::string dir = "C:\\" + std::string(250, 'd') + "\\";
    EXPECT_FALSE(BuildDescriptorPath(path, dir.c_str(), "abcdefgh.ini"));
    EXPECT_STREQ(path, "");
    EXPECT_FALSE(BuildDescriptorPath(path, "C:\\", ""));
}

struct GuardCase {
    const char* path;
    const char* name;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.path; }

class GuardNameTest : public testing::TestWithParam<GuardCase> {};

TEST_P(GuardNameTest, DirectoryWithSlashesWithoutTrailingSeparator)
{
    // The cut happens in place, so it needs a writable copy of the path.
    std::string buffer = GetParam().path;
    CutGuardNameFromPath(buffer.data());
    EXPECT_STREQ(buffer.c_str(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuardNameTest,
                         testing::Values(GuardCase{"C:\\GAMES\\VALDUN\\SYSTEM\\VALDUNSTARTER.EXE", "C:/GAMES/VALDUN/SYSTEM"},
                                         GuardCase{"C:\\VALDUNSTARTER.EXE", "C:"},
                                         GuardCase{"C:/A\\B/X.EXE", "C:/A/B"},
                                         GuardCase{"NOSEPARATOR", "NOSEPARATOR"}));

TEST(GuardNameTest, ExtendStopsAtTheRoom)
{
    // Room for four characters and the terminator: each call adds one underscore until "ab__"
    // fills it, and a refused call leaves the name as it was.
    char name[5] = "ab";
    EXPECT_TRUE(ExtendGuardName(name, sizeof name));
    EXPECT_TRUE(ExtendGuardName(name, sizeof name));
    EXPECT_STREQ(name, "ab__");
    EXPECT_FALSE(ExtendGuardName(name, sizeof name));
    EXPECT_STREQ(name, "ab__");
}

} // namespace

// The volume takes 8 digits and the index 16, in lower case with leading zeros. The second folder
// sets the top bits, so a signed or shortened conversion would show.
TEST(GuardNameForFolder, NamesTheVolumeAndTheFileIndexInFixedWidthHexadecimal)
{
    FolderIdentity folder;
    folder.volume = 0x1234abcdu;
    folder.index = 0x0000000100000002ull;
    EXPECT_EQ(GuardNameForFolder(folder), "ValdunStarter folder 1234abcd-0000000100000002");
    folder.volume = 0xffffffffu;
    folder.index = 0xfedcba9876543210ull;
    EXPECT_EQ(GuardNameForFolder(folder), "ValdunStarter folder ffffffff-fedcba9876543210");
}
