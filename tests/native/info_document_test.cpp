/*
 * Checks the two texts ComposeInfoTexts makes from a descriptor: the description on its own and an
 * RTF document with title, version, authors and web page. A map stands in for the descriptor and
 * is read through a callback, so each case supplies just the keys it needs. The documents are
 * compared character by character, including line breaks. Two further tests cover the largest
 * values and targets that are too small.
 */
#include "player/info_document.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The header leaves out the opening "{\\rtf1", which the composer puts in front of it, as the
// expected documents show.
constexpr char kEnglishHeader[] =
    "\\ansi\\ansicpg1252\\deflang1033\\deff0{\\fonttbl{\\f0\\fcharset0 MS Shell Dlg;}}\\fs16\\pard\\qc";
constexpr char kRussianHeader[] =
    "\\ansi\\ansicpg1251\\deflang1049\\deff0{\\fonttbl{\\f0\\fcharset204 MS Shell Dlg;}}\\fs16\\pard\\qc";
constexpr char kRussianLabel[] = "\xC2\xE5\xF0\xF1\xE8\xFF: ";  // "Версия: " in code page 1251

// What a descriptor without [INFO] values shows.
constexpr char kNoInfoText[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deflang1033\\deff0{\\fonttbl{\\f0\\fcharset0 MS Shell Dlg;}}"
    "\\fs16\\pard\\qc\\par\n\\par\n"
    "\\b MyMod.ini\\par\\b0\n"
    "Version: <none>\\par\n\\par\n"
    "\\par\n}\n";

using InfoValues = std::map<std::string, std::string>;

// Stands in for the descriptor: the value of a key, empty when missing.
const char* ReadFromMap(const void* context, const char* key)
{
    // Static, so that the returned pointer stays valid after the return. The next call overwrites
    // the string, so a caller has to use or copy one value before it reads another.
    static std::string value;
    const auto& values = *static_cast<const InfoValues*>(context);
    auto found = values.find(key);
    // A missing key and an empty value both come back as "", so the composer cannot tell them
    // apart.
    value = found == values.end() ? "" : found->second;
    return value.c_str();
}

struct InfoCase {
    const char* name;
    InfoValues values;
    const char* header;
    const char* label;
    const char* description;
    const char* infoText;
};

void PrintTo(const InfoCase& c, std::ostream* os)
{
    *os << c.name;
}

class InfoTextTest : public testing::TestWithParam<InfoCase> {};

TEST_P(InfoTextTest, ComposesTheExactDocument)
{
    const InfoCase& c = GetParam();
    char description[4100];
    char infoText[20500];
    // Each target carries its size next to its pointer, and the composer must keep within it.
    InfoTextTargets targets = {description, sizeof description, infoText, sizeof infoText};
    // True means that both texts went in whole; the small-room test below gets false for cut ones.
    EXPECT_TRUE(ComposeInfoTexts(targets, c.header, c.label, "MyMod.ini", ReadFromMap, &c.values));
    EXPECT_STREQ(description, c.description);
    EXPECT_STREQ(infoText, c.infoText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoTextTest,
    testing::Values(
        InfoCase{"Full",
                 {{"Title", "Iron Coast"},
                  {"Version", "1.4b"},
                  {"Authors", "Mira Tellen, Odo"},
                  {"Webpage", "http://ironcoast.example/"},
                  {"Description", "{\\rtf1 A {\\b bold} campaign.}"}},
                 kEnglishHeader,
                 "Version: ",
                 "{\\rtf1 A {\\b bold} campaign.}",
                 "{\\rtf1\\ansi\\ansicpg1252\\deflang1033\\deff0{\\fonttbl{\\f0\\fcharset0 MS Shell Dlg;}}"
                 "\\fs16\\pard\\qc\\par\n\\par\n"
                 "\\b Iron Coast\\par\\b0\n"
                 "Version: 1.4b\\par\n\\par\n"
                 "\\b Mira Tellen, Odo\\par\\b0\n"
                 "http://ironcoast.example/\\par\n"
                 "\\par\n}\n"},
        InfoCase{"Empty",
                 {},
                 kEnglishHeader,
                 "Version: ",
                 "<none>",
                 kNoInfoText},
        InfoCase{"EmptyValuesCountAsMissing",
                 {{"Title", ""}, {"Version", ""}, {"Authors", ""}, {"Webpage", ""}, {"Description", ""}},
                 kEnglishHeader,
                 "Version: ",
                 "<none>",
                 kNoInfoText},
        InfoCase{"WebpageWithoutAuthorsInRussian",
                 {{"Title", "\\'c6\\'e5\\'eb\\'e5\\'e7\\'ee"}, {"Webpage", "www.zhelezo.example"}},
                 kRussianHeader,
                 kRussianLabel,
                 "<none>",
                 "{\\rtf1\\ansi\\ansicpg1251\\deflang1049\\deff0{\\fonttbl{\\f0\\fcharset204 MS Shell Dlg;}}"
                 "\\fs16\\pard\\qc\\par\n\\par\n"
                 "\\b \\'c6\\'e5\\'eb\\'e5\\'e7\\'ee\\par\\b0\n"
                 "\xC2\xE5\xF0\xF1\xE8\xFF: <none>\\par\n\\par\n"
                 "www.zhelezo.example\\par\n"
                 "\\par\n}\n"},
        InfoCase{"AuthorsWithoutWebpage",
                 {{"Title", "T"}, {"Version", "2"}, {"Authors", "\\b0 plain"}, {"Description", "!<symlink>about.rtf"}},
                 kEnglishHeader,
                 "Version: ",
                 "!<symlink>about.rtf",
                 "{\\rtf1\\ansi\\ansicpg1252\\deflang1033\\deff0{\\fonttbl{\\f0\\fcharset0 MS Shell Dlg;}}"
                 "\\fs16\\pard\\qc\\par\n\\par\n"
                 "\\b T\\par\\b0\n"
                 "Version: 2\\par\n\\par\n"
                 "\\b \\b0 plain\\par\\b0\n"
                 "\\par\n}\n"}));

// The longest values of a descriptor (4095 characters each) and the longest
// string-table texts still fit the record's fields whole.
TEST(InfoTextLimits, LongestValuesFitTheRecordFields)
{
    // With the terminating null this needs 4096 bytes, which the 4100 of the description field can
    // hold.
    std::string longest(4095, 'x');
    InfoValues values = {{"Title", longest}, {"Version", longest}, {"Authors", longest},
                         {"Webpage", longest}, {"Description", longest}};
    std::string header(255, 'h');
    std::string label(255, 'v');
    char description[4100];
    char infoText[20500];
    InfoTextTargets targets = {description, sizeof description, infoText, sizeof infoText};
    EXPECT_TRUE(ComposeInfoTexts(targets, header.c_str(), label.c_str(), "MyMod.ini", ReadFromMap, &values));
    EXPECT_EQ(std::string(description), longest);
    // Four values give 16380 characters, header and label 510, the fixed RTF parts 60 and the null
    // 1: together 16951. The description is not among them because it has its own field. A change
    // to the fixed RTF text changes this number.
    EXPECT_EQ(std::string(infoText).size() + 1, 16951u);
}

TEST(InfoTextLimits, TooSmallRoomCutsWithoutOverrun)
{
    InfoValues values = {{"Title", "A long enough title"}, {"Description", "A long enough description"}};
    // Room for 7 characters and the null, so the text ends after "A long ".
    char description[8];
    char infoText[40];
    InfoTextTargets targets = {description, sizeof description, infoText, sizeof infoText};
    EXPECT_FALSE(ComposeInfoTexts(targets, kEnglishHeader, "Version: ", "MyMod.ini", ReadFromMap, &values));
    EXPECT_STREQ(description, "A long ");
    // The header alone is longer than 39 characters, so the cut falls inside it. The text must
    // fill the room up to the last byte, which holds the null.
    EXPECT_EQ(std::string(infoText).size(), sizeof infoText - 1);
}

} // namespace
