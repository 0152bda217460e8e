// What a text stream into a rich-edit pane delivers, chunk by chunk. No
// Windows header here.
#pragma once

#include <cstdint>

// The platform's error codes that the stream reports.
constexpr std::uint32_t kErrorInvalidParameter = 87;    // ERROR_INVALID_PARAMETER
constexpr std::uint32_t kErrorInsufficientBuffer = 122;  // ERROR_INSUFFICIENT_BUFFER
constexpr std::uint32_t kErrorNoData = 232;             // ERROR_NO_DATA

struct StreamSource {
    const char* data;
    std::int32_t length;    // bytes of data, not counting its terminating zero
    std::int32_t position;  // bytes delivered so far
};

// Copies the next chunk of source into buffer (at most size bytes) and stores
// its length in count. The data's terminating zero is the stream's last byte;
// asked for more after it, the result is 122. Otherwise 0, or 87 without a
// source and 232 without data.
std::uint32_t TakeStreamChunk(StreamSource* source, unsigned char* buffer, std::int32_t size, std::int32_t* count);
