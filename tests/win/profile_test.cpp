/*
 * Exercises the profile functions on real ini files, each test in a TempFolder of its own, so that
 * nothing carries over between tests. The tests cover defaults, cutting to the buffer, section
 * order, long values and a file locked by another handle. Expected counts leave out the final
 * terminator, and the locked-file test also relies on GetLastError to tell a failed read from an
 * absent key.
 */
#include "core/platform/profile.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace {

TEST(Profile, ReadsWithDefaultsAndCutsToTheRoom)
{
    TempFolder folder;
    folder.write("Valdun.ini", "[Game]\r\nName=Valdun\r\nEmpty=\r\n[INTERNAL]\r\ngameAbnormalExit=0\r\n");
    std::string path = folder / "Valdun.ini";

    char value[8];
    // Section and key are asked for in another case than the file has, so a match here proves that
    // case is ignored.
    EXPECT_EQ(ReadProfileText(path.c_str(), "game", "NAME", "!<invalid>", value), 6u);
    EXPECT_STREQ(value, "Valdun");
    EXPECT_EQ(ReadProfileText(path.c_str(), "Game", "Missing", "dflt", value), 4u);
    EXPECT_STREQ(value, "dflt");
    EXPECT_EQ(ReadProfileText(path.c_str(), "Game", "Empty", "dflt", value), 0u);  // empty value, no default
    EXPECT_STREQ(value, "");

    // Room for three characters and the terminator: "Valdun" is cut to "Val", and the count is the
    // 3 copied, not the 6 stored.
    char small[4];
    EXPECT_EQ(ReadProfileText(path.c_str(), "Game", "Name", "", small), 3u);
    EXPECT_STREQ(small, "Val");

    // Starts at a value that is neither the stored 0 nor the default 1, so a call that leaves it
    // untouched shows up.
    int number = -1;
    EXPECT_TRUE(ReadProfileNumber(path.c_str(), "INTERNAL", "gameAbnormalExit", 1, number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(ReadProfileNumber(path.c_str(), "INTERNAL", "missing", 1, number));
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(ReadProfileNumber((folder / "missing.ini").c_str(), "INTERNAL", "gameAbnormalExit", 1, number));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(ReadProfileText((folder / "missing.ini").c_str(), "Game", "Name", "dflt", value), 4u);
}

TEST(Profile, ReadsSectionsInFileOrder)
{
    TempFolder folder;
    folder.write("mod.ini", "[OVERRIDES]\r\nGAME.b=2\r\nGAME.a=1\r\n[OTHER]\r\nx=y\r\n");
    char buffer[64] = {};
    std::size_t count = ReadProfileSection((folder / "mod.ini").c_str(), "overrides", buffer, sizeof buffer);
    // Each entry is 8 characters plus its terminator, so two make 18; the second entry starts at
    // 9, and the extra null at 18 ends the list.
    ASSERT_EQ(count, 18u);
    EXPECT_STREQ(buffer, "GAME.b=2");
    EXPECT_STREQ(buffer + 9, "GAME.a=1");
    EXPECT_EQ(buffer[18], '\0');
    EXPECT_EQ(ReadProfileSection((folder / "mod.ini").c_str(), "MISSING", buffer, sizeof buffer), 0u);
}

TEST(Profile, WritesAndReadsLongValuesWhole)
{
    TempFolder folder;
    std::string path = folder / "Valdun.ini";
    std::string longValue(5000, 'v');
    // The distinct tail makes a value cut anywhere in its 5003 characters compare unequal.
    longValue += "end";
    ASSERT_TRUE(WriteProfileText(path.c_str(), "Game", "Long", longValue.c_str()));
    FlushProfile(path.c_str());

    std::string read;
    ASSERT_TRUE(ReadProfileValueWhole(path.c_str(), "Game", "Long", read));
    EXPECT_EQ(read, longValue);
    EXPECT_FALSE(ReadProfileValueWhole(path.c_str(), "Game", "Missing", read));
    ASSERT_TRUE(WriteProfileText(path.c_str(), "Game", "Empty", ""));
    ASSERT_TRUE(ReadProfileValueWhole(path.c_str(), "Game", "Empty", read));
    EXPECT_EQ(read, "");
}

// The platform gives the default for a file it cannot read; a value read so
// would be taken for the user's own.
TEST(Profile, AFileHeldByAnotherProgramIsNoMissingValue)
{
    TempFolder folder;
    folder.write("Valdun.ini", "[GAME]\r\nspeed=3\r\n[INTERNAL]\r\ngameAbnormalExit=0\r\n");
    const std::string path = folder / "Valdun.ini";
    // Share mode 0 makes every other open of the file fail with a sharing violation until this
    // handle is closed.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::string text;
    const bool textRead = ReadProfileValueWhole(path.c_str(), "GAME", "speed", text);
    // Taken right after the read, since later calls may overwrite the thread's last error.
    const DWORD textError = GetLastError();
    int number = 0;
    const bool numberRead = ReadProfileNumber(path.c_str(), "INTERNAL", "gameAbnormalExit", 1, number);
    const DWORD numberError = GetLastError();
    // Released before the checks: the reads below need the file, and TempFolder could not delete
    // it while it is held.
    CloseHandle(held);
    EXPECT_FALSE(textRead);
    EXPECT_EQ(textError, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_FALSE(numberRead);
    EXPECT_EQ(numberError, static_cast<DWORD>(ERROR_SHARING_VIOLATION));

    // With the file free again, an absent key and an absent file both give ERROR_FILE_NOT_FOUND,
    // which sets them apart from a locked file.
    EXPECT_FALSE(ReadProfileValueWhole(path.c_str(), "GAME", "missing", text));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(ReadProfileValueWhole((folder / "none.ini").c_str(), "GAME", "speed", text));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

} // namespace
