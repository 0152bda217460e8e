// The flattened copy of any text nests no deeper than the limit and keeps
// every byte but braces, in order.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "player/rtf_nesting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    const std::string flat = FlattenDeepRtf(text, size);
    if (RtfNestingDepth(flat.data(), flat.size()) > kDeepestRtfNesting)
        __builtin_trap();
    if (RtfNestingDepth(text, size) <= kDeepestRtfNesting && flat != std::string(text, strnlen(text, size)))
        __builtin_trap();
    // What was dropped were braces only.
    std::size_t at = 0;
    for (std::size_t i = 0; i < size && text[i] != '\0'; ++i) {
        if (at < flat.size() && flat[at] == text[i])
            ++at;
        else if (text[i] != '{' && text[i] != '}')
            __builtin_trap();
    }
    if (at != flat.size())
        __builtin_trap();
    return 0;
}
