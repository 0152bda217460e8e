/*
 * Checks how the texts of a mod descriptor are read: the archive list, override lines, the icon
 * value, escapes in titles, the labels built from them, and the Base name. The functions work on
 * plain character buffers, either in place or into a room whose size the caller passes, so the
 * tests look at both the result and what happens when the room runs out. Tables of rows run
 * through parameterised bodies; separate tests take the longest and the shortest rooms.
 */
#include "core/mod_list/descriptor_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The names of an archive list, up to its first empty one.
std::vector<std::string> ListNames(const char* list)
{
    // The list is names laid end to end, each with its terminator, and an empty name closes it.
    // Adding size + 1 steps over a name and its terminator; without the closing empty name the
    // loop would run on past the list.
    std::vector<std::string> names;
    for (const char* name = list; *name != '\0'; name += std::string(name).size() + 1)
        names.emplace_back(name);
    return names;
}

struct ArchiveCase {
    const char* value;
    std::vector<std::string> names;
};

void PrintTo(const ArchiveCase& c, std::ostream* os)
{
    *os << '"' << c.value << '"';
}

class SplitArchiveListTest : public testing::TestWithParam<ArchiveCase> {};

TEST_P(SplitArchiveListTest, GivesTheNamesUpToTheFirstEmptyOne)
{
    char list[4100];
    // The filler makes a missing end visible: if the second terminator were not written, ListNames
    // would read on into the x characters and report an extra name.
    std::memset(list, 'x', sizeof list);
    SplitArchiveList(GetParam().value, list, sizeof list);
    EXPECT_EQ(ListNames(list), GetParam().names);
}

// Two blanks separate names and are taken in pairs from the left; a single blank is part of a
// name. Three blanks are thus one separator and a name that begins with a blank. Four are two
// separators with an empty name between them, which ends the list, so b.mod is lost. Two leading
// blanks end it before the first name.
INSTANTIATE_TEST_SUITE_P(
    Values, SplitArchiveListTest,
    testing::Values(ArchiveCase{"", {}},
                    ArchiveCase{"one.mod", {"one.mod"}},
                    ArchiveCase{"a.mod b.mod", {"a.mod b.mod"}},
                    ArchiveCase{"a.mod  b.mod", {"a.mod", "b.mod"}},
                    ArchiveCase{"a.mod   b.mod", {"a.mod", " b.mod"}},
                    ArchiveCase{"a.mod    b.mod", {"a.mod"}},
                    ArchiveCase{"a.mod     b.mod", {"a.mod"}},
                    ArchiveCase{"a.mod  b.mod  c.mod", {"a.mod", "b.mod", "c.mod"}},
                    ArchiveCase{"  a.mod", {}},
                    ArchiveCase{" a.mod", {" a.mod"}},
                    ArchiveCase{"a.mod  ", {"a.mod"}},
                    ArchiveCase{"a.mod ", {"a.mod "}}));

TEST(SplitArchiveList, LongestValueFitsWholeAndStaysEnded)
{
    // The two blanks at 100 and 101 split the 4095 characters into names of 100 and 3993.
    std::string value(4095, 'a');
    value[100] = ' ';
    value[101] = ' ';
    char list[4100];
    SplitArchiveList(value.c_str(), list, sizeof list);
    EXPECT_EQ(ListNames(list), (std::vector<std::string>{std::string(100, 'a'), std::string(3993, 'a')}));
}

TEST(SplitArchiveList, CutsToASmallRoomAndStillEndsTheList)
{
    // Two of the six bytes are kept for the terminators of the last name and of the list, which
    // leaves four characters of text.
    char list[6];
    SplitArchiveList("abcdefgh", list, sizeof list);
    EXPECT_EQ(ListNames(list), (std::vector<std::string>{"abcd"}));
}

// The defaults let a refused row leave out the parts, which are not compared for it.
struct OverrideCase {
    const char* line;
    bool kept;
    const char* section = "";
    const char* key = "";
    const char* value = "";
};

