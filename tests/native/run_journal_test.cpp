#include "core/journal/run_journal.h"

#include <gtest/gtest.h>

namespace {

RunJournal FullJournal()
{
    RunJournal journal;
    journal.mod = "treasure";
    journal.base = "valdungame";
    journal.descriptor = DescriptorStep::BaseMoved;
    journal.baseFile = "C:\\Games\\Valdun\\System\\ValdunGame.ini";
    journal.backupFile = "C:\\Games\\Valdun\\System\\ini3F.tmp";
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

void ExpectSame(const RunJournal& a, const RunJournal& b)
{
    EXPECT_EQ(a.mod, b.mod);
    EXPECT_EQ(a.base, b.base);
    EXPECT_EQ(a.descriptor, b.descriptor);
    EXPECT_EQ(a.baseFile, b.baseFile);
    EXPECT_EQ(a.backupFile, b.backupFile);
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

    RunJournal empty;
    ASSERT_TRUE(ParseRunJournal(FormatRunJournal(RunJournal{}), empty));
    ExpectSame(empty, RunJournal{});
}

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
    EXPECT_FALSE(ParseRunJournal(text + "trailing\n", journal));
    std::string damaged = text;
    damaged[damaged.find("override game") + 15] = 'x';  // not a hex digit
    EXPECT_FALSE(ParseRunJournal(damaged, journal));
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 2\nend\n", journal));
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 1\nunknown\nend\n", journal));
    EXPECT_FALSE(ParseRunJournal("ValdunStarter run journal 1\ngame \"41 12x 5\nend\n", journal));
}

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
