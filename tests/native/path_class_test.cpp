/*
 * Checks how path strings are sorted by their text alone into relative, drive, network, device,
 * reserved or empty, and which names are plain enough to stand without any path. Two tables drive
 * the checks: a row holds an input with its expected answers, and a parameterized test body
 * compares the functions' results with them. Null is checked outside the tables, whose printers
 * stream the string and so need a real pointer. The rows share no state, so they can be added or
 * moved freely.
 */
#include "core/platform/path_class.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One row of the path table. The path must not be null, because PrintTo streams it as a C string.
// The drive is expected in upper case whatever the path has, so "d:x.ico" goes with 'D'.
struct PathCase {
    const char* path;
    PathClass expected;
    char drive;  // DriveLetterOf, 0 for none
};

// GoogleTest finds this overload through the namespace of PathCase, so the two must stay together.
// Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << '"' << c.path << '"';
}

// Carries the row and nothing else. Each PathCase becomes a test of its own, so one wrong row does
// not hide the others.
class ClassifyPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ClassifyPathTest, GivesTheClassAndDrive)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(ClassifyPath(c.path), c.expected);
    // A letter in the text is not enough for an answer: "C:\\nul\\x.ico" and "\\\\.\\C:" both
    // expect 0, since neither is classed as a drive path.
    EXPECT_EQ(DriveLetterOf(c.path), c.drive);
    // Derived from the expected class instead of being stored in the row, so the two cannot
    // disagree. A reserved name on a drive has to answer false, just like network, device and
    // empty paths.
    const bool local = c.expected == PathClass::Relative || c.expected == PathClass::Drive;
    EXPECT_EQ(MayNameLocalFile(ClassifyPath(c.path)), local);
}

// Many rows sit on either side of a boundary. "com9.ico" is reserved, but "com10" is relative
// because more follows the digit. "\\\\?\\C:\\x.ico" is a drive path, while the same path with
// forward slashes is device space. A leading blank makes " \\\\server\\x" relative. A reserved
// part outranks the drive it is on, as in "C:\\x\\AUX".
INSTANTIATE_TEST_SUITE_P(
    Classes, ClassifyPathTest,
    testing::Values(
        // Relative to the current folder or its drive, ".." parts included.
        PathCase{"x.ico", PathClass::Relative, 0}, PathCase{"icons\\x.ico", PathClass::Relative, 0},
        PathCase{"..\\..\\x.ico", PathClass::Relative, 0}, PathCase{"\\x.ico", PathClass::Relative, 0},
        PathCase{"/x.ico", PathClass::Relative, 0}, PathCase{"x.ico:stream", PathClass::Relative, 0},
        PathCase{" \\\\server\\x", PathClass::Relative, 0}, PathCase{"console.txt", PathClass::Relative, 0},
        PathCase{"com10", PathClass::Relative, 0}, PathCase{"lpt", PathClass::Relative, 0},
        PathCase{"nul-x.txt", PathClass::Relative, 0}, PathCase{"com1x", PathClass::Relative, 0},
        // Drive paths, in their forms.
        PathCase{"C:\\Games\\x.ico", PathClass::Drive, 'C'}, PathCase{"d:x.ico", PathClass::Drive, 'D'},
        PathCase{"z:/x.ico", PathClass::Drive, 'Z'}, PathCase{"C:", PathClass::Drive, 'C'},
        PathCase{"\\\\?\\C:\\x.ico", PathClass::Drive, 'C'}, PathCase{"\\\\?\\c:\\..\\x", PathClass::Drive, 'C'},
        // Network paths.
        PathCase{"\\\\server\\share\\x.ico", PathClass::Network, 0}, PathCase{"//server/share/x", PathClass::Network, 0},
        PathCase{"\\/server\\x", PathClass::Network, 0}, PathCase{"\\\\server", PathClass::Network, 0},
        PathCase{"\\\\", PathClass::Network, 0}, PathCase{"\\\\?\\UNC\\server\\share\\x", PathClass::Network, 0},
        PathCase{"\\\\?\\unc\\server", PathClass::Network, 0}, PathCase{"\\\\.\\UNC\\server\\x", PathClass::Network, 0},
        PathCase{"//?/UNC/server/x", PathClass::Network, 0}, PathCase{"\\\\192.168.0.1\\c$\\x", PathClass::Network, 0},
        // The platform's device space.
        PathCase{"\\\\.\\pipe\\x", PathClass::Device, 0}, PathCase{"\\\\.\\COM1", PathClass::Device, 0},
        PathCase{"\\\\.\\C:", PathClass::Device, 0}, PathCase{"\\\\.\\C:\\x.ico", PathClass::Device, 0},
        PathCase{"\\\\?\\C:", PathClass::Device, 0}, PathCase{"//?/C:/x.ico", PathClass::Device, 0},
        PathCase{"\\\\?\\Volume{0}\\x", PathClass::Device, 0}, PathCase{"\\\\?\\GLOBALROOT\\x", PathClass::Device, 0},
        PathCase{"\\??\\C:\\x.ico", PathClass::Device, 0}, PathCase{"\\??\\UNC\\server\\x", PathClass::Device, 0},
        PathCase{"1:\\x.ico", PathClass::Device, 0}, PathCase{"\\\\.\\", PathClass::Device, 0},
        // Device names in any part, any case, with extensions and blanks.
        PathCase{"CON", PathClass::ReservedName, 0}, PathCase{"nul", PathClass::ReservedName, 0},
        PathCase{"Aux.ico", PathClass::ReservedName, 0}, PathCase{"prn.txt.ico", PathClass::ReservedName, 0},
        PathCase{"COM1", PathClass::ReservedName, 0}, PathCase{"com9.ico", PathClass::ReservedName, 0},
        PathCase{"LPT1", PathClass::ReservedName, 0}, PathCase{"lPt0", PathClass::ReservedName, 0},
        PathCase{"com\xB9", PathClass::ReservedName, 0}, PathCase{"CON ", PathClass::ReservedName, 0},
        PathCase{"nul .txt", PathClass::ReservedName, 0}, PathCase{"COM1:", PathClass::ReservedName, 0},
        PathCase{"conin$", PathClass::ReservedName, 0}, PathCase{"CONOUT$.x", PathClass::ReservedName, 0},
        PathCase{"icons\\com1.ico", PathClass::ReservedName, 0}, PathCase{"C:\\nul\\x.ico", PathClass::ReservedName, 0},
        PathCase{"C:\\x\\AUX", PathClass::ReservedName, 0}, PathCase{"..\\lpt3.txt", PathClass::ReservedName, 0},
        PathCase{"\\\\?\\C:\\con", PathClass::ReservedName, 0},
        // Nothing.
        PathCase{"", PathClass::Empty, 0}));

