// The picture each row really shows, read from the screen: strip pictures by
// number, the emblem and fallbacks of the first generation, and icons taken
// from files. Serial: the list must lie above every other window.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/list_pictures.h"
#include "support/list_view.h"
#include "support/starter_process.h"

namespace {

struct RowPicture {
    const char* fileName;
    const char* icon;  // the [INFO] Icon value; null: none
    int firstGeneration;   // strip picture shown without "Valdun2.exe"
    int secondGeneration;  // strip picture shown with it; -1: the application icon
};

// In scan order: the game's descriptor first, then the file system's order.
const RowPicture kRows[] = {
    {"ValdunGame.ini", "5", 0, 5},        {"a.ini", nullptr, 1, -1},  {"b.ini", "9", 9, 9},
    {"c.ini", "30", 1, 1},                {"d.ini", "007", 7, 7},     {"e.ini", "0", 1, 1},
    {"f.ini", "29", 29, 29},              {"g.ini", "nosuch.dll,2", 1, -1},
};

class GenerationPicturesTest : public testing::TestWithParam<std::tuple<StarterBuild, bool>> {};

TEST_P(GenerationPicturesTest, RowsShowTheirStripPictureOrTheFallback)
{
    auto [build, secondGeneration] = GetParam();
    GameInstallation installation(build);
    for (const RowPicture& row : kRows) {
        std::string content = "[FILES]\r\nARKO=\r\n";
        if (row.icon != nullptr)
            content += std::string("[INFO]\r\nIcon=") + row.icon + "\r\n";
        installation.writeFile(std::string("System\\") + row.fileName, content);
    }
    if (secondGeneration)
        installation.writeFile("System\\VALDUN2.EXE", "any file of that name will do");
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    HWND list = starter.control(IDC_MOD_LIST);
    ASSERT_EQ(ReadListRows(list).size(), std::size(kRows));
    SelectListRow(list, -1);  // a selected row's picture is drawn blended

    const std::string exe = installation.starterPath();
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        int strip = secondGeneration ? kRows[i].secondGeneration : kRows[i].firstGeneration;
        Picture expected = strip >= 0 ? StripPicture(exe, strip) : IconPicture(LoadIconA(nullptr, IDI_APPLICATION));
        EXPECT_TRUE(RowShowsPicture(list, static_cast<int>(i), expected)) << kRows[i].fileName;
    }
    // The game's emblem only stands in for its own Icon in the first generation.
    EXPECT_EQ(RowShowsPicture(list, 0, StripPicture(exe, 5), 300), secondGeneration);
    starter.close();
}

INSTANTIATE_TEST_SUITE_P(Generations, GenerationPicturesTest,
                         testing::Combine(testing::Values(StarterBuild::Developer, StarterBuild::Player),
                                          testing::Bool()));

// The list gets its pictures in groups; a long list must keep picture i with
// row i across the groups' borders.
TEST(LongListPictures, EveryRowKeepsItsOwnPicture)
{
    constexpr int kLongListRows = 300;
    GameInstallation installation(StarterBuild::Developer);
    installation.writeFile("System\\Valdun2.exe", "second generation");
    char name[32];
    for (int i = 0; i < kLongListRows; ++i) {
        std::snprintf(name, sizeof name, "System\\mod%03d.ini", i);
        installation.writeFile(name, "[FILES]\r\nARKO=\r\n[INFO]\r\nIcon=" + std::to_string(i % 29 + 1) + "\r\n");
    }
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    HWND list = starter.control(IDC_MOD_LIST);
    ASSERT_EQ(ReadListRows(list).size(), static_cast<std::size_t>(kLongListRows));
    SelectListRow(list, -1);
    const std::string exe = installation.starterPath();
    for (int row : {0, 1, 254, 255, 256, 257, 298, 299})
        EXPECT_TRUE(RowShowsPicture(list, row, StripPicture(exe, row % 29 + 1))) << row;
    starter.close();
}

TEST(FilePictures, IconsAreTakenByPositionAndByResourceId)
{
    GameInstallation installation(StarterBuild::Player);
    installation.writeFile("System\\Valdun2.exe", "second generation: the fallback is the application icon");
    const std::string icoHostPath = std::string(STARTER_STANDIN_DIR) + "/../pictures/starter.ico";
    const std::string ico = HostPathToWindows(icoHostPath.c_str());
    CopyFileA(ico.c_str(), installation.path("System\\emblem.ico").c_str(), FALSE);
    const std::string exe = installation.starterPath();
    const std::string library = "C:\\windows\\system32\\shell32.dll";

    struct Case {
        const char* fileName;
        std::string icon;
        std::string path;  // expected: the icon of path at index; empty: the application icon
        int index;
    };
    const Case cases[] = {
        {"a.ini", StarterFileName(StarterBuild::Player), exe, 0},
        {"b.ini", StarterFileName(StarterBuild::Player) + ",", exe, 0},
        {"c.ini", exe + ",99999999999", "", 0},
        {"d.ini", "emblem.ico", installation.path("System\\emblem.ico"), 0},
        {"e.ini", library + ",3", library, 3},
        {"f.ini", library + ",-4", library, -4},
        {"g.ini", exe + ",5", "", 0},
        {"h.ini", exe + ",-2", "", 0},
    };
    // The library's pictures must differ, or positions and ids would go unchecked.
    ASSERT_FALSE(FilePicture(library, 3).empty());
    ASSERT_FALSE(FilePicture(library, -4).empty());
    ASSERT_NE(FilePicture(library, 3), FilePicture(library, 0));
    ASSERT_NE(FilePicture(library, -4), FilePicture(library, 3));

    for (const Case& c : cases)
        installation.writeFile(std::string("System\\") + c.fileName, "[FILES]\r\nARKO=\r\n[INFO]\r\nIcon=" + c.icon + "\r\n");
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    HWND list = starter.control(IDC_MOD_LIST);
    ASSERT_EQ(ReadListRows(list).size(), std::size(cases));
    SelectListRow(list, -1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Picture expected = c.path.empty() ? IconPicture(LoadIconA(nullptr, IDI_APPLICATION)) : FilePicture(c.path, c.index);
        ASSERT_FALSE(expected.empty()) << c.icon;
        EXPECT_TRUE(RowShowsPicture(list, static_cast<int>(i), expected)) << c.icon;
    }
    starter.close();
}