void PrintTo(const OverrideCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

class CutOverrideLineTest : public testing::TestWithParam<OverrideCase> {};

TEST_P(CutOverrideLineTest, CutsSectionKeyAndValue)
{
    const OverrideCase& c = GetParam();
    // The source line stays untouched: the copy in this buffer is cut so that it reads as the
    // section, and key and value come back through the pointers.
    char line[4100];
    const char* key = nullptr;
    const char* value = nullptr;
    ASSERT_EQ(CutOverrideLine(c.line, line, sizeof line, &key, &value), c.kept);
    if (!c.kept) {
        return;
    }
    EXPECT_STREQ(line, c.section);
    EXPECT_STREQ(key, c.key);
    EXPECT_STREQ(value, c.value);
}

// The first dot ends the section and the first equals sign after it ends the key, so later dots
// and equals signs stay in the key or value. "GAME=1.5" is refused because its dot comes only
// after the equals sign. Section and key must not be empty, the value may be, and blanks are kept
// as written.
INSTANTIATE_TEST_SUITE_P(Lines, CutOverrideLineTest,
                         testing::Values(OverrideCase{"GAME.x=1", true, "GAME", "x", "1"},
                                         OverrideCase{"GAME.a.b=1", true, "GAME", "a.b", "1"},
                                         OverrideCase{"GAME.key", true, "GAME", "key", ""},
                                         OverrideCase{"GAME.key=", true, "GAME", "key", ""},
                                         OverrideCase{"GAME.key=a=b", true, "GAME", "key", "a=b"},
                                         OverrideCase{"GAME.key=1.5", true, "GAME", "key", "1.5"},
                                         OverrideCase{"Sec tion.some key= v ", true, "Sec tion", "some key", " v "},
                                         OverrideCase{"key=1", false},
                                         OverrideCase{"GAME=1.5", false},
                                         OverrideCase{".key=1", false},
                                         OverrideCase{"GAME.=1", false},
                                         OverrideCase{"GAME", false},
                                         OverrideCase{"", false}));

TEST(CutOverrideLine, KeepsAtMostTheRoomOfTheLine)
{
    std::string source = "GAME.key=" + std::string(5000, 'v');
    char line[4100];
    const char* key = nullptr;
    const char* value = nullptr;
    ASSERT_TRUE(CutOverrideLine(source.c_str(), line, sizeof line, &key, &value));
    // The room of 4100 holds 4099 characters and a terminator; "GAME.key=" takes 9 of them, so
    // 4090 remain for the value.
    EXPECT_EQ(std::string(value), std::string(4099 - 9, 'v'));
}

// The strip number counts only for a Strip row, path and index only for a File row; File rows pass
// 0 for the strip to reach the later fields.
struct IconCase {
    const char* value;
    IconSource source;
    int strip = 0;
    const char* path = "";
    int index = 0;
};

void PrintTo(const IconCase& c, std::ostream* os)
{
    *os << '"' << c.value << '"';
}

class ParseIconValueTest : public testing::TestWithParam<IconCase> {};

TEST_P(ParseIconValueTest, ChoosesStripPictureOrFileAndIndex)
{
    const IconCase& c = GetParam();
    IconChoice choice = ParseIconValue(c.value);
    ASSERT_EQ(choice.source, c.source);
    if (c.source == IconSource::Strip) {
        EXPECT_EQ(choice.stripPicture, c.strip);
    }
    if (c.source == IconSource::File) {
        // The path is given as a length within the value, because an index such as ",3" may follow
        // it without a terminator between.
        EXPECT_EQ(std::string(c.value, choice.pathLength), c.path);
        EXPECT_EQ(choice.index, c.index);
    }
}

// A value of digits alone picks a strip picture from 1 to 29, and any other number gives 1.
// Leading zeros do not count, however many there are. Otherwise the value is a file, and a last
// comma followed by an optional minus and digits is cut off as the index. Something must stand
// before that comma, so ",5" is a path as a whole. An index too large stops at 2147483647 or
// -2147483647 instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseIconValueTest,
    testing::Values(IconCase{"", IconSource::None},
                    IconCase{"5", IconSource::Strip, 5},
                    IconCase{"29", IconSource::Strip, 29},
                    IconCase{"1", IconSource::Strip, 1},
                    IconCase{"0", IconSource::Strip, 1},
                    IconCase{"30", IconSource::Strip, 1},
                    IconCase{"99", IconSource::Strip, 1},
                    IconCase{"007", IconSource::Strip, 7},
                    IconCase{"99999999999999999999", IconSource::Strip, 1},
                    IconCase{"00000000000000000000000000000000000000000012", IconSource::Strip, 12},
                    IconCase{"a5", IconSource::File, 0, "a5", 0},
                    IconCase{"icons.dll,3", IconSource::File, 0, "icons.dll", 3},
                    IconCase{"icons.dll,-101", IconSource::File, 0, "icons.dll", -101},
                    IconCase{"C:\\Game\\mod.exe", IconSource::File, 0, "C:\\Game\\mod.exe", 0},
                    IconCase{"icons.dll,", IconSource::File, 0, "icons.dll", 0},
                    IconCase{"icons.dll,-", IconSource::File, 0, "icons.dll", 0},
                    IconCase{"icon-3.ico", IconSource::File, 0, "icon-3.ico", 0},
                    IconCase{"icon-3", IconSource::File, 0, "icon-3", 0},
                    IconCase{"a,b,2", IconSource::File, 0, "a,b", 2},
                    IconCase{",5", IconSource::File, 0, ",5", 0},
                    IconCase{"-5", IconSource::File, 0, "-5", 0},
                    IconCase{",-5", IconSource::File, 0, ",-5", 0},
                    IconCase{"x,--5", IconSource::File, 0, "x,--5", 0},
                    IconCase{"my icons.dll , 4", IconSource::File, 0, "my icons.dll , 4", 0},
                    IconCase{"x.dll,99999999999999999999", IconSource::File, 0, "x.dll", 2147483647},
                    IconCase{"x.dll,-99999999999999999999", IconSource::File, 0, "x.dll", -2147483647}));

