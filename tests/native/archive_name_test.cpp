#include "core/game_run/archives.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    bool archive;
};

TEST(ArchiveName, OnlyNamesEndingInModAreArchives)
{
    const NameCase cases[] = {
        {"a.mod", true},
        {"Treasure.MOD", true},
        {"mixed.MoD", true},
        {"two.dots.mod", true},
        {"x.mod.mod", true},
        // What a short-alias match brings in: the alias ends in .MOD, the name does not.
        {"x.model", false},
        {"x.mod_old", false},
        {"x.modx", false},
        {"x.mo", false},
        {"amod", false},
        {".mod", false},  // nothing before the extension
        {"mod", false},
        {"", false},
        {nullptr, false},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(IsModArchiveName(c.name), c.archive) << (c.name ? c.name : "(null)");
}

} // namespace
