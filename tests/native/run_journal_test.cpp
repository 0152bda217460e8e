/*
 * Tests the text form of a run journal: FormatRunJournal writes it, ParseRunJournal reads it back,
 * and damaged, earlier and later texts are tried against the parser. One filled journal is the
 * sample for the round trip, the cuts and the line-end test. The text opens with a line that holds
 * the version and must close with an end line, so a file cut short is refused. Texts in it are hex
 * behind a quote mark. Two path helpers make paths relative to the game folder and full again.
 */
#include "core/journal/run_journal.h"

#include <gtest/gtest.h>

namespace {

// Gives the fields telling values, so that one lost or mixed up between writing and reading shows
// in ExpectSame. version and unknownLines are left alone and have their own test. A new field
// needs a value here and a line in ExpectSame, or its loss goes unnoticed.
RunJournal FullJournal()
{
    RunJournal journal;
    journal.mod = "treasure";
    journal.base = "valdungame";
    journal.descriptor = DescriptorStep::BaseMoved;
    journal.folder = {0x1234abcd, 0x0005000000001f2aull};
    journal.starterProcessId = 77;
    // One more than gameStartTime below, so swapping the two would show. A double could not hold
    // the difference at this size either, so the number has to stay a 64-bit integer all the way.
    journal.starterStartTime = 133000000000000001ull;
    journal.baseFile = "System\\ValdunGame.ini";
    journal.backupFile = "System\\vs~3F.tmp";
    journal.baseSize = 812;
    journal.baseWriteTime = 132000000000000000ull;
    journal.drafts = {"System\\vs~1.tmp", "ARKOS.vs~2.tmp"};
    // The awkward values: line breaks, a quote, an equals sign and the bytes 1 and 255, which
    // could break a line-based text if written raw, then an empty value that must come back as an
    // override all the same, and a very long one.
    journal.overrides = {{SettingsFile::Game, "GAME", "difficulty", "normal"},
                         {SettingsFile::Addon, "SOUND", "a.b", std::string("odd \n\r\"=\x01\xff value")},
                         {SettingsFile::Game, "GAME", "empty", ""},
                         {SettingsFile::Game, "GAME", "long", std::string(6000, 'v')}};
    journal.dumpConsumed = true;
    journal.gameStarting = true;
    journal.gameExecutable = "Valdun2.exe";
    journal.gameProcessId = 4242;
    journal.gameStartTime = 133000000000000000ull;
    return journal;
}

// Uses EXPECT for the fields, so one failure does not hide the next. version is not compared;
// tests that depend on it check it themselves.
void ExpectSame(const RunJournal& a, const RunJournal& b)
{
    EXPECT_EQ(a.folder, b.folder);
    EXPECT_EQ(a.starterProcessId, b.starterProcessId);
    EXPECT_EQ(a.starterStartTime, b.starterStartTime);
    EXPECT_EQ(a.baseSize, b.baseSize);
    EXPECT_EQ(a.baseWriteTime, b.baseWriteTime);
    EXPECT_EQ(a.drafts, b.drafts);
    EXPECT_EQ(a.unknownLines, b.unknownLines);
    EXPECT_EQ(a.mod, b.mod);
    EXPECT_EQ(a.base, b.base);
    EXPECT_EQ(a.descriptor, b.descriptor);
    EXPECT_EQ(a.baseFile, b.baseFile);
    EXPECT_EQ(a.backupFile, b.backupFile);
    // The loop indexes both lists, so their sizes must agree first. A failure leaves this function
    // only, and the calling test goes on.
    ASSERT_EQ(a.overrides.size(), b.overrides.size());
    for (std::size_t i = 0; i < a.overrides.size(); ++i) {
        EXPECT_EQ(a.overrides[i].file, b.overrides[i].file);
        EXPECT_EQ(a.overrides[i].section, b.overrides[i].section);
        EXPECT_EQ(a.overrides[i].key, b.overrides[i].key);
        EXPECT_EQ(a.overrides[i].oldValue, b.overrides[i].oldValue);
    }
    EXPECT_EQ(a.dumpConsumed, b.dumpConsumed);
    EXPECT_EQ(a.gameStarting, b.gameStarting);
    EXPECT_EQ(a.gameExecutable, b.gameExecutable);
    EXPECT_EQ(a.gameProcessId, b.gameProcessId);
    EXPECT_EQ(a.gameStartTime, b.gameStartTime);
}

TEST(RunJournal, RoundTripsEveryItem)
{
    RunJournal parsed;
    ASSERT_TRUE(ParseRunJournal(FormatRunJournal(FullJournal()), parsed));
    ExpectSame(parsed, FullJournal());

    // A journal with nothing set is still a whole journal and must not be mistaken for damage.
    RunJournal empty;
    ASSERT_TRUE(ParseRunJournal(FormatRunJournal(RunJournal{}), empty));
    ExpectSame(empty, RunJournal{});
}

// Damage anywhere makes the parser refuse the text instead of giving back the part it could read.
// The cuts are taken at every seventh length, beginning with the empty text.
TEST(RunJournal, ACutOrDamagedFileIsNotAJournal)
{
    std::string text = FormatRunJournal(FullJournal());
    // Every cut short of the whole text is refused.
    for (std::size_t length = 0; length < text.size(); length += 7)
        {
        RunJournal cut;
        EXPECT_FALSE(ParseRunJournal(std::string_view(text).substr(0, length), cut)) << length;
    }

    RunJournal journal;
    // The text is complete up to here, but nothing may follow the end line.
    EXPECT_FALSE(ParseRunJournal(text + "trailing\n", journal));
    std::string damaged = text;
    // "override game" has 13 characters, then come a blank and the quote mark, so offset 15 is the
    // first hex digit of the section.
    damaged[damaged.find("override game") + 15] = 'x';  // not a hex digit
    EXPECT_FALSE(ParseRunJournal(damaged, journal));
    // The version must be a number and not 0, and the end line needs its line break.
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 0\nend\n", journal));
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal x\nend\n", journal));
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 2\nend", journal));
    // In versions 1 and 2 an unknown line is damage. From 3 on it may belong to a format this code
    // does not know, and is kept.
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 1\nunknown\nend\n", journal));
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 2\nunknown\nend\n", journal));
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 1\ngame \"41 12x 5\nend\n", journal));
    // A later format's known line still has to be whole.
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 9\ngame \"41 12x 5\nend\n", journal));
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 9\nrun \"61\nend\n", journal));
    // Texts are hex: a control character is damage even in a later format.
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 9\nrun\r\r\nend\n", journal));
}

