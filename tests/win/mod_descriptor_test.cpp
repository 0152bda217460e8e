// ParseModDescriptor on real descriptor files, with a real list control.
#include "core/mod_list/mod_descriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mod_list/list_pictures.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/text_routines.h"
#include "core/startup/starter_state.h"
#include "temp_folder.h"

namespace {

// A hidden report list set up as the dialogs set up theirs.
class ModDescriptorTest : public testing::Test {
protected:
    // The whole global state is copied before anything in it changes, so TearDown can put it back.
    // A failed ASSERT in SetUp skips the test body, but googletest still calls TearDown, so the
    // copy has to be taken this early.
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        saved_ = g_state;
        g_state.ModList = CreateWindowExA(0, WC_LISTVIEWA, "", WS_POPUP | LVS_REPORT | LVS_SINGLESEL, 0, 0, 300, 300,
                                          nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(g_state.ModList, nullptr);
        g_state.ModuleInstance = GetModuleHandleA(nullptr);
        CreateIconLists();
        PrepareModList();
    }
    void TearDown() override
    {
        DestroyWindow(g_state.ModList);
        if (g_state.IconStrip != nullptr)
            ImageList_Destroy(g_state.IconStrip);
        g_state = saved_;
    }

    // Writes the descriptor into the test's own folder and parses it by full path, so the parser
    // sees a real file. fileName may name a subfolder, which must exist already.
    bool parse(const std::string& fileName, const std::string& content)
    {
        folder_.write(fileName, content);
        return ParseModDescriptor((folder_ / fileName).c_str());
    }
    int rows() const { return static_cast<int>(SendMessageA(g_state.ModList, LVM_GETITEMCOUNT, 0, 0)); }
    // The list control carries each row's ModRecord in the item's lParam. A row that does not
    // exist makes the message fail and gives null; the pointer is only borrowed from the list.
    const ModRecord* record(int row) const
    {
        LVITEMA item = {};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        if (!SendMessageA(g_state.ModList, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
            return nullptr;
        return reinterpret_cast<const ModRecord*>(item.lParam);
    }
    // With no rows this asks for row -1 and returns null. Tests that dereference the result
    // therefore assert that parse succeeded first.
    const ModRecord* lastRecord() const { return record(rows() - 1); }

    TempFolder folder_;

private:
    StarterState saved_;
};

// Archive names lie one after another, each closed by a zero, and an empty name ends the list. For
// "a.mod" and "b c.mod" the pointer moves on by 6, then by 8, and stops at the zero there.
std::vector<std::string> Archives(const ModRecord& record)
{
    std::vector<std::string> names;
    for (const char* name = record.archives.c_str(); *name != '\0'; name += std::string(name).size() + 1)
        names.emplace_back(name);
    return names;
}

// An owned copy of one entry's three parts. The defaulted comparison lets a whole list be checked
// in one EXPECT_EQ, order included.
struct Override {
    std::string section, key, value;
    bool operator==(const Override&) const = default;
};

// The entry's line is cut by zeros, so reading it as a C string yields just the section. A null
// entry gives an empty list.
std::vector<Override> Overrides(const OverrideEntry* entry)
{
    std::vector<Override> lines;
    for (; entry != nullptr; entry = entry->next)
        lines.push_back({entry->line.c_str(), entry->key, entry->value});
    return lines;
}

TEST_F(ModDescriptorTest, LeavesOutWhatIsNoModDescriptor)
{
    EXPECT_FALSE(ParseModDescriptor(nullptr));
    EXPECT_FALSE(ParseModDescriptor((folder_ / "missing.ini").c_str()));
    // The contents would do; the blank in the file name alone gets this descriptor refused.
    EXPECT_FALSE(parse("my mod.ini", "[FILES]\r\nARKO=a.mod\r\n"));
    EXPECT_FALSE(parse("noarko.ini", "[FILES]\r\nOther=a.mod\r\n[MOD]\r\nBase=x\r\n"));
    EXPECT_FALSE(parse("marker.ini", "[FILES]\r\nARKO=!<invalid>\r\n"));
    EXPECT_FALSE(parse("settings.ini", "[Game]\r\nName=Valdun\r\n"));
    EXPECT_EQ(rows(), 0);
    // A refused file must leave neither row nor picture. Rows are expected to use the picture with
    // their own number, and a stray one would upset that pairing.
    EXPECT_EQ(ImageList_GetImageCount(g_state.ListImages), 0);
}

// An ARKO key with no value still makes a descriptor, unlike a missing key. Section and key names
// match in either case, but the marker does not: in capitals it is kept as an ordinary archive
// name.
TEST_F(ModDescriptorTest, ListsEmptyArchiveListsAndTheMarkerInOtherCase)
{
    ASSERT_TRUE(parse("Empty.ini", "[FILES]\r\nARKO=\r\n"));
    EXPECT_TRUE(Archives(*lastRecord()).empty());
    ASSERT_TRUE(parse("Upper.ini", "[files]\r\narko=!<INVALID>\r\n"));
    EXPECT_EQ(Archives(*lastRecord()), std::vector<std::string>{"!<INVALID>"});
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(ImageList_GetImageCount(g_state.ListImages), 2);
}

TEST_F(ModDescriptorTest, SpacesInTheFolderDoNotMatter)
{
    CreateDirectoryA((folder_ / "Valdun Game").c_str(), nullptr);
    // Two blanks part the archive names while a single blank belongs to the name, so this value
    // gives "a.mod" and "b c.mod". The folder's blank does not count against the file name.
    ASSERT_TRUE(parse("Valdun Game\\MyMod.ini", "[FILES]\r\nARKO=a.mod  b c.mod\r\n"));
    EXPECT_STREQ(lastRecord()->name, "mymod");
    EXPECT_EQ(Archives(*lastRecord()), (std::vector<std::string>{"a.mod", "b c.mod"}));
}

struct BaseCase {
    const char* what;
    const char* fileName;
    const char* content;
    const char* name;
    const char* base;
};

// googletest finds this by argument type, so it must share BaseCase's namespace. A failing case is
// then reported by its label instead of its raw bytes.
void PrintTo(const BaseCase& c, std::ostream* os)
{
    *os << "base " << c.what;
}

class DescriptorBaseTest : public ModDescriptorTest, public testing::WithParamInterface<BaseCase> {};

TEST_P(DescriptorBaseTest, StoresNameAndBaseInLowerCase)
{
    const BaseCase& c = GetParam();
    ASSERT_TRUE(parse(c.fileName, c.content));
    EXPECT_STREQ(lastRecord()->name, c.name);
    EXPECT_STREQ(lastRecord()->base, c.base);
}

// A missing or empty Base falls back to the mod's own name, taken from the file name without its
// extension. The capitals in the last case show that a mod naming itself ends up equal to its
// name.
INSTANTIATE_TEST_SUITE_P(
    Bases, DescriptorBaseTest,
    testing::Values(
        BaseCase{"absent", "MyMod.ini", "[FILES]\r\nARKO=\r\n", "mymod", "mymod"},
        BaseCase{"empty", "MyMod.ini", "[FILES]\r\nARKO=\r\n[MOD]\r\nBase=\r\n", "mymod", "mymod"},
        BaseCase{"in mixed case", "MyMod.ini", "[FILES]\r\nARKO=\r\n[MOD]\r\nBase=ValdunGame\r\n", "mymod", "valdungame"},
        BaseCase{"its own name in capitals", "MyMod.ini", "[FILES]\r\nARKO=\r\n[mod]\r\nbase=MYMOD\r\n", "mymod", "mymod"}));

// A line is split at its first dot and then its first equals sign, so "GAME.a.b=x=y" becomes GAME,
// "a.b" and "x=y". Lines without a dot or with nothing before it are dropped, while "VIDEO.full"
// stays with an empty value.
TEST_F(ModDescriptorTest, KeepsOverrideListsInFileOrder)
{
    ASSERT_TRUE(parse("mod.ini", "[FILES]\r\nARKO=a.mod\r\n"
                                 "[OVERRIDES]\r\nGAME.b=2\r\nkey=1\r\nGAME.a.b=x=y\r\n.key=1\r\nVIDEO.full\r\n"
                                 "[OVERRIDES_SP]\r\nSOUND.ambience=storm\r\n"));
    EXPECT_EQ(Overrides(lastRecord()->overrides),
              (std::vector<Override>{{"GAME", "b", "2"}, {"GAME", "a.b", "x=y"}, {"VIDEO", "full", ""}}));
    EXPECT_EQ(Overrides(lastRecord()->addonOverrides), (std::vector<Override>{{"SOUND", "ambience", "storm"}}));
    // Parsing must leave the saved value empty, because RestoreOverrides takes that to mean the
    // entry was never applied.
    for (const OverrideEntry* entry = lastRecord()->overrides; entry != nullptr; entry = entry->next)
        EXPECT_TRUE(entry->savedValue.empty());

    ASSERT_TRUE(parse("plain.ini", "[FILES]\r\nARKO=a.mod\r\n[OVERRIDES]\r\n"));
    EXPECT_EQ(lastRecord()->overrides, nullptr);
    EXPECT_EQ(lastRecord()->addonOverrides, nullptr);
}

// Records hold what a descriptor says, cut where the limits lie: 4095
// characters of ARKO, 4099 of an override line.
TEST_F(ModDescriptorTest, CutsLongValuesAtTheirLimits)
{
    const std::string longName(5000, 'n');
    const std::string longValue(5000, 'v');
    ASSERT_TRUE(parse("long.ini", "[FILES]\r\nARKO=a.mod  " + longName + "\r\n[OVERRIDES]\r\nGAME.key=" + longValue +
                                      "\r\nGAME.next=1\r\n"));
    // "a.mod" and its two blanks use 7 of the 4095 characters, leaving 4088 for the long name.
    EXPECT_EQ(Archives(*lastRecord()), (std::vector<std::string>{"a.mod", std::string(4095 - 7, 'n')}));
    // "GAME.key=" uses 9 of 4099 characters, leaving 4090. The cut-off rest must not turn into an
    // entry of its own, so GAME.next follows directly.
    EXPECT_EQ(Overrides(lastRecord()->overrides),
              (std::vector<Override>{{"GAME", "key", std::string(4099 - 9, 'v')}, {"GAME", "next", "1"}}));
}

TEST_F(ModDescriptorTest, RowsGetLabelsPicturesAndThePreselection)
{
    CopyText(g_state.Facts.PreselectedDescriptor, "OTHER.INI");
    ASSERT_TRUE(parse("First.ini", "[FILES]\r\nARKO=\r\n[MOD]\r\nBase=Other\r\n"));
    EXPECT_EQ(GetSelectedMod(), nullptr);
    ASSERT_TRUE(parse("other.ini", "[FILES]\r\nARKO=\r\n[INFO]\r\nIcon=nosuchfile.dll,2\r\n"));
    EXPECT_EQ(GetSelectedMod(), record(1));

    char text[64];
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    for (int row = 0; row < 2; ++row) {
        item.iItem = row;
        ASSERT_TRUE(SendMessageA(g_state.ModList, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        EXPECT_EQ(item.iImage, row);
        EXPECT_STREQ(text, row == 0 ? " First.ini -> other.ini" : " other.ini");
    }
    EXPECT_EQ(ImageList_GetImageCount(g_state.ListImages), 2);
}

} // namespace
