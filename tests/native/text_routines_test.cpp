/*
 * Checks the text helpers that search, join, append, copy and compare C strings and take the file
 * name from a path. The writing helpers work in a buffer of fixed room: they cut what does not
 * fit, end the text inside the room and report the cut by a null pointer or false. The searching
 * and comparing ones are run on null, empty and overlong input as well. Each test sets up its own
 * buffers, so nothing carries over from one to the next.
 */
#include "core/platform/text_routines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct FindCase {
    const char* text;
    const char* pattern;
    // The last position where a match may start, itself included; -1 sets no limit. In "xxabc" the
    // pattern "abc" is missed with 1 and found with 2.
    long lastStart;
    long expected;  // position, or -1 for none
};

void PrintTo(const FindCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" / \"" << c.pattern << "\" up to " << c.lastStart;
}

class FindTextTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTextTest, FindsFirstMatchWithinLastStart)
{
    const FindCase& c = GetParam();
    // The result is compared as a pointer, so it must point into the given text and not at a copy.
    const char* found = FindText(c.text, c.pattern, c.lastStart);
    if (c.expected < 0)
        EXPECT_EQ(found, nullptr);
    else
        EXPECT_EQ(found, c.text + c.expected);
}

// The search minds letter case, finds an empty pattern at position 0 even in an empty text, and
// also matches the beginning of a longer word, as in "-starter".
INSTANTIATE_TEST_SUITE_P(Cases, FindTextTest,
                         testing::Values(FindCase{"mod.ini.bak", ".ini", -1, 3},
                                         FindCase{"MOD.INI", ".ini", -1, -1},
                                         FindCase{"", "x", -1, -1},
                                         FindCase{"", "", -1, 0},
                                         FindCase{"abc", "", -1, 0},
                                         FindCase{"ab", "abc", -1, -1},
                                         FindCase{"xxabc", "abc", 0, -1},   // prefix test
                                         FindCase{"abcx", "abc", 0, 0},
                                         FindCase{"xxabc", "abc", 1, -1},
                                         FindCase{"xxabc", "abc", 2, 2},
                                         FindCase{"xxabc", "abc", 99, 2},   // beyond span: whole text
                                         FindCase{"abcabc", "abc", -1, 0},
                                         FindCase{"-game:my-start", "-start", -1, 8},
                                         FindCase{"x -starter", "-start", -1, 2}));

TEST(FindTextNull, NullTextOrPatternFindsNothing)
{
    EXPECT_EQ(FindText(nullptr, "a"), nullptr);
    EXPECT_EQ(FindText("a", nullptr), nullptr);
}

TEST(JoinStrings, CopiesFirstAndAppendsTheRestUpToNull)
{
    char buffer[32] = "old text";
    EXPECT_EQ(JoinStrings(buffer, "C:\\Games\\", "System\\", "mod.ini"), buffer);
    EXPECT_STREQ(buffer, "C:\\Games\\System\\mod.ini");

    EXPECT_EQ(JoinStrings(buffer, "alone"), buffer);
    EXPECT_STREQ(buffer, "alone");

    // A null among the pieces ends the list, so the piece after it is not appended.
    EXPECT_EQ(JoinStrings(buffer, "a", "b", static_cast<const char*>(nullptr), "ignored"), buffer);
    EXPECT_STREQ(buffer, "ab");
}

TEST(JoinStrings, NullFirstOrBufferWritesNothing)
{
    char buffer[8] = "keep";
    // A null first piece is refused before anything is written, so the old text stays.
    EXPECT_EQ(JoinStrings(buffer, static_cast<const char*>(nullptr), "x"), nullptr);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(JoinStringList(nullptr, 8, {"a"}), nullptr);
}

TEST(JoinStrings, CutsAtTheRoomAndSaysSo)
{
    char buffer[8];
    // Filled without a terminator, so the one found after the call must have been written by it.
    std::memset(buffer, 'z', sizeof buffer);
    // Eight characters need nine bytes; seven and the terminator remain, and null reports the cut.
    EXPECT_EQ(JoinStrings(buffer, "1234", "5678"), nullptr);
    EXPECT_STREQ(buffer, "1234567");

    char exact[9];
    EXPECT_EQ(JoinStrings(exact, "1234", "5678"), exact);
    EXPECT_STREQ(exact, "12345678");
}

TEST(AppendStrings, AppendsToTheTextAlreadyThere)
{
    char buffer[16] = "ab";
    EXPECT_EQ(AppendStrings(buffer, "cd", "ef"), buffer);
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(AppendStrings(buffer), buffer);  // nothing before the end of the list
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(AppendStringList(nullptr, 4, {"x"}), nullptr);
}

