// The rules of the disk states after a power cut (faults/power_cut.h), on
// tiny records: what each kind of media keeps of names and data, apart from
// the starter.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "faults/power_cut.h"

namespace {

// A record written with '|' between fields and ';' between lines; the bytes
// of a write or copy are the blob's own name.
std::string Record(std::string text)
{
    for (char& ch : text) {
        if (ch == '|')
            ch = '\t';
        else if (ch == ';')
            ch = '\n';
    }
    return text;
}

// The state in short: "name=content" for each path of the folder C:\g, "-"
// for an absent one, "<dir>" for a folder, in the order of their names.
std::string Shown(const std::string& record, Media media, unsigned seed, long call = 1)
{
    DiskState state;
    std::string why;
    if (!StateAfterCut(Record(record), [](const std::string& name) { return name; }, {media, seed, call}, state, why))
        return "unreadable: " + why;
    std::string shown;
    for (const auto& [key, entry] : state) {
        if (key.rfind("c:\\g\\", 0) != 0)
            continue;
        shown += (shown.empty() ? "" : " ") + key.substr(5) + "=" +
                 (!entry.exists ? "-" : entry.directory ? "<dir>" : entry.content);
    }
    return shown;
}

// Every state that seeds 2 to 200 choose.
std::set<std::string> RandomStates(const std::string& record, Media media)
{
    std::set<std::string> states;
    for (unsigned seed = 2; seed <= 200; ++seed)
        states.insert(Shown(record, media, seed, seed));
    return states;
}

// A settings file replaced through a flushed draft moved over it.
const char kDraftReplace[] = "image|C:\\g\\a|file|32|1|1|old;create|C:\\g\\d|32|2|2;open|C:\\g\\d|1:4;"
                             "write|1:4|0|new|3|3;flush|1:4;move|C:\\g\\d|C:\\g\\a|1;";
// The same, with the folder flushed after the move.
const char kDraftReplaceFolderFlushed[] = "image|C:\\g\\a|file|32|1|1|old;create|C:\\g\\d|32|2|2;open|C:\\g\\d|1:4;"
                                          "write|1:4|0|new|3|3;flush|1:4;move|C:\\g\\d|C:\\g\\a|1;"
                                          "image|C:\\g|dir|16|1|1|-;open|C:\\g|1:8;flush|1:8;";

struct Case {
    const char* what;
    const char* record;
    Media media;
    unsigned seed;
    const char* expected;
};

const Case kCases[] = {
    {"ordered, least kept: the flush commits the draft's making, not the move after it", kDraftReplace,
     Media::Ordered, 0, "a=old d=new"},
    {"ordered, most kept", kDraftReplace, Media::Ordered, 1, "a=new d=-"},
    {"unordered, least kept: a flushed file keeps its name", kDraftReplace, Media::Unordered, 0, "a=old d=new"},
    {"unordered, most kept", kDraftReplace, Media::Unordered, 1, "a=new d=-"},
    {"ordered: a folder's flush commits the move", kDraftReplaceFolderFlushed, Media::Ordered, 0, "a=new d=-"},
    {"unordered: a folder's flush makes the move durable", kDraftReplaceFolderFlushed, Media::Unordered, 0,
     "a=new d=-"},
    {"an unflushed write is lost at the least", "image|C:\\g\\a|file|32|1|1|old;open|C:\\g\\a|1:4;write|1:4|3|er|2|2;",
     Media::Ordered, 0, "a=old"},
    {"a flushed write stays", "image|C:\\g\\a|file|32|1|1|old;open|C:\\g\\a|1:4;write|1:4|3|er|2|2;flush|1:4;",
     Media::Unordered, 0, "a=older"},
    {"an unflushed new file is lost at the least", "image|C:\\g\\n|absent;create|C:\\g\\n|32|2|2;", Media::Unordered,
     0, "n=-"},
    {"a delete whose folder was never flushed is lost on unordered media",
     "image|C:\\g\\a|file|32|1|1|old;image|C:\\g\\b|file|32|1|1|x;open|C:\\g\\b|1:4;delete|C:\\g\\a;flush|1:4;",
     Media::Unordered, 0, "a=old b=x"},
    {"on ordered media any later flush commits it",
     "image|C:\\g\\a|file|32|1|1|old;image|C:\\g\\b|file|32|1|1|x;open|C:\\g\\b|1:4;delete|C:\\g\\a;flush|1:4;",
     Media::Ordered, 0, "a=- b=x"},
    {"a settings file rewritten is lost at the least", "image|C:\\g\\s|file|32|1|1|k=1;profile|C:\\g\\s|k=2|2|2;",
     Media::Ordered, 0, "s=k=1"},
    {"a copy's bytes are data: its name may stay empty", "image|C:\\g\\m|file|32|1|1|mod;image|C:\\g\\c|absent;"
                                                         "copy|C:\\g\\m|C:\\g\\c|32|1|1|mod;image|C:\\g\\x|file|32|1|1|x;"
                                                         "open|C:\\g\\x|1:4;flush|1:4;",
     Media::Ordered, 0, "c= m=mod x=x"},
};

class PowerCutStates : public testing::TestWithParam<Case> {};

TEST_P(PowerCutStates, AreWhatTheMediaKeep)
{
    const Case& c = GetParam();
    EXPECT_EQ(Shown(c.record, c.media, c.seed), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Records, PowerCutStates, testing::ValuesIn(kCases));

// Names changed since the last flush: a move, then a delete.
const char kMoveThenDelete[] = "image|C:\\g\\a|file|32|1|1|x;image|C:\\g\\b|absent;image|C:\\g\\c|file|32|1|1|y;"
                               "open|C:\\g\\c|1:4;flush|1:4;move|C:\\g\\a|C:\\g\\b|0;delete|C:\\g\\c;";

TEST(PowerCutNames, SurviveAsAPrefixOnOrderedMedia)
{
    EXPECT_EQ(RandomStates(kMoveThenDelete, Media::Ordered),
              (std::set<std::string>{"a=x b=- c=y", "a=- b=x c=y", "a=- b=x c=-"}));
}

TEST(PowerCutNames, SurviveAsAnySubsetOnUnorderedMedia)
{
    EXPECT_EQ(RandomStates(kMoveThenDelete, Media::Unordered),
              (std::set<std::string>{"a=x b=- c=y", "a=- b=x c=y", "a=- b=x c=-", "a=x b=- c=-"}));
}

TEST(PowerCutNames, AMoveIntoAFolderWhoseMakingWasLostIsLost)
{
    const char record[] = "image|C:\\g\\a|file|32|1|1|x;image|C:\\g\\p|absent;mkdir|C:\\g\\p;"
                          "image|C:\\g\\p\\a|absent;move|C:\\g\\a|C:\\g\\p\\a|0;";
    EXPECT_EQ(RandomStates(record, Media::Unordered),
              (std::set<std::string>{"a=x p=- p\\a=-", "a=x p=<dir> p\\a=-", "a=- p=<dir> p\\a=x"}));
}

TEST(PowerCutNames, ANewFileInPlaceOfOneMovedAwayNeedsThatMove)
{
    // The base set aside and the mod's copy in its place: the base is never
    // lost, whatever survives.
    const char record[] = "image|C:\\g\\base|file|32|1|1|orig;image|C:\\g\\tmp|absent;image|C:\\g\\mod|file|32|1|1|m;"
                          "move|C:\\g\\base|C:\\g\\tmp|0;copy|C:\\g\\mod|C:\\g\\base|32|1|1|m;";
    for (const std::string& state : RandomStates(record, Media::Unordered))
        EXPECT_NE(state.find("=orig"), std::string::npos) << state;
}

// A journal that says the base is being moved; the move, the journal's
// next state (flushed, moved over it) and the mod's copy in the base's place.
const char kLostJournalMove[] =
    "image|C:\\g\\j|file|32|1|1|moving;image|C:\\g\\base|file|32|1|1|orig;image|C:\\g\\tmp|absent;"
    "image|C:\\g\\mod|file|32|1|1|m;image|C:\\g\\jn|absent;move|C:\\g\\base|C:\\g\\tmp|0;"
    "create|C:\\g\\jn|32|2|2;open|C:\\g\\jn|1:4;write|1:4|0|moved|2|2;flush|1:4;move|C:\\g\\jn|C:\\g\\j|1;"
    "copy|C:\\g\\mod|C:\\g\\base|32|1|1|m;";

TEST(PowerCutNames, UnorderedMediaMayKeepTheCopyAndLoseTheJournalsMove)
{
    const char lost[] = "base=m j=moving jn=moved mod=m tmp=orig";
    EXPECT_EQ(RandomStates(kLostJournalMove, Media::Unordered).count(lost), 1u);
    EXPECT_EQ(RandomStates(kLostJournalMove, Media::Ordered).count(lost), 0u);
}

TEST(PowerCutData, AnUnflushedWriteIsTornSectorBySector)
{
    const std::string before(1024, 'a');
    const std::string after(1024, 'b');
    const std::string record = "image|C:\\g\\f|file|32|1|1|" + before + ";open|C:\\g\\f|1:4;write|1:4|0|" + after +
                               "|2|2;";
    const std::set<std::string> sectors = {std::string(512, 'a'), std::string(512, 'b'), std::string(512, '\0')};
    std::set<std::string> seen;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const std::string state = Shown(record, Media::Ordered, seed, seed);
        const std::string content = state.substr(2);
        ASSERT_EQ(content.size(), 1024u) << "seed " << seed;
        for (std::size_t at = 0; at < content.size(); at += 512) {
            EXPECT_EQ(sectors.count(content.substr(at, 512)), 1u) << "seed " << seed << ", sector " << at / 512;
            seen.insert(content.substr(at, 512));
        }
    }
    EXPECT_EQ(seen, sectors);
    EXPECT_EQ(Shown(record + "flush|1:4;", Media::Unordered, 1), "f=" + after);
}

TEST(PowerCutRecord, AnUnknownLineIsAnError)
{
    EXPECT_EQ(Shown("image|C:\\g\\a|file|32|1|1|x;rename|C:\\g\\a;", Media::Ordered, 0),
              "unreadable: an unknown line \"rename\"");
}

} // namespace
