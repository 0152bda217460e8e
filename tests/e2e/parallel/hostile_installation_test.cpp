// Installations that no mod maker meant to make: binary descriptors, huge
// lines and lists, names at the path limit, folders and files where the other
// kind belongs, read-only files. The starter stays up, lists what
// it can read, and a game run of such a mod loses no file's content.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

constexpr std::size_t kLongestPath = 259;
const char kGameDescriptor[] = "[FILES]\r\nARKO=base.mod\r\n[GAME]\r\nbase=yes\r\n";

std::string NumberedName(const char* prefix, int number, const char* extension)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s%04d%s", prefix, number, extension);
    return name;
}

// A file name that makes the installation's System\ path exactly length long
// (or as long as a file name may be).
std::string NameForPathLength(const GameInstallation& installation, std::size_t length, const char* extension)
{
    std::size_t room = length - installation.systemDir().size() - std::strlen(extension);
    return std::string(std::min<std::size_t>(room, 255 - std::strlen(extension)), 'n') + extension;
}

// Writes a file whose path may be longer than the ANSI functions take.
void WriteLongPathFile(const std::string& path, const std::string& content)
{
    std::wstring wide = L"\\\\?\\";
    for (char c : path)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

// mymod, with an override, standing in for the game's descriptor, and one
// file of the run made read-only.
std::vector<std::string> MyModWithReadOnlyFile(const GameInstallation& installation, std::string& play,
                                               const char* readOnly)
{
    installation.writeFile("System\\mymod.ini",
                           "[FILES]\r\nARKO=\r\n[MOD]\r\nBase=ValdunGame\r\n[OVERRIDES]\r\nGAME.speed=9\r\n");
    SetFileAttributesA(installation.path(readOnly).c_str(), FILE_ATTRIBUTE_READONLY);
    play = "mymod";
    return {" mymod.ini -> valdungame.ini"};
}

struct HostileCase {
    const char* name;
    // Lays out the hostile part; returns the labels of the rows after the
    // game's own (developer build, in any order) and fills the mod to play.
    std::function<std::vector<std::string>(const GameInstallation&, std::string& play)> layOut;
    // What the box names that asks whether to play without a change the mod
    // needs and the installation cannot give (the test answers Yes); null
    // when the run asks nothing.
    const char* asks = nullptr;
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const HostileCase kCases[] = {
    {"binary_bytes_and_zeros",
     [](const GameInstallation& installation, std::string& play) {
         std::string junk;
         for (int i = 0; i < 256; ++i)
             junk += static_cast<char>(i);
         installation.writeFile("System\\bin.ini", "[FILES]\r\nARKO=bin.mod\r\n[MOD]\r\nBase=ValdunGame\r\n" + junk +
                                                      "\r\n[OVERRIDES]\r\nGAME.speed=\x01\xff\x7f\r\n" + junk);
         installation.writeFile("System\\zero.ini", std::string("[FILES]\r\nA\0RKO=z.mod\r\n", 22) + junk);
         installation.writeFile("Data\\modarko\\bin.mod", junk);
         play = "bin";
         return std::vector<std::string>{" bin.ini -> valdungame.ini"};
     }},
    {"lines_of_a_megabyte",
     [](const GameInstallation& installation, std::string& play) {
         const std::string huge(1 << 20, 'z');
         installation.writeFile("System\\long.ini", "[FILES]\r\nARKO=long.mod  " + huge +
                                                       "\r\n[MOD]\r\nBase=ValdunGame\r\n[INFO]\r\nIcon=" + huge +
                                                       "\r\n[OVERRIDES]\r\nGAME.speed=" + huge + "\r\nGAME." + huge +
                                                       "=1\r\n");
         installation.writeFile("System\\longbase.ini", "[FILES]\r\nARKO=\r\n[MOD]\r\nBase=" + huge + "\r\n");
         installation.writeFile("Data\\modarko\\long.mod", "long");
         play = "long";
         return std::vector<std::string>{" long.ini -> valdungame.ini",
                                         " longbase.ini -> " + std::string(259, 'z') + ".ini"};
     },
     "zzzz"},
    {"ten_thousand_overrides",
     [](const GameInstallation& installation, std::string& play) {
         std::string lines;
         for (int i = 0; i < 10000; ++i)
             lines += "GAME." + NumberedName("k", i, "") + "=" + std::to_string(i) + "\r\n";
         installation.writeFile("System\\many.ini",
                                "[FILES]\r\nARKO=\r\n[MOD]\r\nBase=ValdunGame\r\n[OVERRIDES]\r\n" + lines +
                                    "[OVERRIDES_SP]\r\n" + lines);
         play = "many";
         return std::vector<std::string>{" many.ini -> valdungame.ini"};
     }},
    {"a_thousand_archive_names",
     [](const GameInstallation& installation, std::string& play) {
         std::string arko;
         for (int i = 0; i < 1000; ++i) {
             arko += (i > 0 ? "  " : "") + NumberedName("a", i, ".mod");
             installation.writeFile("Data\\modarko\\" + NumberedName("a", i, ".mod"), std::to_string(i));
         }
         installation.writeFile("System\\thousand.ini", "[FILES]\r\nARKO=" + arko + "\r\n[MOD]\r\nBase=ValdunGame\r\n");
         play = "thousand";
         return std::vector<std::string>{" thousand.ini -> valdungame.ini"};
     },
     " a03 "},
    {"names_at_the_path_limit",
     [](const GameInstallation& installation, std::string& play) {
         // A descriptor whose path is 259 characters is listed; one of 260
         // and one whose file name is 255 characters are not. An archive
         // whose parked path is too long stays where it is.
         const std::string fits = NameForPathLength(installation, kLongestPath, ".ini");
         const std::string over = "o" + NameForPathLength(installation, kLongestPath + 1, ".ini").substr(1);
         const std::string archive(kLongestPath + 3 - installation.dataDir().size() - 12, 'r');
         for (const std::string& name : {fits, over, std::string(251, 'w') + ".ini"})
             WriteLongPathFile(installation.systemDir() + name, "[FILES]\r\nARKO=\r\n");
         installation.writeFile("System\\edge.ini",
                                "[FILES]\r\nARKO=" + archive + ".mod  edge.mod\r\n[MOD]\r\nBase=ValdunGame\r\n");
         installation.writeFile("Data\\modarko\\edge.mod", "edge");
         installation.writeFile("Data\\" + archive + ".mod", "too long to park");
         play = "edge";
         return std::vector<std::string>{" " + fits, " edge.ini -> valdungame.ini"};
     }},
    {"non_ascii_names",
     [](const GameInstallation& installation, std::string& play) {
         installation.writeFile("System\\K\xf6nig.ini", "[FILES]\r\nARKO=\xe9t\xe9.mod\r\n[MOD]\r\nBase=ValdunGame\r\n"
                                                        "[OVERRIDES]\r\nGAME.sp\xe9\x65\x64=\xfc\r\n");
         installation.writeFile("Data\\modarko\\\xe9t\xe9.mod", "summer");
         play = "k\xf6nig";
         return std::vector<std::string>{" K\xf6nig.ini -> valdungame.ini"};
     }},
    {"parking_folder_is_a_file",
     [](const GameInstallation& installation, std::string& play) {
         RemoveTree(installation.dataDir() + "modarko");
         installation.writeFile("Data\\modarko", "not a folder");
         installation.writeFile("Data\\loose.mod", "loose");
         installation.writeFile("System\\mymod.ini", "[FILES]\r\nARKO=loose.mod\r\n[MOD]\r\nBase=ValdunGame\r\n");
         play = "mymod";
         return std::vector<std::string>{" mymod.ini -> valdungame.ini"};
     }},
    {"read_only_base_descriptor",
     [](const GameInstallation& installation, std::string& play) {
         return MyModWithReadOnlyFile(installation, play, "System\\ValdunGame.ini");
     }},
    {"read_only_mod_descriptor",
     [](const GameInstallation& installation, std::string& play) {
         return MyModWithReadOnlyFile(installation, play, "System\\mymod.ini");
     }},
    {"read_only_settings_file",
     [](const GameInstallation& installation, std::string& play) {
         return MyModWithReadOnlyFile(installation, play, "System\\Valdun.ini");
     },
     "Valdun.ini"},
    {"no_data_folder",
     [](const GameInstallation& installation, std::string& play) {
         RemoveTree(installation.dataDir());
         installation.writeFile("System\\mymod.ini", "[FILES]\r\nARKO=a.mod\r\n[MOD]\r\nBase=ValdunGame\r\n");
         play = "mymod";
         return std::vector<std::string>{" mymod.ini -> valdungame.ini"};
     },
     "a.mod"},
};

class HostileInstallationTest : public testing::TestWithParam<HostileCase> {
protected:
    GameInstallation installation{StarterBuild::Developer};

    std::vector<std::string> LayOut(std::string& play)
    {
        installation.writeFile("System\\ValdunGame.ini", kGameDescriptor);
        installation.writeFile("System\\Valdun.ini", "[GAME]\r\nspeed=1\r\n");
        installation.writeFile("System\\Corvel.ini", "[GAME]\r\nspeed=2\r\n");
        installation.writeFile("Data\\modarko\\base.mod", "base");
        InstallStandInGame(installation, "End=now\r\n", true);
        return GetParam().layOut(installation, play);
    }

    // The labels the starter lists, the game's first and the others sorted.
    std::vector<std::string> ListedLabels()
    {
        StarterProcess starter(installation);
        if (starter.waitForDialog() == nullptr)
            return {"<no dialog>"};
        std::vector<std::string> labels;
        for (const ListRow& row : ReadListRows(starter.control(1001)))
            labels.push_back(row.text);
        std::sort(labels.begin() + (labels.empty() ? 0 : 1), labels.end());
        EXPECT_TRUE(starter.running());
        starter.close();
        EXPECT_EQ(starter.waitForExit(), 0u);
        return labels;
    }

    // Everything but the stand-in's own report files.
    TreeSnapshot Snapshot()
    {
        TreeSnapshot snapshot = TakeSnapshot(installation.root());
        snapshot.erase("System\\standin_report.txt");
        snapshot.erase("System\\standin_runs.txt");
        return snapshot;
    }
};

TEST_P(HostileInstallationTest, ListsWhatItCanReadAndARunLosesNothing)
{
    std::string play;
    std::vector<std::string> expected = LayOut(play);
    std::sort(expected.begin(), expected.end());
    expected.insert(expected.begin(), " ValdunGame.ini");
    EXPECT_EQ(ListedLabels(), expected);

    const TreeSnapshot before = Snapshot();
    StarterProcess starter(installation, "-start -game:" + play);
    if (GetParam().asks != nullptr) {
        HWND box = WaitForMessageBox(starter.id(), 30000);
        ASSERT_NE(box, nullptr);
        EXPECT_NE(MessageBoxText(box).find(GetParam().asks), std::string::npos) << MessageBoxText(box);
        PressMessageBoxButton(box, IDYES);
    }
    EXPECT_EQ(starter.waitForExit(30000), 0u);
    EXPECT_EQ(StandInStarts(installation), 1);
    EXPECT_EQ(CompareSnapshots(before, Snapshot(), {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileInstallationTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& param) { return std::string(param.param.name); });

}  // namespace
