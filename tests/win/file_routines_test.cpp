/*
 * Checks the existence test, the copy that keeps file times and the replacing move against real
 * files. Each test sets up its own TempFolder, calls the routine and then looks at both the return
 * value and what is left on disk. The failure cases read the files back because a zero result
 * alone wouldn't show that their contents survived. A handle opened with share mode 0 plays
 * another program holding a file, and a held file has to be released before its content can be
 * read.
 */
#include "core/platform/file_routines.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace {

// Gives noon UTC on the date. The date must exist in the calendar, since SystemTimeToFileTime
// fills nothing in for an invalid one.
FILETIME MakeTime(int year, int month, int day)
{
    SYSTEMTIME system = {};
    system.wYear = static_cast<WORD>(year);
    system.wMonth = static_cast<WORD>(month);
    system.wDay = static_cast<WORD>(day);
    system.wHour = 12;
    FILETIME time;
    SystemTimeToFileTime(&system, &time);
    return time;
}

TEST(FileExists, FilesDirectoriesAndWildcards)
{
    TempFolder folder;
    folder.write("archive one.mod", "x");
    CreateDirectoryA((folder / "modarko").c_str(), nullptr);

    EXPECT_NE(FileExists((folder / "archive one.mod").c_str()), 0);
    EXPECT_NE(FileExists((folder / "ARCHIVE ONE.MOD").c_str()), 0);
    EXPECT_NE(FileExists((folder / "*.mod").c_str()), 0);
    // The question mark stands for the space in "archive one.mod", so a single-character wildcard
    // counts as well as a star.
    EXPECT_NE(FileExists((folder / "archive?one.mod").c_str()), 0);
    EXPECT_NE(FileExists((folder / "modarko").c_str()), 0);  // a directory, no trailing separator
    EXPECT_EQ(FileExists((folder / "*.ini").c_str()), 0);
    EXPECT_EQ(FileExists((folder / "missing.mod").c_str()), 0);
    EXPECT_EQ(FileExists(""), 0);
    EXPECT_EQ(FileExists(nullptr), 0);
}

TEST(CopyFileKeepTimes, ReplacesDestinationAndKeepsAllThreeTimes)
{
    TempFolder folder;
    folder.write("source.ini", "new content");
    // The old text has 26 characters and the new one 11, so a copy that overwrote without
    // truncating would leave a tail for the content check to find.
    folder.write("target.ini", "old content that is longer");
    // Access after write, so that the host's relatime leaves it alone.
    FileTimes source{MakeTime(2001, 2, 3), MakeTime(2004, 3, 4), MakeTime(2003, 4, 5)};
    // Three different years make a mixed-up field visible: created 2001, accessed 2004, written
    // 2003.
    ASSERT_TRUE(WriteFileTimes(folder / "source.ini", source));

    EXPECT_NE(CopyFileKeepTimes((folder / "source.ini").c_str(), (folder / "target.ini").c_str()), 0);

    FileTimes copied;
    // The times are read before the content, because reading the content could itself move the
    // access time.
    ASSERT_TRUE(ReadFileTimes(folder / "target.ini", copied));
    EXPECT_TRUE(copied.accessed == source.accessed);
    EXPECT_TRUE(copied.written == source.written);
    // Some file systems keep no creation time and report the write time.
    EXPECT_TRUE(copied.created == source.created || copied.created == source.written);
    EXPECT_EQ(folder.read("target.ini"), "new content");
}

