/*
 * Checks a reader that hands out a text in chunks as large as the caller's buffer, with the
 * closing zero byte as part of the data. StreamSource keeps the position, so each call goes on
 * where the last one stopped. After the zero, calls return an error code instead of an empty
 * chunk.
 */
#include "player/pane_stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StreamChunks, DeliverTheTextAndItsZeroInChunksThen122)
{
    const char text[] = "Twelve bytes";
    StreamSource source = {text, 12, 0};
    unsigned char buffer[5];
    std::string delivered;
    std::int32_t count = -1;
    // Twelve characters and the zero make 13 bytes, which a buffer of 5 splits into 5, 5 and 3.
    for (int expected : {5, 5, 3}) {
        ASSERT_EQ(TakeStreamChunk(&source, buffer, sizeof buffer, &count), 0u);
        ASSERT_EQ(count, expected);
        delivered.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(count));
    }
    EXPECT_EQ(delivered, std::string(text, 13));  // the zero byte is the last one
    EXPECT_EQ(source.position, 13);
    // Set to a value no chunk can have, to show that the call at the end leaves the count alone.
    count = -1;
    EXPECT_EQ(TakeStreamChunk(&source, buffer, sizeof buffer, &count), kErrorInsufficientBuffer);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(TakeStreamChunk(&source, buffer, sizeof buffer, &count), kErrorInsufficientBuffer);
}

TEST(StreamChunks, EmptyTextDeliversOnlyItsZero)
{
    StreamSource source = {"", 0, 0};
    // The first byte starts nonzero, so the zero found later must come from the call.
    unsigned char buffer[4096] = {0xAA};
    std::int32_t count = 0;
    ASSERT_EQ(TakeStreamChunk(&source, buffer, sizeof buffer, &count), 0u);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(TakeStreamChunk(&source, buffer, sizeof buffer, &count), kErrorInsufficientBuffer);
}

TEST(StreamChunks, MissingSourceOrDataAreErrors)
{
    unsigned char buffer[8];
    std::int32_t count = 0;
    EXPECT_EQ(TakeStreamChunk(nullptr, buffer, sizeof buffer, &count), kErrorInvalidParameter);
    StreamSource noData = {nullptr, 5, 0};
    EXPECT_EQ(TakeStreamChunk(&noData, buffer, sizeof buffer, &count), kErrorNoData);
}

} // namespace