// Null gets the same answers as the empty path, with no drive letter, instead of being read.
TEST(ClassifyPath, NullIsEmpty)
{
    EXPECT_EQ(ClassifyPath(nullptr), PathClass::Empty);
    EXPECT_EQ(DriveLetterOf(nullptr), '\0');
}

// One row of the name table: the same name is asked about twice, once for each setting of the
// wildcard flag. Allowing wildcards only adds names, so no row is plain without them and refused
// with them.
struct NameCase {
    const char* name;
    bool plain;          // without wildcards
    bool plainPattern;   // with wildcards allowed
};

// The quotes keep the empty name and names with blanks visible in a failure message.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << '"' << c.name << '"';
}

class PlainNameTest : public testing::TestWithParam<NameCase> {};

// The flag lifts the ban on '*' and '?' alone: "*.mod" goes from false to true, while "a<b" and
// "nul" stay false.
TEST_P(PlainNameTest, TellsNamesFromPaths)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(IsPlainName(c.name, false), c.plain);
    EXPECT_EQ(IsPlainName(c.name, true), c.plainPattern);
}

// Dots count by what surrounds them: "x." and "a..b.mod" pass, but "..." and ". ." fail because
// they hold nothing except dots and blanks. A colon fails both after a drive letter and before a
// stream name. Bytes above 127 pass, a tab does not.
INSTANTIATE_TEST_SUITE_P(
    Names, PlainNameTest,
    testing::Values(NameCase{"mymod", true, true}, NameCase{"My Mod.mod", true, true},
                    NameCase{"a..b.mod", true, true}, NameCase{".hidden", true, true},
                    NameCase{"x.", true, true}, NameCase{"\xE9t\xE9", true, true},
                    NameCase{"*.mod", false, true}, NameCase{"a?.mod", false, true},
                    NameCase{"", false, false}, NameCase{".", false, false}, NameCase{"..", false, false},
                    NameCase{"...", false, false}, NameCase{". .", false, false},
                    NameCase{"..\\outside", false, false}, NameCase{"../outside", false, false},
                    NameCase{"sub\\x.mod", false, false}, NameCase{"C:x", false, false},
                    NameCase{"x.mod:stream", false, false}, NameCase{"\\\\server\\x", false, false},
                    NameCase{"nul", false, false}, NameCase{"COM1.mod", false, false},
                    NameCase{"con .ini", false, false}, NameCase{"a\"b", false, false},
                    NameCase{"a<b", false, false}, NameCase{"a|b", false, false},
                    NameCase{"a\tb", false, false}));

// Asked with wildcards allowed, the looser setting, so the refusal comes from the null and not
// from the flag.
TEST(PlainName, NullIsNoName)
{
    EXPECT_FALSE(IsPlainName(nullptr, true));
    EXPECT_FALSE(IsReservedDeviceName(nullptr));
}

} // namespace
