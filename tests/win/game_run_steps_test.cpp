// The file steps of a game run and their undo: the base descriptor swap and
// the engine's dump.
#include "core/game_run/descriptor_swap.h"
#include "core/game_run/saved_dump.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/platform/file_routines.h"
#include "core/platform/held_file.h"
#include "core/platform/profile.h"
#include "temp_folder.h"

namespace {

// Counts files named like the swap's backups: one while a base is set aside, none once it is back
// or when there was none. The directory must end in a backslash.
std::size_t TemporaryFiles(const std::string& directory)
{
    std::size_t count = 0;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "ini*.tmp").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do
        ++count;
    while (FindNextFileA(search, &entry));
    FindClose(search);
    return count;
}

// A journal for the swap to record its steps in, kept in the test's folder.
struct Recording {
    // The folder path must end in a backslash, as the descriptor names are joined straight onto
    // it.
    explicit Recording(const TempFolder& folder) : system(folder.path()), recorder(system.c_str(), *mod) {}
    // Swaps mymod.ini in for base.ini, expecting every step recorded.
    void swap(SwapResult expected = SwapResult::Swapped)
    {
        EXPECT_EQ(SwapInModDescriptor(system.c_str(), (system + "mymod.ini").c_str(), (system + "base.ini").c_str(),
                                      recorder, error),
                  expected);
    }
    // Receives the error code of a swap that failed.
    DWORD error = 0;
    // The undo of the swap, as the journal says; true when it succeeded.
    bool putBack()
    {
        // The failure's details are dropped here; a test that needs them calls
        // PutBaseDescriptorBack itself.
        UndoFailure failure;
        return PutBaseDescriptorBack(system.c_str(), recorder.journal(), failure);
    }
    // The order of these members matters: they are initialised as declared, and the recorder takes
    // both the path and the record, so it must come last.
    std::string system;
    std::unique_ptr<ModRecord> mod = std::make_unique<ModRecord>();
    RunRecorder recorder;
};

// The high halves are equal and the low halves lie 0x11111111 apart, about 28.6 seconds in units
// of 100 ns, so one time put in another's place shows up.
const FileTimes kOldTimes = {{0x11111111, 0x01d00000}, {0x22222222, 0x01d00000}, {0x33333333, 0x01d00000}};

// A base descriptor with old times and a mod that stands in for it.
void WriteBaseAndMod(const TempFolder& system)
{
    system.write("base.ini", "[MOD]\r\nbase content\r\n");
    // Set after the content, since writing the file would renew its write time. A failed assertion
    // here leaves only this helper, not the test that called it.
    ASSERT_TRUE(WriteFileTimes(system / "base.ini", kOldTimes));
    system.write("mymod.ini", "[MOD]\r\nBase=base\r\n");
}

TEST(DescriptorSwap, BaseComesBackWithItsContentAndTimes)
{
    TempFolder system;
    WriteBaseAndMod(system);

    Recording recording(system);
    recording.swap();
    EXPECT_EQ(recording.recorder.journal().descriptor, DescriptorStep::BaseMoved);
    EXPECT_EQ(system.read("base.ini"), "[MOD]\r\nBase=base\r\n");
    EXPECT_EQ(TemporaryFiles(system.path()), 1u);

    EXPECT_TRUE(recording.putBack());
    FileTimes times;
    // Times come before content here too, as reading the file could change its access time.
    ASSERT_TRUE(ReadFileTimes(system / "base.ini", times));
    EXPECT_TRUE(times.written == kOldTimes.written);
    EXPECT_TRUE(times.accessed == kOldTimes.accessed);
    EXPECT_EQ(system.read("base.ini"), "[MOD]\r\nbase content\r\n");
    EXPECT_EQ(TemporaryFiles(system.path()), 0u);
}

// Without its backup, the base counts as back only when what stands there is
// the descriptor the run set aside; otherwise the user is to be told.
TEST(DescriptorSwap, AMissingBackupIsDoneOnlyWhenTheOriginalStandsThere)
{
    for (const bool originalBack : {true, false}) {
        TempFolder system;
        WriteBaseAndMod(system);
        Recording recording(system);
        recording.swap();
        const std::string backup = JournalFilePath(recording.recorder.journal(),
                                                   recording.recorder.journal().backupFile,
                                                   GameFolderOf(system.path().c_str()).c_str(), system.path().c_str());
        // The journal gives a full path while exists() takes a name within the folder, so the
        // folder's part is cut off: "C:\T\ini1.tmp" with the 5 characters of "C:\T\" removed
        // leaves "ini1.tmp".
        ASSERT_TRUE(system.exists(backup.substr(system.path().size())));
        // Either the original is put back by hand, or its backup is deleted and the mod's copy
        // stays under the base's name. Both ways the journal still speaks of a backup that is
        // gone.
        if (originalBack)
            ASSERT_TRUE(MoveFileExA(backup.c_str(), (system / "base.ini").c_str(), MOVEFILE_REPLACE_EXISTING));
        else
            ASSERT_TRUE(DeleteFileA(backup.c_str()));

        UndoFailure failure;
        DescriptorLeft left = DescriptorLeft::None;
        EXPECT_EQ(PutBaseDescriptorBack(system.path().c_str(), recording.recorder.journal(), failure, &left),
                  originalBack);
        EXPECT_EQ(left, originalBack ? DescriptorLeft::None : DescriptorLeft::Lost);
        // The failure names the base descriptor, the file the user has lost, rather than the
        // vanished backup.
        if (!originalBack) {
            EXPECT_EQ(failure.file, system / "base.ini");
        }
    }
}