TEST(CopyFileKeepTimes, MissingOrLockedSourceCopiesNothing)
{
    TempFolder folder;
    folder.write("target.ini", "untouched");
    // A failed copy must not have emptied or removed the destination first.
    EXPECT_EQ(CopyFileKeepTimes((folder / "missing.ini").c_str(), (folder / "target.ini").c_str()), 0);
    EXPECT_EQ(folder.read("target.ini"), "untouched");

    folder.write("locked.ini", "locked");
    // Share mode 0 makes further attempts to open the file fail until the handle is closed.
    HANDLE holder = CreateFileA((folder / "locked.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CopyFileKeepTimes((folder / "locked.ini").c_str(), (folder / "target.ini").c_str()), 0);
    CloseHandle(holder);
    EXPECT_EQ(folder.read("target.ini"), "untouched");
}

TEST(MoveFileReplacing, MovesOverAnExistingDestination)
{
    TempFolder folder;
    folder.write("a.mod", "from a");
    folder.write("b.mod", "old b");
    EXPECT_NE(MoveFileReplacing((folder / "a.mod").c_str(), (folder / "b.mod").c_str()), 0);
    EXPECT_FALSE(folder.exists("a.mod"));
    EXPECT_EQ(folder.read("b.mod"), "from a");

    // Onto a fresh empty placeholder, as a temporary backup file is made.
    char placeholder[MAX_PATH];
    // With 0 as its number argument GetTempFileNameA creates the file as well as naming it, so the
    // move meets an existing destination. It returns 0 on failure.
    ASSERT_NE(GetTempFileNameA(folder.path().c_str(), "ini", 0, placeholder), 0u);
    EXPECT_NE(MoveFileReplacing((folder / "b.mod").c_str(), placeholder), 0);
    EXPECT_FALSE(folder.exists("b.mod"));
    DeleteFileA(placeholder);
}

// Both spellings name the same file where names ignore case, so a move that cleared its
// destination first would destroy its own source.
TEST(MoveFileReplacing, CaseOnlyDifferenceReturnsOneAndRenamesNothing)
{
    TempFolder folder;
    folder.write("Mod.ini", "x");
    EXPECT_EQ(MoveFileReplacing((folder / "Mod.ini").c_str(), (folder / "MOD.INI").c_str()), 1);
    // Opening the file would succeed under either spelling; the search reports the name as it is
    // stored.
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder / "*.ini").c_str(), &entry);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(entry.cFileName, "Mod.ini");
    FindClose(search);
}

TEST(MoveFileReplacing, MissingSourceLeavesDestination)
{
    TempFolder folder;
    folder.write("b.mod", "keep me");
    EXPECT_EQ(MoveFileReplacing((folder / "a.mod").c_str(), (folder / "b.mod").c_str()), 0);
    EXPECT_EQ(folder.read("b.mod"), "keep me");
}

// The same "a.mod" is the source for all three obstacles, so each part relies on the one before
// having left it in place.
TEST(MoveFileReplacing, FailedMoveLosesNeitherFile)
{
    TempFolder folder;
    folder.write("a.mod", "source");

    // A destination that is a directory cannot be replaced, and says why.
    CreateDirectoryA((folder / "dir.mod").c_str(), nullptr);
    EXPECT_EQ(MoveFileReplacing((folder / "a.mod").c_str(), (folder / "dir.mod").c_str()), 0);
    // The error code is read before other file calls can replace it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(folder.read("a.mod"), "source");

    // A destination held open by another program without sharing.
    folder.write("held.mod", "held");
    HANDLE holder = CreateFileA((folder / "held.mod").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(MoveFileReplacing((folder / "a.mod").c_str(), (folder / "held.mod").c_str()), 0);
    // The holder shares nothing, so "held.mod" can be read only after this.
    CloseHandle(holder);
    EXPECT_EQ(folder.read("a.mod"), "source");
    EXPECT_EQ(folder.read("held.mod"), "held");

    // A read-only destination.
    folder.write("readonly.mod", "protected");
    SetFileAttributesA((folder / "readonly.mod").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(MoveFileReplacing((folder / "a.mod").c_str(), (folder / "readonly.mod").c_str()), 0);
    EXPECT_EQ(folder.read("a.mod"), "source");
    EXPECT_EQ(folder.read("readonly.mod"), "protected");
}

} // namespace
