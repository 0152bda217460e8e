// Any bytes as a path or a name: the checks never read past the terminator,
// and a path that reaches a drive always has its letter.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/platform/path_class.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PathClass pathClass = ClassifyPath(text.c_str());
    const char drive = DriveLetterOf(text.c_str());
    if ((pathClass == PathClass::Drive) != (drive != '\0'))
        std::abort();
    // A plain name is never a path that leaves its folder.
    if (IsPlainName(text.c_str(), true) && ClassifyPath(text.c_str()) != PathClass::Relative)
        std::abort();
    IsReservedDeviceName(text.c_str());
    return 0;
}
