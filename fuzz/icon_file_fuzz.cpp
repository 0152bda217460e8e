// Any bytes as an icon file: the check never reads outside them.
#include <cstddef>
#include <cstdint>

#include "core/mod_list/icon_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IconFileIsWhole(data, size);
    return 0;
}
