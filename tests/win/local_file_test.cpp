// Files a downloaded descriptor names: only ordinary files on this machine's
// own disks are opened; network paths, devices, pipes and folders never are.
#include "core/platform/local_file_win.h"

#include <gtest/gtest.h>

#include <string>

#include "core/mod_list/icon_file.h"
#include "core/platform/path_room.h"
#include "temp_folder.h"

namespace {

// Makes folder the current one for the test's length, as SystemDir is for a
// starter.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder)
    {
        GetCurrentDirectoryA(sizeof previous_, previous_);
        SetCurrentDirectoryA(folder.c_str());
    }
    ~CurrentFolder() { SetCurrentDirectoryA(previous_); }

private:
    char previous_[MAX_PATH] = {};
};

bool Opens(const std::string& path)
{
    char full[kPathRoom];
    return static_cast<bool>(OpenLocalFile(path.c_str(), FILE_SHARE_READ, full));
}

TEST(LocalFile, OrdinaryFilesOpenByRelativeAndFullPath)
{
    TempFolder folder;
    folder.write("about.txt", "text");
    ASSERT_TRUE(CreateDirectoryA((folder / "docs").c_str(), nullptr));
    folder.write("docs\\readme.txt", "text");
    CurrentFolder current(folder.path());
    EXPECT_TRUE(Opens("about.txt"));
    EXPECT_TRUE(Opens("docs\\..\\docs\\readme.txt"));
    EXPECT_TRUE(Opens(folder / "about.txt"));
    char full[kPathRoom];
    ASSERT_TRUE(OpenLocalFile("about.txt", 0, full));
    EXPECT_EQ(std::string(full), folder / "about.txt");
}

TEST(LocalFile, NetworkDeviceAndFolderPathsAreNeverOpened)
{
    TempFolder folder;
    ASSERT_TRUE(CreateDirectoryA((folder / "docs").c_str(), nullptr));
    CurrentFolder current(folder.path());
    // A pipe that a server holds open: opening it would reach the server.
    HANDLE pipe = CreateNamedPipeA("\\\\.\\pipe\\valdun_local_file_test", PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 64,
                                   64, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const char* path : {"\\\\nosuch.invalid\\share\\x.ico", "//nosuch.invalid/share/x.ico",
                             "\\\\?\\UNC\\nosuch.invalid\\share\\x.ico", "\\\\.\\pipe\\valdun_local_file_test",
                             "//./pipe/valdun_local_file_test", "NUL", "con.txt", "COM1", "docs\\nul", "docs", ""}) {
        char full[kPathRoom] = "x";
        SetLastError(0);
        EXPECT_FALSE(OpenLocalFile(path, FILE_SHARE_READ, full)) << path;
        EXPECT_NE(GetLastError(), 0u) << path;
        EXPECT_STREQ(full, "") << path;
    }
    CloseHandle(pipe);
}

TEST(LocalFile, FullPathThatDoesNotFitIsRefused)
{
    char full[kPathRoom];
    EXPECT_FALSE(LocalFilePath(("C:\\" + std::string(300, 'x')).c_str(), full));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILENAME_EXCED_RANGE));
}

// A picture comes only from an ordinary local file, never from a library the
// platform would look for along its search path.
TEST(LocalFile, IconSourcesAreLocalFilesWithRoomForAPicture)
{
    TempFolder folder;
    folder.write("empty.ico", "");
    folder.write("tiny.ico", "ab");
    CurrentFolder current(folder.path());
    char full[kPathRoom];
    EXPECT_FALSE(IconSourceIsSafe("empty.ico", full));
    EXPECT_FALSE(IconSourceIsSafe("tiny.ico", full));
    EXPECT_FALSE(IconSourceIsSafe("\\\\nosuch.invalid\\share\\x.ico", full));
    char system[kPathRoom];
    ASSERT_GT(GetSystemDirectoryA(system, sizeof system), 0u);
    const std::string library = std::string(system) + "\\shell32.dll";
    EXPECT_TRUE(IconSourceIsSafe(library.c_str(), full));
    // A bare name this folder does not hold comes from the system folder;
    // a path with a folder in it is not looked for there.
    EXPECT_TRUE(IconSourceIsSafe("shell32.dll", full));
    EXPECT_EQ(lstrcmpiA(full, library.c_str()), 0) << full;
    EXPECT_FALSE(IconSourceIsSafe("nosuch-picture.dll", full));
    EXPECT_FALSE(IconSourceIsSafe(".\\shell32.dll", full));
    // This folder's own file of that name comes first, whatever it holds.
    folder.write("shell32.dll", "ab");
    EXPECT_FALSE(IconSourceIsSafe("shell32.dll", full));
}

} // namespace