// Known lines may carry more fields than this code knows: "extra" on the run line and the last
// quote on the override line are ignored, and the fields before them are read as usual.
TEST(RunJournal, ALaterFormatIsReadForWhatThisStarterKnowsAndKeepsTheRest)
{
    const std::string later = "ValdunStarter run journal 3\n"
                              "run \"6d6f64 \"62617365 extra\n"
                              "checksum 1f2e3d\n"
                              "override game \"47 \"6b \"31 \"\n"
                              "cloud-copy \"aa later\n"
                              "end\n";
    RunJournal journal;
    ASSERT_TRUE(ParseRunJournal(later, journal));
    EXPECT_EQ(journal.version, 3u);
    EXPECT_EQ(journal.mod, "mod");
    EXPECT_EQ(journal.base, "base");
    ASSERT_EQ(journal.overrides.size(), 1u);
    EXPECT_EQ(journal.overrides[0].oldValue, "1");
    // Kept word for word and in order. Lines that were understood are not among them, even those
    // with extra fields.
    EXPECT_EQ(journal.unknownLines, (std::vector<std::string>{"checksum 1f2e3d", "cloud-copy \"aa later"}));

    // Rewritten after a step, it keeps the later format's lines and version.
    journal.overrides.clear();
    // The version has to survive together with the lines: written back as version 2, the text
    // would be refused for its unknown lines.
    RunJournal again;
    ASSERT_TRUE(ParseRunJournal(FormatRunJournal(journal), again));
    EXPECT_EQ(again.version, 3u);
    EXPECT_EQ(again.unknownLines, journal.unknownLines);
    EXPECT_TRUE(again.overrides.empty());
}

TEST(RunJournal, AnEarlierFormatIsStillRead)
{
    const std::string first = "ValdunStarter run journal 1\n"
                              "run \"6d6f64 \"62617365\n"
                              "descriptor base-moved \"433a5c475c53797374656d5c626173652e696e69 \"696e6931322e746d70\n"
                              "end\n";
    RunJournal journal;
    // Parsing leaves the stored path as it was. JournalFilePath does the moving and is given the
    // journal, since a path's meaning depends on the version.
    ASSERT_TRUE(ParseRunJournal(first, journal));
    EXPECT_EQ(journal.version, 1u);
    EXPECT_EQ(journal.baseFile, "C:\\G\\System\\base.ini");
    // Its full paths named files of the starter's folder, wherever that is now.
    EXPECT_EQ(JournalFilePath(journal, journal.baseFile, "D:\\New\\", "D:\\New\\System\\"),
              "D:\\New\\System\\base.ini");
    // The stored name has no folder here, yet it also lands in the system folder, not directly in
    // the game folder.
    EXPECT_EQ(JournalFilePath(journal, journal.backupFile, "D:\\New\\", "D:\\New\\System\\"),
              "D:\\New\\System\\ini12.tmp");

    // Rewritten after a step, it stays in its format, so its paths keep
    // their meaning.
    RunJournal again;
    ASSERT_TRUE(ParseRunJournal(FormatRunJournal(journal), again));
    EXPECT_EQ(again.version, 1u);
}

TEST(RunJournal, PathsAreKeptRelativeToTheGameFolder)
{
    RunJournal journal;
    // The folder is matched without regard to case, and the rest of the path keeps its spelling. A
    // path outside the folder stays full, and JournalFilePath gives it back unchanged.
    EXPECT_EQ(JournalRelativePath("C:\\Games\\V\\System\\Valdun.ini", "c:\\games\\v\\"), "System\\Valdun.ini");
    EXPECT_EQ(JournalRelativePath("C:\\Other\\x.ini", "C:\\Games\\V\\"), "C:\\Other\\x.ini");
    EXPECT_EQ(JournalFilePath(journal, "System\\Valdun.ini", "E:\\Moved\\", "E:\\Moved\\System\\"),
              "E:\\Moved\\System\\Valdun.ini");
    EXPECT_EQ(JournalFilePath(journal, "C:\\Other\\x.ini", "E:\\Moved\\", "E:\\Moved\\System\\"),
              "C:\\Other\\x.ini");
    // Empty stands for no file, so it must not turn into the path of the game folder.
    EXPECT_EQ(JournalFilePath(journal, "", "E:\\Moved\\", "E:\\Moved\\System\\"), "");
}

// Turns each line break into a carriage return and a line feed. No stored value is touched by
// this, because line breaks inside values are written as hex.
TEST(RunJournal, AcceptsWindowsLineEnds)
{
    std::string text = FormatRunJournal(FullJournal());
    std::string crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    RunJournal parsed;
    ASSERT_TRUE(ParseRunJournal(crlf, parsed));
    ExpectSame(parsed, FullJournal());
}

} // namespace
