// The command-line split, the option search and the guard name on any input.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/platform/path_room.h"
#include "core/startup/command_line.h"
#include "core/startup/guard_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The copy supplies the terminator that raw input lacks; a zero byte inside the input ends the
    // line early for the functions that take c_str().
    std::string line(reinterpret_cast<const char*>(data), size);
    const char* rest = SkipProgramName(line.c_str());
    StartOptions options = ReadStartOptions(rest);
    if (std::strlen(options.preselectedDescriptor) >= kPathRoom)
        __builtin_trap();

    char path[kPathRoom];
    BuildDescriptorPath(path, "C:\\Games\\Valdun\\System\\", options.preselectedDescriptor);

    // At most kPathRoom - 1 characters, so the text and its terminator fit name below.
    std::string guard = line.substr(0, kPathRoom - 1);
    CutGuardNameFromPath(guard.data());
    char name[kPathRoom] = {};
    std::strncpy(name, guard.c_str(), kPathRoom - 1);
    // Each pass must bring the name closer to a false return; otherwise this input hangs.
    while (ExtendGuardName(name, kPathRoom)) {
    }
    return 0;
}
