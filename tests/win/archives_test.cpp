// Parking every archive and bringing back a mod's, on real folders.
#include "core/game_run/archives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/path_room.h"
#include "temp_folder.h"

namespace {

// Each name is appended with its terminating null, so "a.mod" adds 6 characters and the names stay
// apart in the list. No names give a record with an untouched list, which is a different case from
// passing no record at all.
std::unique_ptr<ModRecord> RecordWithArchives(std::initializer_list<const char*> names)
{
    auto record = std::make_unique<ModRecord>();
    for (const char* name : names)
        record->archives.append(name, std::string(name).size() + 1);
    return record;
}

// The directory must end in a backslash, because the pattern is joined straight onto it. A missing
// folder and one without archives both give an empty list. Sorting goes by character code, so
// "B.MOD" comes before "a.mod".
std::vector<std::string> ModFiles(const std::string& directory)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "*.mod").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileA has already filled the first entry, so it is stored before the next one is
    // asked for.
    do
        names.push_back(entry.cFileName);
    while (FindNextFileA(search, &entry));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

// SetUp makes Data but not the parking folder, which leaves a test free to start without one.
class ArchivesTest : public testing::Test {
protected:
    TempFolder root;
    std::string data() const { return root / "Data\\"; }
    std::string park() const { return root / "Data\\modarko\\"; }
    void SetUp() override { ASSERT_TRUE(CreateDirectoryA(data().c_str(), nullptr)); }
    // The folder's creation goes unchecked because a second call in the same test finds it already
    // there.
    void park(const char* name, const std::string& content = "parked") const
    {
        CreateDirectoryA(park().c_str(), nullptr);
        root.write("Data\\modarko\\" + std::string(name), content);
    }
    void loose(const char* name, const std::string& content = "loose") const { root.write("Data\\" + std::string(name), content); }
};

TEST_F(ArchivesTest, MakesTheParkingFolderAndParksEverything)
{
    loose("a.mod");
    loose("B.MOD");
    loose("readme.txt");
    ActivateArchives(root.path().c_str(), nullptr);
    EXPECT_EQ(ModFiles(data()), Names{});
    EXPECT_EQ(ModFiles(park()), (Names{"B.MOD", "a.mod"}));
    EXPECT_TRUE(root.exists("Data\\readme.txt"));
}

TEST_F(ArchivesTest, EmptyListLeavesNoArchiveInData)
{
    loose("a.mod");
    park("b.mod");
    ActivateArchives(root.path().c_str(), RecordWithArchives({}).get());
    EXPECT_EQ(ModFiles(data()), Names{});
    EXPECT_EQ(ModFiles(park()), (Names{"a.mod", "b.mod"}));
}

TEST_F(ArchivesTest, BringsBackListedArchivesUnderTheirOwnNames)
{
    park("Alpha.mod");
    park("beta.mod");
    park("gamma.mod");
    loose("stray.mod");
    // The list says "alpha.mod" while the disk has "Alpha.mod": the match ignores case and the
    // file keeps its own spelling. The stray is parked although the record doesn't name it.
    ActivateArchives(root.path().c_str(), RecordWithArchives({"alpha.mod", "gamma.mod", "missing.mod"}).get());
    EXPECT_EQ(ModFiles(data()), (Names{"Alpha.mod", "gamma.mod"}));
    EXPECT_EQ(ModFiles(park()), (Names{"beta.mod", "stray.mod"}));
}

TEST_F(ArchivesTest, WildcardTakesOnlyTheFirstMatchAndATwiceNamedArchiveComesOnce)
{
    park("x1.mod");
    park("x2.mod");
    park("y.mod");
    ActivateArchives(root.path().c_str(), RecordWithArchives({"x*.mod", "y.mod", "y.mod"}).get());
    EXPECT_EQ(ModFiles(data()), (Names{"x1.mod", "y.mod"}));  // Wine's search returns sorted names
    EXPECT_EQ(ModFiles(park()), Names{"x2.mod"});
}

TEST_F(ArchivesTest, ArchiveInDataReplacesTheParkedOneOfTheSameName)
{
    // Different contents under one name show which of the two files survives.
    park("a.mod", "old");
    loose("a.mod", "new");
    ActivateArchives(root.path().c_str(), nullptr);
    EXPECT_EQ(root.read("Data\\modarko\\a.mod"), "new");
    EXPECT_FALSE(root.exists("Data\\a.mod"));
}

// Each name that brings no archive says why: nothing of that name, or a name
// too long for the folders it would lie in.
TEST_F(ArchivesTest, NamesThatBringNoArchiveAreToldWithTheirReason)
{
    park("here.mod");
    // The x's and the 4 characters of ".mod" make exactly kPathRoom characters, so no room is left
    // for a folder in front or a null behind.
    const std::string tooLong = std::string(kPathRoom - 4, 'x') + ".mod";
    const auto record = RecordWithArchives({"here.mod", "gone.mod", tooLong.c_str()});
    ArchiveShortfall shortfall;
    ActivateArchives(root.path().c_str(), record.get(), &shortfall);
    const std::vector<std::pair<std::string, unsigned long>> expected = {
        {"gone.mod", ERROR_FILE_NOT_FOUND}, {tooLong, ERROR_FILENAME_EXCED_RANGE}};
    // The comparison covers order as well: failures stand in the order of the record's list, and
    // "here.mod", which was found, must not appear.
    EXPECT_EQ(shortfall.archives, expected);
    EXPECT_TRUE(shortfall.strays.empty());
    EXPECT_TRUE(root.exists("Data\\here.mod"));
}

} // namespace
