// The mod list as a user sees it: which descriptors are listed, in which order,
// with which labels and pictures, which row is chosen at start, and the launch
// buttons following the selection.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/list_view.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

// Writes a fixed table of descriptors into the System folder, starts the starter and compares its
// list with the labels in that table. ExpectedLabels walks the real folder and uses FindDescriptor
// to get from a file name back to its entry, so the expected order comes from the file system, not
// from the table. Entry 0 must stay the game's descriptor, since it is put first. The rows belong
// to a window of another process, so the tests wait for the dialog before they read them.
struct Descriptor {
    const char* fileName;
    // The contents pick the edge cases: ARKO=!<invalid> keeps a file off the list but !<INVALID>
    // does not, \'f6 in a title becomes the byte 0xF6, and \'00 ends the title, leaving "Before".
    const char* content;
    const char* developerLabel;  // null: not listed
    // Must be null wherever developerLabel is, because ExpectedLabels tests only that one before
    // it uses either. A missing or empty title falls back to the file name.
    const char* playerLabel;
};

// Listed and unlisted descriptors; the game's own sorts after "aaa.ini".
const Descriptor kDescriptors[] = {
    {"ValdunGame.ini", "[FILES]\r\nARKO=\r\n[INFO]\r\nTitle=Valdun\r\n", " ValdunGame.ini", " Valdun"},
    {"aaa.ini", "[FILES]\r\nARKO=aaa.mod\r\n", " aaa.ini", " aaa.ini"},
    {"MyMod.ini", "[FILES]\r\nARKO=my.mod  more.mod\r\n[MOD]\r\nBase=ValdunGame\r\n[INFO]\r\nTitle=K\\'f6nigsweg \\b 2\r\n",
     " MyMod.ini -> valdungame.ini", " K\xf6nigsweg \\b 2"},
    {"Same.ini", "[FILES]\r\nARKO=\r\n[MOD]\r\nBase=SAME\r\n[INFO]\r\nTitle=\r\n", " Same.ini", " Same.ini"},
    {"cut.ini", "[FILES]\r\nARKO=!<INVALID>\r\n[INFO]\r\nTitle=Before\\'00After\r\n", " cut.ini", " Before"},
    {"my mod.ini", "[FILES]\r\nARKO=x.mod\r\n", nullptr, nullptr},
    {"noarko.ini", "[MOD]\r\nBase=ValdunGame\r\n", nullptr, nullptr},
    {"marker.ini", "[FILES]\r\nARKO=!<invalid>\r\n", nullptr, nullptr},
    {"Valdun.ini", "[GAME]\r\ndifficulty=easy\r\n", nullptr, nullptr},
};

// Ignores letter case and returns null for a name outside the table. The result points into the
// table itself, so callers may compare it with &kDescriptors[0].
const Descriptor* FindDescriptor(const std::string& fileName)
{
    for (const Descriptor& d : kDescriptors) {
        if (lstrcmpiA(d.fileName, fileName.c_str()) == 0)
            return &d;
    }
    return nullptr;
}

void WriteDescriptors(const GameInstallation& installation)
{
    for (const Descriptor& d : kDescriptors)
        installation.writeFile(std::string("System\\") + d.fileName, d.content);
    // A folder that matches *.ini must not be listed; ExpectedLabels meets it too, but it has no
    // table entry and is skipped.
    installation.makeDirectory("System\\folder.ini");
}

// The labels the list should show: the game's descriptor first, then the
// others in the order the file system lists them.
std::vector<std::string> ExpectedLabels(const GameInstallation& installation)
{
    bool developer = installation.build() == StarterBuild::Developer;
    std::vector<std::string> labels = {developer ? kDescriptors[0].developerLabel : kDescriptors[0].playerLabel};
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(installation.path("System\\*.ini").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return labels;
    do {
        const Descriptor* d = FindDescriptor(entry.cFileName);
        // The game's entry is skipped because it already stands first. Files outside the table are
        // dropped as well, so the result fits only an installation filled by WriteDescriptors
        // alone.
        if (d != nullptr && d != &kDescriptors[0] && d->developerLabel != nullptr)
            labels.emplace_back(developer ? d->developerLabel : d->playerLabel);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return labels;
}

class ModListTest : public testing::TestWithParam<StarterBuild> {};

TEST_P(ModListTest, ListsDescriptorsGameFirstWithLabelsAndOwnPictures)
{
    GameInstallation installation(GetParam());
    WriteDescriptors(installation);
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);

    std::vector<ListRow> rows = ReadListRows(starter.control(IDC_MOD_LIST));
    std::vector<std::string> labels;
    for (const ListRow& row : rows)
        labels.push_back(row.text);
    EXPECT_EQ(labels, ExpectedLabels(installation));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The image index equals the row number, so no two rows share a picture.
        EXPECT_EQ(rows[i].image, static_cast<int>(i)) << rows[i].text;
        EXPECT_EQ(rows[i].selected, i == 0) << rows[i].text;  // "ValdunGame.ini" unless "-game:" says otherwise
        EXPECT_EQ(rows[i].focused, i == 0) << rows[i].text;
    }
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

// With the game's row missing, the default choice finds nothing, and the starter must not select
// another row in its place.
TEST_P(ModListTest, GameWithoutArchiveKeyIsNotListed)
{
    GameInstallation installation(GetParam());
    installation.writeFile("System\\ValdunGame.ini", "[INFO]\r\nTitle=Valdun\r\n");
    installation.writeFile("System\\zed.ini", "[FILES]\r\nARKO=z.mod\r\n");
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);

    std::vector<ListRow> rows = ReadListRows(starter.control(IDC_MOD_LIST));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, " zed.ini");
    EXPECT_FALSE(rows[0].selected);
    starter.close();
}

