#include "core/dialog/access_key.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKey, IsTheCharacterAfterTheSingleAmpersand)
{
    struct Case {
        const char* text;
        char key;
    };
    const Case cases[] = {
        {"Play the &Game", 'G'},
        {"&ARKOS physical first", 'A'},
        {"Sou&nd deaktivieren", 'n'},
        {"Disable Sound", 0},
        {"", 0},
        {"Rock && Roll", 0},           // a shown ampersand
        {"Rock && &Roll", 'R'},        // a shown ampersand, then the key
        {"&&&Both", 'B'},
        {"Trailing &", 0},
        {"\xc2\xe0\xed\xf7\xe0\xeb\xe5 &\xf4", '\xf4'},  // a letter of code page 1251
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessKeyOf(c.text), c.key) << c.text;
}

TEST(AccessKey, SharedKeyMovesToTheNextHolderAndWrapsAround)
{
    EXPECT_EQ(NextKeyHolder(2, -1), 0);  // focus elsewhere: the first
    EXPECT_EQ(NextKeyHolder(2, 0), 1);
    EXPECT_EQ(NextKeyHolder(2, 1), 0);
    EXPECT_EQ(NextKeyHolder(3, 1), 2);
    EXPECT_EQ(NextKeyHolder(0, -1), -1);
}

} // namespace
