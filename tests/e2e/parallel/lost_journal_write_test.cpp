// A power cut on a disk without ordered metadata can keep a run's renames and
// copies and lose the journal's write that recorded them. The next start
// trusts no step it has not checked: the user's files come back all the same.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/journal/run_journal.h"
#include "support/game_run.h"
#include "support/installation.h"
#include "support/snapshot.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

const char kJournal[] = "System\\ValdunStarter.run";

// The base descriptor lies in its backup and the mod's copy stands in its
// place, while the journal still says the base is being moved.
TEST(LostJournalWriteTest, ABaseMovedWithoutItsRecordComesBack)
{
    GameInstallation installation(StarterBuild::Developer);
    ASSERT_TRUE(LayOutSecondGenerationRun(installation, "mine.mod"));
    auto snapshot = [&] {
        TreeSnapshot files = TakeSnapshot(installation.root());
        files.erase("System\\game-started.flag");
        files.erase("System\\end-game.flag");
        return files;
    };
    const TreeSnapshot before = snapshot();
    {
        StarterProcess starter(installation, "-start -game:mymod");
        RunJournal journal;
        ASSERT_TRUE(KillDuringGame(installation, starter, journal));
        ASSERT_EQ(journal.descriptor, DescriptorStep::BaseMoved);
        journal.descriptor = DescriptorStep::BaseMoving;
        journal.starterProcessId = 0;
        installation.writeFile(kJournal, FormatRunJournal(journal));
    }
    ASSERT_EQ(installation.readFile("System\\ValdunGame.ini"), installation.readFile("System\\mymod.ini"));
    ASSERT_EQ(TemporaryDescriptorBackups(installation.systemDir()), 1);

    EXPECT_TRUE(StartsQuietly(installation));
    EXPECT_FALSE(installation.exists(kJournal));
    EXPECT_EQ(TemporaryDescriptorBackups(installation.systemDir()), 0);
    EXPECT_EQ(CompareSnapshots(before, snapshot(), {"System\\Valdun.ini", "System\\Corvel.ini"}), "");
}

} // namespace
