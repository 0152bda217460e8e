#include "player/dialog_layout.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const ControlBox& box, std::ostream* os)
{
    *os << "{" << box.x << ", " << box.y << ", " << box.width << " x " << box.height << "}";
}

namespace {

// Metrics as a 96-dpi screen gives them for the English template.
constexpr LayoutMetrics kMetrics = {11, 11, 207, 37, 6, 5};
constexpr int kReferenceWidth = 514;  // W0: outer width at creation
constexpr int kColumnChrome = 21;

struct LayoutCase {
    const char* name;
    int width;
    int height;
    ControlBox list;
    int column;
    ControlBox button;
    ControlBox info;
    ControlBox description;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class DialogLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(DialogLayoutTest, PlacesTheFiveMoves)
{
    const LayoutCase& c = GetParam();
    DialogLayout layout = ComputeDialogLayout(kMetrics, kReferenceWidth, c.width, c.height, kColumnChrome);
    EXPECT_EQ(layout.list, c.list);
    EXPECT_EQ(layout.listColumnWidth, c.column);
    EXPECT_EQ(layout.playButton, c.button);
    EXPECT_EQ(layout.infoPane, c.info);
    EXPECT_EQ(layout.descriptionPane, c.description);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogLayoutTest,
    testing::Values(
        // Right after creation the client is narrower than the outer width W0.
        LayoutCase{"BelowReference", 500, 400, {11, 11, 267, 225}, 246, {283, 11, 207, 37}, {283, 53, 207, 183},
                   {11, 241, 479, 148}},
        LayoutCase{"AtReference", 514, 400, {11, 11, 281, 225}, 260, {297, 11, 207, 37}, {297, 53, 207, 183},
                   {11, 241, 493, 148}},
        // Three pixels beyond W0 are less than a quarter step: the list takes them.
        LayoutCase{"ThreeBeyond", 517, 400, {11, 11, 284, 225}, 263, {300, 11, 207, 37}, {300, 53, 207, 183},
                   {11, 241, 496, 148}},
        LayoutCase{"HundredBeyond", 614, 460, {11, 11, 356, 264}, 335, {372, 11, 232, 37}, {372, 53, 232, 222},
                   {11, 280, 593, 169}}));

TEST(DialogLayoutRule, FourKPixelsBeyondReferenceWidenTheColumnByKAndTheListBy3K)
{
    DialogLayout at = ComputeDialogLayout(kMetrics, kReferenceWidth, kReferenceWidth, 400, kColumnChrome);
    for (int k = 1; k <= 200; ++k) {
        DialogLayout grown = ComputeDialogLayout(kMetrics, kReferenceWidth, kReferenceWidth + 4 * k, 400, kColumnChrome);
        EXPECT_EQ(grown.playButton.width - at.playButton.width, k) << k;
        EXPECT_EQ(grown.infoPane.width - at.infoPane.width, k) << k;
        EXPECT_EQ(grown.list.width - at.list.width, 3 * k) << k;
        EXPECT_EQ(grown.descriptionPane.width - at.descriptionPane.width, 4 * k) << k;
    }
}

TEST(DialogLayoutRule, DescriptionHeightFollowsTheClientHeight)
{
    for (int height = 300; height <= 1200; height += 7) {
        DialogLayout layout = ComputeDialogLayout(kMetrics, kReferenceWidth, 800, height, kColumnChrome);
        const ControlBox& description = layout.descriptionPane;
        EXPECT_EQ(description.height, (16 * height) / 46 + kMetrics.listTop - 2) << height;
        // It ends T above the client's bottom edge and starts GY below the
        // line where the list and the info pane both end.
        EXPECT_EQ(description.y + description.height, height - kMetrics.listTop) << height;
        EXPECT_EQ(layout.list.y + layout.list.height, layout.infoPane.y + layout.infoPane.height) << height;
        EXPECT_EQ(description.y - (layout.list.y + layout.list.height), kMetrics.gapY) << height;
    }
}

} // namespace

namespace {

TEST(DialogLayoutScale, MetricsStayAsMeasuredAtTheSameResolution)
{
    LayoutMetrics same = ScaleLayoutMetrics(kMetrics, 96, 96);
    EXPECT_EQ(same.listLeft, kMetrics.listLeft);
    EXPECT_EQ(same.buttonWidth, kMetrics.buttonWidth);
    EXPECT_EQ(same.buttonHeight, kMetrics.buttonHeight);
    EXPECT_EQ(same.gapY, kMetrics.gapY);
}

TEST(DialogLayoutScale, TwiceTheResolutionDoublesSizesNotTheirExtraPixel)
{
    LayoutMetrics twice = ScaleLayoutMetrics(kMetrics, 96, 192);
    EXPECT_EQ(twice.listLeft, 22);
    EXPECT_EQ(twice.listTop, 22);
    EXPECT_EQ(twice.buttonWidth, 2 * 206 + 1);  // BW is the width plus one
    EXPECT_EQ(twice.buttonHeight, 2 * 36 + 1);
    EXPECT_EQ(twice.gapX, 12);
    EXPECT_EQ(twice.gapY, 10);

    // And back again: the layout of a window that returns to its first screen.
    LayoutMetrics back = ScaleLayoutMetrics(twice, 192, 96);
    EXPECT_EQ(back.buttonWidth, kMetrics.buttonWidth);
    EXPECT_EQ(back.gapY, kMetrics.gapY);
}

TEST(DialogLayoutScale, HalfSizesRoundToTheNearestPixel)
{
    // 150 %: 11 gives 16.5, which rounds up; 5 gives 7.5, likewise.
    LayoutMetrics larger = ScaleLayoutMetrics(kMetrics, 96, 144);
    EXPECT_EQ(larger.listLeft, 17);
    EXPECT_EQ(larger.gapY, 8);
    EXPECT_EQ(larger.buttonWidth, 309 + 1);
}

} // namespace