struct EscapeCase {
    std::string title;
    std::string decoded;
};

void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << '"' << c.title << '"';
}

class DecodeTitleEscapesTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(DecodeTitleEscapesTest, DecodesInPlace)
{
    // Decoding only ever shortens the text, four characters becoming one, so the buffer suffices.
    // The string object keeps its old size; c_str() reads up to the new end, which is also where a
    // decoded zero byte cuts the title.
    std::string text = GetParam().title;
    DecodeTitleEscapes(text.data());
    EXPECT_EQ(std::string(text.c_str()), GetParam().decoded);
}

// Only a backslash, an apostrophe and two hexadecimal digits are decoded; anything else stays as
// written. The text is passed over once: in the last row 5c becomes a backslash, and the \'41 that
// this forms is not decoded again.
INSTANTIATE_TEST_SUITE_P(
    Titles, DecodeTitleEscapesTest,
    testing::Values(EscapeCase{"Plain", "Plain"},
                    EscapeCase{"", ""},
                    EscapeCase{"Gr\\'fcn", "Gr\xfcn"},
                    EscapeCase{"Gr\\'FCn", "Gr\xfcn"},
                    EscapeCase{"Gr\\'fCn", "Gr\xfcn"},
                    EscapeCase{"\\'41\\'42\\'43", "ABC"},
                    EscapeCase{"Cut\\'00here", "Cut"},
                    EscapeCase{"\\b bold", "\\b bold"},
                    EscapeCase{"a\\'g1b", "a\\'g1b"},
                    EscapeCase{"a\\'1gb", "a\\'1gb"},
                    EscapeCase{"end\\'f", "end\\'f"},
                    EscapeCase{"end\\'", "end\\'"},
                    EscapeCase{"end\\", "end\\"},
                    EscapeCase{"\\\\'41", "\\A"},
                    EscapeCase{"\\'5c'41", "\\'41"}));

struct DeveloperLabelCase {
    const char* fileName;
    const char* name;
    const char* base;
    const char* label;
};

void PrintTo(const DeveloperLabelCase& c, std::ostream* os)
{
    *os << c.fileName << " / " << c.base;
}

