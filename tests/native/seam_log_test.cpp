// The rules of a run's file calls, applied to small logs: each breach is
// found at the call that makes it, and a run that keeps them passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faults/seam_log.h"

namespace {

// A journal commit: its draft written, flushed and moved over it.
const std::string kCommit = "CreateFileA\tC:\\S\\run.log.new\twrite create-always\tok\n"
                            "WriteFile\tC:\\S\\run.log.new\t40\tok\n"
                            "FlushFileBuffers\tC:\\S\\run.log.new\t\tok\n"
                            "MoveFileExA\tC:\\S\\run.log.new\tC:\\S\\run.log\tok replace write-through\n";

// Numbers the lines of a log written without them.
std::vector<SeamCall> Log(const std::string& lines)
{
    // The cases go through ParseSeamLog as a real log would. Numbers start at 1 and return as
    // "call N" in the expected texts: kCommit takes 1 to 4, so the first line after it is call 5.
    std::string text;
    long number = 0;
    std::string::size_type start = 0;
    while (start < lines.size()) {
        auto end = lines.find('\n', start);
        // A last line without its break still counts, and gets one in the text built here. start
        // then passes the end of lines, which stops the loop.
        if (end == std::string::npos)
            end = lines.size();
        text += std::to_string(++number) + "\t" + lines.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return ParseSeamLog(text);
}

// The lines hold tab-separated fields without the leading number. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct RuleCase {
    const char* name;
    std::string lines;
    std::string broken;  // the text expected, empty when every rule is kept
};

// The rules the cases exercise: files change only between the journal's commit and its removal, a
// written file is flushed before it is moved into place, and a delete may hit only files the run
// made, its journal and that journal's draft, or names of the kinds passed in.
class SeamLogRules : public testing::TestWithParam<RuleCase> {};

TEST_P(SeamLogRules, FindTheFirstBreach)
{
    std::string broken;
    // The journal is given by its file name, while the log has full paths. The pattern names files
    // the run may delete although the log does not show it making them: it covers CACHE_base.dmp
    // in either case, but not cache_base.dmp.new.
    for (const std::string& rule : BrokenRules(Log(GetParam().lines), "run.log", {"cache_*.dmp"}))
        broken += rule + "\n";
    // The whole list is compared, so a missing, an additional or a misplaced breach fails the
    // case, not just a wrong first one.
    EXPECT_EQ(broken, GetParam().broken);
}

// A settings file changed through a draft: copied, edited, flushed, then moved over the real one.
// The draft is opened separately because WritePrivateProfileStringA gives no handle and a flush
// needs one. These are five calls, so after kCommit they are calls 5 to 9.
const std::string kFlushedDraft = "CopyFileA\tC:\\S\\Valdun.ini\tC:\\S\\Valdun.ini.x1\tok\n"
                                  "WritePrivateProfileStringA\tC:\\S\\Valdun.ini.x1\tGAME|speed\tok\n"
                                  "CreateFileA\tC:\\S\\Valdun.ini.x1\twrite existing\tok\n"
                                  "FlushFileBuffers\tC:\\S\\Valdun.ini.x1\t\tok\n"
                                  "MoveFileExA\tC:\\S\\Valdun.ini.x1\tC:\\S\\Valdun.ini\tok replace write-through\n";

// A file's standing changes with each call. In DeletesAUsersFile the draft was moved away, so its
// old name is no longer the run's own, and call 10 is a breach although the delete failed. In
// WrittenAgainAfterItsFlush, SetFileTime after the flush makes the draft unflushed again.
// GetTempFileNameA creates the file it names, so DeletesWhatItMade may delete it, in other case
// too. The line in LineCutByAKill has no result field and is not judged.
INSTANTIATE_TEST_SUITE_P(
    Logs, SeamLogRules,
    testing::Values(
        RuleCase{"Kept",
                 kCommit + kFlushedDraft + "MoveFileA\tC:\\D\\a.mod\tC:\\D\\modarko\\a.mod\tok plain\n" +
                     "DeleteFileA\tC:\\S\\run.log\t\tok\n",
                 ""},
        RuleCase{"ChangeBeforeTheJournal",
                 "MoveFileA\tC:\\D\\a.mod\tC:\\D\\modarko\\a.mod\tok plain\n" + kCommit,
                 "call 1 MoveFileA C:\\D\\a.mod -> C:\\D\\modarko\\a.mod: changes a file before the journal is on "
                 "disk\n"},
        RuleCase{"ChangeAfterTheJournalIsGone",
                 kCommit + "DeleteFileA\tC:\\S\\run.log\t\tok\n" + "SetFileAttributesA\tC:\\S\\x.ini\t128\tok\n",
                 "call 6 SetFileAttributesA C:\\S\\x.ini (128): changes a file after the journal was removed\n"},
        RuleCase{"DraftNotFlushed",
                 kCommit + "CopyFileA\tC:\\G\\arkos_b.dmp\tC:\\G\\ARKOS.DMP.new\tok\n" +
                     "MoveFileExA\tC:\\G\\ARKOS.DMP.new\tC:\\G\\ARKOS.DMP\tok replace write-through\n",
                 "call 6 MoveFileExA C:\\G\\ARKOS.DMP.new -> C:\\G\\ARKOS.DMP: puts a file in place that was not "
                 "flushed after it was written\n"},
        RuleCase{"WrittenAgainAfterItsFlush",
                 kCommit + "CreateFileA\tC:\\S\\d.new\twrite create-always\tok\n" + "FlushFileBuffers\tC:\\S\\d.new\t\tok\n" +
                     "SetFileTime\tC:\\S\\d.new\t\tok\n" + "MoveFileExA\tC:\\S\\d.new\tC:\\S\\d\tok replace\n",
                 "call 8 MoveFileExA C:\\S\\d.new -> C:\\S\\d: puts a file in place that was not flushed after it was "
                 "written\n"},
        RuleCase{"JournalDraftNotFlushed",
                 "CreateFileA\tC:\\S\\run.log.new\twrite create-always\tok\n"
                 "WriteFile\tC:\\S\\run.log.new\t40\tok\n"
                 "MoveFileExA\tC:\\S\\run.log.new\tC:\\S\\run.log\tok replace\n",
                 "call 3 MoveFileExA C:\\S\\run.log.new -> C:\\S\\run.log: puts a file in place that was not flushed "
                 "after it was written\n"},
        RuleCase{"DeletesAUsersFile",
                 kCommit + kFlushedDraft + "DeleteFileA\tC:\\S\\Valdun.ini.x1\t\tfail 2\n",
                 "call 10 DeleteFileA C:\\S\\Valdun.ini.x1: deletes a file this run did not make\n"},
        RuleCase{"DeletesWhatItMade",
                 kCommit + "GetTempFileNameA\tC:\\S\\\tini\tok C:\\S\\ini1.tmp\n" + "DeleteFileA\tc:\\s\\INI1.TMP\t\tok\n",
                 ""},
        RuleCase{"DeletesItsOwnKindOfFile",
                 kCommit + "DeleteFileA\tC:\\G\\CACHE_base.dmp\t\tok\n" + "DeleteFileA\tC:\\S\\run.log.new\t\tfail 2\n" +
                     "DeleteFileA\tC:\\G\\cache_base.dmp.new\t\tfail 2\n",
                 "call 7 DeleteFileA C:\\G\\cache_base.dmp.new: deletes a file this run did not make\n"},
        RuleCase{"TwoRulesBroken",
                 kCommit + "DeleteFileA\tC:\\S\\user.txt\t\tok\n" + "CopyFileA\tC:\\S\\a\tC:\\S\\a.new\tok\n" +
                     "MoveFileExA\tC:\\S\\a.new\tC:\\S\\a\tok replace\n",
                 "call 5 DeleteFileA C:\\S\\user.txt: deletes a file this run did not make\n"
                 "call 7 MoveFileExA C:\\S\\a.new -> C:\\S\\a: puts a file in place that was not flushed after it was "
                 "written\n"},
        RuleCase{"LineCutByAKill", kCommit + "DeleteFileA\tC:\\S\\run", ""}),
    [](const testing::TestParamInfo<RuleCase>& item) { return std::string(item.param.name); });

} // namespace
