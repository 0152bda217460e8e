/*
 * Serves a text piecewise; position is the only state kept between calls.
 */
#include "player/pane_stream.h"

#include <cstring>

std::uint32_t TakeStreamChunk(StreamSource* source, unsigned char* buffer, std::int32_t size, std::int32_t* count)
{
    if (source == nullptr)
        return kErrorInvalidParameter;
    if (source->data == nullptr)
        return kErrorNoData;
    // The extra byte is the terminating zero: length 5 leaves 6 bytes at position 0 and none at 6.
    std::int64_t left = std::int64_t{source->length} - source->position + 1;
    if (left <= 0)
        return kErrorInsufficientBuffer;
    std::int32_t n = size < left ? size : static_cast<std::int32_t>(left);
    if (n < 0)
        n = 0;
    if (count != nullptr)
        *count = n;
    if (n > 0)
        std::memcpy(buffer, source->data + source->position, static_cast<std::size_t>(n));
    source->position += n;
    return 0;
}