class DeveloperLabelTest : public testing::TestWithParam<DeveloperLabelCase> {};

TEST_P(DeveloperLabelTest, ShowsFileNameAndDifferentBase)
{
    const DeveloperLabelCase& c = GetParam();
    char label[4100];
    ASSERT_TRUE(BuildDeveloperLabel(label, sizeof label, c.fileName, c.name, c.base));
    EXPECT_STREQ(label, c.label);
}

// The base is shown only when it differs from the mod's own name, and an empty base still shows as
// ".ini".
INSTANTIATE_TEST_SUITE_P(
    Labels, DeveloperLabelTest,
    testing::Values(DeveloperLabelCase{"MyMod.ini", "mymod", "mymod", " MyMod.ini"},
                    DeveloperLabelCase{"MyMod.ini", "mymod", "other", " MyMod.ini -> other.ini"},
                    DeveloperLabelCase{"ValdunGame.ini", "valdungame", "valdungame", " ValdunGame.ini"},
                    DeveloperLabelCase{"x.ini", "x", "", " x.ini -> .ini"}));

TEST(DeveloperLabel, LongestNameAndBaseFitAScratchText)
{
    // The label needs 1 + 259 + 4 + 263 = 527 characters. In the room of 8 the call reports
    // failure but leaves the first seven characters, terminated.
    std::string fileName(255, 'n');
    fileName += ".ini";
    std::string base(259, 'b');
    char label[4100];
    ASSERT_TRUE(BuildDeveloperLabel(label, sizeof label, fileName.c_str(), "n", base.c_str()));
    EXPECT_EQ(std::string(label), " " + fileName + " -> " + base + ".ini");
    char small[8];
    EXPECT_FALSE(BuildDeveloperLabel(small, sizeof small, "MyMod.ini", "mymod", "mymod"));
    EXPECT_STREQ(small, " MyMod.");
}

struct PlayerLabelCase {
    std::string read;  // " " and the title as read
    std::string label;
};

void PrintTo(const PlayerLabelCase& c, std::ostream* os)
{
    *os << '"' << c.read << '"';
}

class PlayerLabelTest : public testing::TestWithParam<PlayerLabelCase> {};

TEST_P(PlayerLabelTest, ShowsDecodedTitleOrFileName)
{
    char label[4100] = {};
    // The buffer must already hold the blank and the raw title; size() + 1 brings the terminator
    // along.
    std::memcpy(label, GetParam().read.c_str(), GetParam().read.size() + 1);
    FinishPlayerLabel(label, sizeof label, "MyMod.ini");
    EXPECT_EQ(std::string(label), GetParam().label);
}

// The file name steps in only when the title as read is empty. A title of \'00 is not empty when
// read, so it decodes to nothing and the label stays a lone blank.
INSTANTIATE_TEST_SUITE_P(Labels, PlayerLabelTest,
                         testing::Values(PlayerLabelCase{" ", " MyMod.ini"},
                                         PlayerLabelCase{" The Mod", " The Mod"},
                                         PlayerLabelCase{" K\\'f6nig \\b 2", " K\xf6nig \\b 2"},
                                         PlayerLabelCase{" \\'00", " "},
                                         PlayerLabelCase{" Before\\'00After", " Before"}));

// A Base written with ".ini", as users write it, names the same descriptor.
TEST(DropIniExtension, CutsOneTrailingExtensionInAnyCase)
{
    // Only one extension goes, so "x.ini.ini" keeps its first, and ".ini" alone leaves an empty
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {"ValdunGame.ini", "ValdunGame"}, {"valdungame.INI", "valdungame"}, {"x.ini.ini", "x.ini"},
        {"ValdunGame", "ValdunGame"},     {"x.inix", "x.inix"},             {".ini", ""},
        {"ini", "ini"},                   {"", ""},
    };
    for (auto [value, expected] : cases) {
        std::string base = value;
        DropIniExtension(base.data());
        EXPECT_STREQ(base.c_str(), expected) << value;
    }
    // Null is allowed; the check is that the call returns.
    DropIniExtension(nullptr);
}

} // namespace
