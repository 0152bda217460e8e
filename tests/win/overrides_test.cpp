// Overriding game settings for a run and giving them back afterwards.
#include "core/game_run/overrides.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/profile.h"
#include "temp_folder.h"

namespace {

struct Line {
    const char* section;
    const char* key;
    std::string value;
};

// Entries as the descriptor parser leaves them: section, key and value cut
// apart in the entry's own line.
class OverrideList {
public:
    // Builds the linked list in the order given. Each entry lives in its own heap block, so
    // growing the vector moves only the owning pointers; the next links and the pointers into each
    // line stay valid.
    explicit OverrideList(const std::vector<Line>& lines)
    {
        for (const Line& line : lines) {
            auto entry = std::make_unique<OverrideEntry>();
            // Adding the zero as a single character keeps it in the string, where an empty C
            // string would add nothing. GAME, speed and 9 put the key at offset 5 and the value at
            // 11.
            entry->line = std::string(line.section) + '\0' + line.key + '\0' + line.value;
            entry->key = entry->line.c_str() + std::strlen(line.section) + 1;
            entry->value = entry->key + std::strlen(entry->key) + 1;
            // The link is set before push_back, while back() is still the previous entry.
            if (!entries_.empty())
                entries_.back()->next = entry.get();
            entries_.push_back(std::move(entry));
        }
    }
    OverrideEntry* head() const { return entries_.empty() ? nullptr : entries_.front().get(); }

private:
    std::vector<std::unique_ptr<OverrideEntry>> entries_;
};

// Returns a text of its own for a missing key, so tests can tell it from a key whose value is
// empty.
std::string Value(const std::string& path, const char* section, const char* key)
{
    std::string value;
    return ReadProfileValueWhole(path.c_str(), section, key, value) ? value : "<absent>";
}

// Covers each reason to skip an entry: missing key, missing section, empty value and the marker as
// value. Skipped entries do not make ApplyOverrides fail, and nothing new appears in the file. An
// empty override is no such reason: it does blank the name.
TEST(Overrides, ChangeOnlyExistingNonEmptyValuesAndGiveThemBack)
{
    TempFolder folder;
    folder.write("Valdun.ini",
                 "[GAME]\r\nspeed=1\r\nempty=\r\nmarked=!<invalid>\r\nname=Valdun\r\nother=keep\r\n");
    const std::string path = folder / "Valdun.ini";
    OverrideList list({{"GAME", "speed", "9"},
                       {"GAME", "missing", "x"},
                       {"NOSECTION", "speed", "x"},
                       {"GAME", "empty", "x"},
                       {"GAME", "marked", "x"},
                       {"GAME", "name", ""}});

    EXPECT_TRUE(ApplyOverrides(list.head(), path.c_str()));
    EXPECT_EQ(Value(path, "GAME", "speed"), "9");
    EXPECT_EQ(Value(path, "GAME", "missing"), "<absent>");
    EXPECT_EQ(Value(path, "NOSECTION", "speed"), "<absent>");
    EXPECT_EQ(Value(path, "GAME", "empty"), "");
    EXPECT_EQ(Value(path, "GAME", "marked"), "!<invalid>");
    EXPECT_EQ(Value(path, "GAME", "name"), "");

    WriteProfileText(path.c_str(), "GAME", "speed", "5");  // the game's own change
    WriteProfileText(path.c_str(), "GAME", "other", "changed by the game");
    RestoreOverrides(list.head(), path.c_str());
    // The value from before the run wins over the game's own 5. The key "other" is in no entry, so
    // the game's change to it stays.
    EXPECT_EQ(Value(path, "GAME", "speed"), "1");
    EXPECT_EQ(Value(path, "GAME", "missing"), "<absent>");
    EXPECT_EQ(Value(path, "NOSECTION", "speed"), "<absent>");
    EXPECT_EQ(Value(path, "GAME", "empty"), "");
    EXPECT_EQ(Value(path, "GAME", "marked"), "!<invalid>");
    // The name is blank at this point, yet it is restored; a value that is empty now is no ground
    // for skipping.
    EXPECT_EQ(Value(path, "GAME", "name"), "Valdun");
    EXPECT_EQ(Value(path, "GAME", "other"), "changed by the game");
}

// The saved value must hold all 5000 characters, since a fixed, shorter buffer would write back a
// cut setting.
TEST(Overrides, LongOldValueComesBackWhole)
{
    TempFolder folder;
    const std::string old(5000, 'v');
    folder.write("Valdun.ini", "[GAME]\r\nlong=" + old + "\r\n");
    const std::string path = folder / "Valdun.ini";
    OverrideList list({{"GAME", "long", "short"}});

    ApplyOverrides(list.head(), path.c_str());
    EXPECT_EQ(Value(path, "GAME", "long"), "short");
    RestoreOverrides(list.head(), path.c_str());
    EXPECT_EQ(Value(path, "GAME", "long"), old);
}

TEST(Overrides, KeyListedTwiceGetsItsValueFromBeforeTheRun)
{
    TempFolder folder;
    folder.write("Valdun.ini", "[GAME]\r\nspeed=1\r\n");
    const std::string path = folder / "Valdun.ini";
    // The second entry names the same setting in other case. Applied in order, the file goes from
    // 1 to 2 to 3; putting back a 2 saved by the second entry last would leave the wrong value.
    OverrideList list({{"GAME", "speed", "2"}, {"game", "SPEED", "3"}});

    ApplyOverrides(list.head(), path.c_str());
    EXPECT_EQ(Value(path, "GAME", "speed"), "3");
    RestoreOverrides(list.head(), path.c_str());
    EXPECT_EQ(Value(path, "GAME", "speed"), "1");
}

// A settings file that cannot be written says so; nothing was applied, so
// nothing is put back.
TEST(Overrides, ReadOnlySettingsFileIsReportedAndLeftAlone)
{
    TempFolder folder;
    folder.write("Valdun.ini", "[GAME]\r\nspeed=1\r\n");
    const std::string path = folder / "Valdun.ini";
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    OverrideList list({{"GAME", "speed", "9"}});
    // Cleared first, so the error read below must come from ApplyOverrides.
    SetLastError(0);
    EXPECT_FALSE(ApplyOverrides(list.head(), path.c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_READ_ONLY));
    // Still empty after the failed write, which marks the entry as not applied.
    EXPECT_TRUE(list.head()->savedValue.empty());
    EXPECT_EQ(Value(path, "GAME", "speed"), "1");
    // Windows does not delete read-only files, so the attribute goes before the temporary folder
    // is cleared away.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Writing through the Windows profile functions creates a missing file, so both applying and
// restoring have to hold back here.
TEST(Overrides, MissingSettingsFileIsNeverCreated)
{
    TempFolder folder;
    const std::string path = folder / "Corvel.ini";
    OverrideList list({{"SP", "a", "1"}});
    ApplyOverrides(list.head(), path.c_str());
    RestoreOverrides(list.head(), path.c_str());
    EXPECT_FALSE(folder.exists("Corvel.ini"));
}

// With an empty saved value, restoring must skip the entry. Writing it back regardless would blank
// the speed.
TEST(Overrides, EntriesNeverAppliedRestoreNothing)
{
    TempFolder folder;
    folder.write("Valdun.ini", "[GAME]\r\nspeed=1\r\n");
    const std::string path = folder / "Valdun.ini";
    OverrideList list({{"GAME", "speed", "2"}});
    RestoreOverrides(list.head(), path.c_str());
    EXPECT_EQ(Value(path, "GAME", "speed"), "1");
}

} // namespace