// Puts folder before the rest of this process's search path while it lives;
// the starters it starts inherit it.
class SearchPathFolder {
public:
    explicit SearchPathFolder(const std::string& folder)
    {
        char path[32767];
        const DWORD length = GetEnvironmentVariableA("PATH", path, sizeof path);
        if (length > 0 && length < sizeof path)
            earlier_ = path;
        SetEnvironmentVariableA("PATH", (folder + ";" + earlier_).c_str());
    }
    ~SearchPathFolder() { SetEnvironmentVariableA("PATH", earlier_.empty() ? nullptr : earlier_.c_str()); }
    SearchPathFolder(const SearchPathFolder&) = delete;
    SearchPathFolder& operator=(const SearchPathFolder&) = delete;

private:
    std::string earlier_;
};

// A bare name is the platform's own picture when the system folder holds it;
// a name only the search path leads to, as one on another computer, is not
// looked for.
TEST(FilePictures, ABareNameIsTakenFromTheSystemFolderAndNowhereElse)
{
    GameInstallation installation(StarterBuild::Player);
    installation.writeFile("System\\Valdun2.exe", "second generation: the fallback is the application icon");
    const std::string icoHostPath = std::string(STARTER_STANDIN_DIR) + "/../pictures/starter.ico";
    installation.makeDirectory("Tools");
    ASSERT_TRUE(CopyFileA(HostPathToWindows(icoHostPath.c_str()).c_str(),
                          installation.path("Tools\\pathonly.ico").c_str(), FALSE));
    const SearchPathFolder tools(installation.path("Tools"));
    char system[MAX_PATH];
    ASSERT_GT(GetSystemDirectoryA(system, sizeof system), 0u);
    const std::string library = std::string(system) + "\\shell32.dll";
    // The platform itself would find both bare names.
    ASSERT_FALSE(FilePicture("pathonly.ico", 0).empty());
    ASSERT_FALSE(FilePicture(library, -4).empty());

    const Picture fallback = IconPicture(LoadIconA(nullptr, IDI_APPLICATION));
    struct Case {
        const char* fileName;
        const char* icon;
        Picture expected;
    };
    const Case cases[] = {
        {"a.ini", "shell32.dll,-4", FilePicture(library, -4)},
        {"b.ini", "pathonly.ico", fallback},
        {"c.ini", "\\\\nosuch.invalid\\share\\x.ico", fallback},
    };
    for (const Case& c : cases)
        installation.writeFile(std::string("System\\") + c.fileName,
                               std::string("[FILES]\r\nARKO=\r\n[INFO]\r\nIcon=") + c.icon + "\r\n");
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    HWND list = starter.control(IDC_MOD_LIST);
    ASSERT_EQ(ReadListRows(list).size(), std::size(cases));
    SelectListRow(list, -1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(RowShowsPicture(list, static_cast<int>(i), cases[i].expected)) << cases[i].icon;
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

class DamagedIconTest : public testing::TestWithParam<StarterBuild> {};

// A cut icon file, as a broken download leaves it, gives the fallback picture:
// handed such a file, the platform reads past its end.
TEST_P(DamagedIconTest, ACutIconFileGivesTheFallbackPicture)
{
    GameInstallation installation(GetParam());
    installation.writeFile("System\\Valdun2.exe", "second generation: the fallback is the application icon");
    const std::string icoHostPath = std::string(STARTER_STANDIN_DIR) + "/../pictures/starter.ico";
    ASSERT_TRUE(CopyFileA(HostPathToWindows(icoHostPath.c_str()).c_str(), installation.path("System\\whole.ico").c_str(),
                          FALSE));
    const std::string icon = installation.readFile("System\\whole.ico");
    installation.removeFile("System\\whole.ico");
    installation.writeFile("System\\cut.ico", icon.substr(0, icon.size() * 3 / 4));  // inside a picture
    installation.writeFile("System\\cut.ini", "[FILES]\r\nARKO=\r\n[INFO]\r\nIcon=cut.ico\r\n");

    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    HWND list = starter.control(IDC_MOD_LIST);
    ASSERT_EQ(ReadListRows(list).size(), 1u);
    SelectListRow(list, -1);
    EXPECT_TRUE(RowShowsPicture(list, 0, IconPicture(LoadIconA(nullptr, IDI_APPLICATION))));
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, DamagedIconTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