TEST(AppendStrings, NeverWritesPastTheRoom)
{
    // Both members are char arrays, so the guard lies right behind the buffer and a write past the
    // room would change it.
    struct {
        char buffer[6];
        char guard[4];
    } block;
    std::memcpy(block.guard, "GRD", 4);
    std::strcpy(block.buffer, "abc");
    // "abc" and "defgh" make 8 characters, but 6 bytes hold 5 and the terminator, hence "abcde".
    EXPECT_EQ(AppendStrings(block.buffer, "defgh"), nullptr);
    EXPECT_STREQ(block.buffer, "abcde");
    EXPECT_STREQ(block.guard, "GRD");

    // A buffer without a terminator in its room is ended, not overrun.
    std::memset(block.buffer, 'x', sizeof block.buffer);
    // With no terminator among the 6 bytes there is no place to append. The last byte becomes the
    // terminator and the call fails.
    EXPECT_EQ(AppendStrings(block.buffer, "y"), nullptr);
    EXPECT_EQ(block.buffer[5], '\0');
    EXPECT_STREQ(block.guard, "GRD");
}

TEST(CopyText, BoundedAndTerminated)
{
    char buffer[4];
    EXPECT_TRUE(CopyText(buffer, "abc"));
    EXPECT_STREQ(buffer, "abc");
    // The cut text equals the one copied before, so here the return value alone tells the two
    // calls apart.
    EXPECT_FALSE(CopyText(buffer, "abcd"));
    EXPECT_STREQ(buffer, "abc");
    // Null is copied as an empty text and counts as success, unlike a null first piece in
    // JoinStrings.
    EXPECT_TRUE(CopyText(buffer, nullptr));
    EXPECT_STREQ(buffer, "");
}

} // namespace

namespace {

TEST(EndsWithNoCase, ComparesTheTailWithoutLetterCase)
{
    EXPECT_TRUE(EndsWithNoCase("ValdunGame.INI", ".ini"));
    EXPECT_TRUE(EndsWithNoCase("x.ini", "X.INI"));
    EXPECT_TRUE(EndsWithNoCase("", ""));
    // The suffix is longer than the text, so there is no tail to compare.
    EXPECT_FALSE(EndsWithNoCase("ini", ".ini"));
    EXPECT_FALSE(EndsWithNoCase("x.ini ", ".ini"));
    EXPECT_FALSE(EndsWithNoCase("\xC9.INI", "\xE9.ini"));  // only ASCII letters fold
    // Null fails even against the empty suffix, which an empty text does end with.
    EXPECT_FALSE(EndsWithNoCase(nullptr, ""));
    EXPECT_FALSE(EndsWithNoCase("x", nullptr));
}

} // namespace

namespace {

struct FileNameCase {
    const char* path;
    const char* name;
};

void PrintTo(const FileNameCase& c, std::ostream* os)
{
    *os << '"' << c.path << '"';
}

class FileNamePartTest : public testing::TestWithParam<FileNameCase> {};

TEST_P(FileNamePartTest, TakesTextAfterLastSeparator)
{
    // The same path goes through both overloads, C string and view, which must agree.
    EXPECT_STREQ(FileNamePart(GetParam().path), GetParam().name);
    EXPECT_EQ(FileNamePart(std::string_view(GetParam().path)), GetParam().name);
}

// Backslash, slash and colon all separate, and the last one decides: "C:name" gives "name" and
// "x.ini:stream" gives "stream". A path that ends in a separator has an empty name.
INSTANTIATE_TEST_SUITE_P(Paths, FileNamePartTest,
                         testing::Values(FileNameCase{"C:\\Game\\System\\MyMod.ini", "MyMod.ini"},
                                         FileNameCase{"C:\\My Game/System\\x.ini", "x.ini"},
                                         FileNameCase{"C:/Game/y.ini", "y.ini"},
                                         FileNameCase{"a/b", "b"},
                                         FileNameCase{"z.ini", "z.ini"},
                                         FileNameCase{"C:\\Game\\", ""},
                                         FileNameCase{"dir\\", ""},
                                         FileNameCase{"C:name", "name"},
                                         FileNameCase{"C:", ""},
                                         FileNameCase{"\\\\server\\share\\x", "x"},
                                         FileNameCase{"\\\\server\\share", "share"},
                                         FileNameCase{"x.ini:stream", "stream"},
                                         FileNameCase{"", ""}));

// A view ends where it ends, not at a terminator further on.
TEST(FileNamePart, ViewStopsAtItsEnd)
{
    // The 14 characters are "C:\Game\System"; reading on to the terminator would give "x.ini"
    // instead.
    const std::string_view path("C:\\Game\\System\\x.ini", 14);
    EXPECT_EQ(FileNamePart(path), "System");
}

} // namespace
