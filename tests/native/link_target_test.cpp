/*
 * Checks which links PrepareLinkToOpen lets through and what they look like afterwards. The
 * function works in the caller's buffer, so each case copies its link into a writable array first.
 * Accepted links are compared with the expected text; for refused ones only the result counts.
 */
#include "player/link_target.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct LinkCase {
    const char* link;
    const char* opened;  // null when the link is refused
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << '"' << c.link << '"';
}

class LinkTargetTest : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkTargetTest, OpensOnlyWebAndMailLinks)
{
    const LinkCase& c = GetParam();
    // Links in the cases must stay below 64 characters, since strcpy does not check the room.
    char link[64];
    std::strcpy(link, c.link);
    bool open = PrepareLinkToOpen(link, sizeof link);
    if (c.opened == nullptr) {
        EXPECT_FALSE(open);
    } else {
        EXPECT_TRUE(open);
        EXPECT_STREQ(link, c.opened);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkTargetTest,
    testing::Values(LinkCase{"http://mods.example/iron", "http://mods.example/iron"},
                    LinkCase{"HTTPS://mods.example/", "HTTPS://mods.example/"},
                    LinkCase{"Ftp://files.example/a.mod", "Ftp://files.example/a.mod"},
                    LinkCase{"mailto:mira@mods.example", "mailto:mira@mods.example"},
                    LinkCase{"www.mods.example", "http://www.mods.example"},
                    LinkCase{"WWW.mods.example/x", "http://WWW.mods.example/x"},
                    LinkCase{"file:///C:/windows/system32/calc.exe", nullptr},
                    LinkCase{"FILE://server/share/run.bat", nullptr},
                    LinkCase{"telnet://host", nullptr},
                    LinkCase{"news:alt.games", nullptr},
                    LinkCase{"httpx://host", nullptr},
                    LinkCase{"calc.exe", nullptr},
                    LinkCase{"www.", nullptr},
                    LinkCase{"http:", nullptr},
                    LinkCase{"", nullptr}));

TEST(LinkTarget, WebLinkThatWouldNotFitIsRefused)
{
    // The link itself fits into the 12 bytes; the added prefix is what exceeds them.
    char link[12] = "www.ab.cd";  // "http://www.ab.cd" needs 17 bytes
    EXPECT_FALSE(PrepareLinkToOpen(link, sizeof link));
    EXPECT_FALSE(PrepareLinkToOpen(nullptr, 10));
}

} // namespace