// With no base there is nothing to back up, so no temporary file appears and the undo deletes the
// copy. The mod's descriptor stays, since the swap copies it and doesn't move it.
TEST(DescriptorSwap, MissingBaseGetsACopyThatIsRemovedAfterwards)
{
    TempFolder system;
    system.write("mymod.ini", "mod");
    Recording recording(system);
    recording.swap();
    EXPECT_EQ(system.read("base.ini"), "mod");
    EXPECT_EQ(TemporaryFiles(system.path()), 0u);
    EXPECT_TRUE(recording.putBack());
    EXPECT_FALSE(system.exists("base.ini"));
    EXPECT_TRUE(system.exists("mymod.ini"));
}

// The parameter says whether a base descriptor exists before the swap, which decides if the undo
// has to replace the read-only copy or delete it.
class ReadOnlyModDescriptorTest : public testing::TestWithParam<bool> {};

// The copy inherits the mod descriptor's read-only attribute; the undo must
// still be able to put the base back over it, or remove it.
TEST_P(ReadOnlyModDescriptorTest, CopyIsStillReplacedOrRemovedAfterwards)
{
    const bool baseExists = GetParam();
    TempFolder system;
    if (baseExists)
        system.write("base.ini", "base");
    system.write("mymod.ini", "mod");
    ASSERT_TRUE(SetFileAttributesA((system / "mymod.ini").c_str(), FILE_ATTRIBUTE_READONLY));

    Recording recording(system);
    recording.swap();
    EXPECT_EQ(system.read("base.ini"), "mod");
    EXPECT_TRUE(recording.putBack());
    EXPECT_EQ(system.exists("base.ini"), baseExists);
    if (baseExists) {
        EXPECT_EQ(system.read("base.ini"), "base");
    }
    EXPECT_EQ(TemporaryFiles(system.path()), 0u);
    EXPECT_EQ(system.read("mymod.ini"), "mod");
    SetFileAttributesA((system / "mymod.ini").c_str(), FILE_ATTRIBUTE_NORMAL);  // so the folder can go
}

INSTANTIATE_TEST_SUITE_P(Base, ReadOnlyModDescriptorTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "present" : "missing"; });