struct Preselection {
    const char* option;
    const char* fileName;  // of the chosen row; null: none chosen
};

// A file outside the table has no title here, so both builds show its name after a space: "z.ini"
// gives " z.ini". Not for unlisted table entries, whose labels are null.
std::string LabelOf(StarterBuild build, const std::string& fileName)
{
    const Descriptor* d = FindDescriptor(fileName);
    if (d == nullptr)
        return " " + fileName;
    return build == StarterBuild::Developer ? d->developerLabel : d->playerLabel;
}

void PrintTo(const Preselection& c, std::ostream* os)
{
    *os << c.option;
}

class PreselectionTest : public testing::TestWithParam<std::tuple<StarterBuild, Preselection>> {};

TEST_P(PreselectionTest, GameOptionChoosesItsRowInAnyLetterCase)
{
    auto [build, c] = GetParam();
    GameInstallation installation(build);
    WriteDescriptors(installation);
    // Enough rows that the chosen one lies below the visible part at first.
    for (char letter = 'p'; letter <= 'z'; ++letter)
        installation.writeFile(std::string("System\\") + letter + ".ini", "[FILES]\r\nARKO=\r\n");
    StarterProcess starter(installation, c.option);
    ASSERT_NE(starter.waitForDialog(), nullptr);

    HWND list = starter.control(IDC_MOD_LIST);
    std::vector<ListRow> rows = ReadListRows(list);
    // Stays -1 when no row is selected. The loop runs on after a hit so that a second selected row
    // is noticed.
    int chosen = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].selected, rows[i].focused) << rows[i].text;
        if (rows[i].selected) {
            EXPECT_EQ(chosen, -1) << "a second selected row: " << rows[i].text;
            chosen = static_cast<int>(i);
        }
    }
    // An option that names no listed mod leaves the list without a choice instead of falling back
    // to the game.
    if (c.fileName == nullptr) {
        EXPECT_EQ(chosen, -1);
    } else {
        // Stops the test here, as -1 would index outside the rows below.
        ASSERT_GE(chosen, 0);
        EXPECT_EQ(rows[chosen].text, LabelOf(build, c.fileName));
        // The chosen row is scrolled into view.
        int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
        int visible = static_cast<int>(SendMessageA(list, LVM_GETCOUNTPERPAGE, 0, 0));
        EXPECT_GE(chosen, top);
        // The page count covers fully visible rows, so with top 5 and 8 visible, rows 5 to 12
        // pass.
        EXPECT_LT(chosen, top + visible);
    }
    starter.close();
}

// Two builds and seven options make fourteen tests. noarko.ini exists but is not listed, while
// nosuchmod has no file at all.
INSTANTIATE_TEST_SUITE_P(
    Options, PreselectionTest,
    testing::Combine(testing::Values(StarterBuild::Developer, StarterBuild::Player),
                     testing::Values(Preselection{"-game:MyMod", "MyMod.ini"},
                                     Preselection{"-game:MYMOD", "MyMod.ini"},
                                     Preselection{"-game:mymod", "MyMod.ini"}, Preselection{"-game:z", "z.ini"},
                                     Preselection{"-game:Z", "z.ini"}, Preselection{"-game:nosuchmod", nullptr},
                                     Preselection{"-game:noarko", nullptr})));

TEST_P(ModListTest, LaunchButtonsFollowTheSelection)
{
    GameInstallation installation(GetParam());
    WriteDescriptors(installation);
    StarterProcess starter(installation);
    ASSERT_NE(starter.waitForDialog(), nullptr);
    HWND list = starter.control(IDC_MOD_LIST);
    std::vector<HWND> buttons = {starter.control(IDC_PLAY)};
    if (GetParam() == StarterBuild::Developer)
        buttons.push_back(starter.control(IDC_EDITOR));

    // True only when every button is in the wanted state. IsWindowEnabled may return any nonzero
    // value, hence the comparison with FALSE before the two are compared.
    auto allEnabled = [&](bool enabled) {
        for (HWND button : buttons) {
            if ((IsWindowEnabled(button) != FALSE) != enabled)
                return false;
        }
        return true;
    };
    // Row 0 is selected at the start, so the selection is cleared first to see the buttons go off
    // and then on again. The starter reacts in its own process, which is why the state is waited
    // for.
    SelectListRow(list, -1);
    EXPECT_TRUE(WaitUntil([&] { return allEnabled(false); }));
    SelectListRow(list, 2);
    EXPECT_TRUE(WaitUntil([&] { return allEnabled(true); }));
    EXPECT_EQ(SelectedListRow(list), 2);
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

// PreselectionTest is not covered here, as it carries the build in its own parameter.
INSTANTIATE_TEST_SUITE_P(Builds, ModListTest, testing::Values(StarterBuild::Developer, StarterBuild::Player));

} // namespace
