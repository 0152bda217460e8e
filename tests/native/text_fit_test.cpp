/*
 * Checks how a box widens for a longer text: to the right as far as the room goes, then to the
 * left, and no further than the room.
 */
#include "core/text_fit.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest looks for PrintTo in the type's own namespace, so this one stands outside the unnamed
// one.
void PrintTo(const HorizontalSpan& span, std::ostream* os)
{
    *os << "[" << span.left << ", " << span.right << ")";
}

namespace {

TEST(TextFit, BoxesFollowTheTextOnlyAsFarAsNeededAndAllowed)
{
    // A box of 100 pixels at 350 in a column from 340 to 480.
    const HorizontalSpan box = {350, 450};
    // Leaves 30 pixels free on the right and 10 on the left. A need of 136 is 36 more: 30 go right
    // and 6 left, so the box starts at 344.
    const HorizontalSpan room = {340, 480};
    struct Case {
        const char* name;
        int needed;
        HorizontalSpan fitted;
    };
    const Case cases[] = {
        {"fits: as designed", 90, {350, 450}},
        {"fits exactly", 100, {350, 450}},
        {"a little longer: wider to the right", 112, {350, 462}},
        {"up to the right margin", 130, {350, 480}},
        {"beyond it: on to the left", 136, {344, 480}},
        {"longer than the room: all of it", 200, {340, 480}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitBoxToText(box, c.needed, room), c.fitted) << c.name;
}

TEST(TextFit, BoxAlreadyBeyondTheRoomIsNeverNarrowed)
{
    // The box passes the room by 10 on both sides. It keeps its 100 pixels instead of shrinking to
    // the room's 80, though the text needs 120.
    EXPECT_EQ(FitBoxToText({350, 450}, 120, {360, 440}), (HorizontalSpan{350, 450}));
}

} // namespace