TEST(DescriptorSwap, BaseThatCannotBeSetAsideIsLeftAlone)
{
    TempFolder system;
    system.write("base.ini", "base");
    system.write("mymod.ini", "mod");
    // Held open without sharing, as a running editor might hold it.
    HANDLE held = CreateFileA((system / "base.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Recording recording(system);
    recording.swap(SwapResult::NotSwapped);
    // Any code that MayBeHeldFileError accepts will do; another one is printed with the failure.
    EXPECT_TRUE(MayBeHeldFileError(recording.error)) << recording.error;
    EXPECT_EQ(recording.recorder.journal().descriptor, DescriptorStep::Untouched);
    CloseHandle(held);
    // An undo with an untouched journal has nothing to put back and still counts as a success.
    EXPECT_TRUE(recording.putBack());
    EXPECT_EQ(system.read("base.ini"), "base");
    EXPECT_EQ(TemporaryFiles(system.path()), 0u);
}

// A copy that fails puts the base back at once, so that a run without the
// mod's descriptor has the user's own.
TEST(DescriptorSwap, BaseComesBackAtOnceWhenTheCopyFails)
{
    TempFolder system;
    system.write("base.ini", "base");
    Recording recording(system);  // no mymod.ini to copy
    recording.swap(SwapResult::NotSwapped);
    // The error is the one from the failed copy; putting the base back afterwards must not
    // overwrite it.
    EXPECT_EQ(recording.error, DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(recording.recorder.journal().descriptor, DescriptorStep::Untouched);
    EXPECT_EQ(system.read("base.ini"), "base");
    EXPECT_EQ(TemporaryFiles(system.path()), 0u);
}

// SetUp names the dump files for "mymod": the engine's live "ARKOS.DMP" and the mod's saved
// "arkos_mymod.dmp". The settings path is built from root, so root has to be declared before it.
class DumpTest : public testing::Test {
protected:
    TempFolder root;
    DumpFiles dump{};
    std::string settings = root / "Valdun.ini";
    void SetUp() override { ASSERT_TRUE(NameDumpFiles(dump, root.path().c_str(), "mymod")); }
    // Returns -2 when the read fails. That value and the -1 passed as default differ from 0 and 1,
    // so neither can pass for a flag the game would see.
    int abnormalExit() const
    {
        int value = -2;
        return ReadProfileNumber(settings.c_str(), "INTERNAL", "gameAbnormalExit", -1, value) ? value : -2;
    }
};

TEST_F(DumpTest, SavedDumpIsPutInPlaceAndTheGameToldItIsGood)
{
    root.write("Valdun.ini", "[INTERNAL]\r\ngameAbnormalExit=1\r\n");
    root.write("ARKOS.DMP", "stale");
    root.write("arkos_mymod.dmp", "saved");
    ASSERT_TRUE(WriteFileTimes(root / "arkos_mymod.dmp", kOldTimes));

    // The flag starts at 1 and the live dump is stale, so both have to change. The saved dump is
    // used up: it is gone from its own name afterwards.
    PlaceSavedDump(dump, settings.c_str());
    EXPECT_EQ(abnormalExit(), 0);
    EXPECT_EQ(root.read("ARKOS.DMP"), "saved");
    FileTimes times;
    ASSERT_TRUE(ReadFileTimes(root / "ARKOS.DMP", times));
    EXPECT_TRUE(times.written == kOldTimes.written);
    EXPECT_FALSE(root.exists("arkos_mymod.dmp"));
}

TEST_F(DumpTest, WithoutSavedDumpNothingIsTouched)
{
    root.write("ARKOS.DMP", "live");
    PlaceSavedDump(dump, settings.c_str());
    EXPECT_EQ(root.read("ARKOS.DMP"), "live");
    // Writing the flag would have created the settings file, so its absence shows that no flag was
    // written.
    EXPECT_FALSE(root.exists("Valdun.ini"));
}

TEST_F(DumpTest, SavedDumpThatCannotBeCopiedIsKeptAndTheGameToldToRebuild)
{
    root.write("Valdun.ini", "[INTERNAL]\r\ngameAbnormalExit=0\r\n");
    root.write("ARKOS.DMP", "stale");
    root.write("arkos_mymod.dmp", "saved");
    // Holding the live dump without sharing blocks its replacement. The flag starts at 0, so the 1
    // found later must come from PlaceSavedDump.
    HANDLE held = CreateFileA(dump.liveDump, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PlaceSavedDump(dump, settings.c_str());
    // Released before the checks, because "ARKOS.DMP" can't be read while it is held.
    CloseHandle(held);
    EXPECT_EQ(abnormalExit(), 1);
    EXPECT_EQ(root.read("arkos_mymod.dmp"), "saved");
    EXPECT_EQ(root.read("ARKOS.DMP"), "stale");
}

// The content of the settings file after a game has ended, and whether the dump of that game is
// worth keeping.
struct EndCase {
    const char* settings;
    bool kept;
};

class DumpAfterEndTest : public DumpTest, public testing::WithParamInterface<EndCase> {};

TEST_P(DumpAfterEndTest, IsKeptOnlyAfterANormalEnd)
{
    // An empty text writes no settings file at all, which is not the same as an empty file.
    if (*GetParam().settings != '\0')
        root.write("Valdun.ini", GetParam().settings);
    // Starts as the opposite of the expected answer, so a call that left it unset would fail the
    // test: for a dump to be kept it begins false and must become true.
    bool normalEnd = !GetParam().kept;
    // The return value says that the question could be answered, and the answer itself comes back
    // in normalEnd.
    ASSERT_TRUE(ReadGameEndedNormally(settings.c_str(), normalEnd));
    EXPECT_EQ(normalEnd, GetParam().kept);
}

TEST_F(DumpTest, KeptDumpIsAWholeCopyWithItsTimes)
{
    root.write("ARKOS.DMP", "fresh");
    ASSERT_TRUE(WriteFileTimes(root / "ARKOS.DMP", kOldTimes));
    // Unlike placing a saved dump, keeping one copies it, so the live dump remains.
    ASSERT_TRUE(KeepLiveDump(dump));
    EXPECT_EQ(root.read("ARKOS.DMP"), "fresh");
    EXPECT_EQ(root.read("arkos_mymod.dmp"), "fresh");
    FileTimes times;
    ASSERT_TRUE(ReadFileTimes(root / "arkos_mymod.dmp", times));
    EXPECT_TRUE(times.written == kOldTimes.written);
}

// Only an explicit 0 counts as a normal end. A 1 doesn't, and neither does a section that lacks
// the key, so a dump of unknown state is not kept.
INSTANTIATE_TEST_SUITE_P(Ends, DumpAfterEndTest,
                         testing::Values(EndCase{"[INTERNAL]\r\ngameAbnormalExit=0\r\n", true},
                                         EndCase{"[INTERNAL]\r\ngameAbnormalExit=1\r\n", false},
                                         EndCase{"[INTERNAL]\r\nother=0\r\n", false}, EndCase{"", false}));

} // namespace
