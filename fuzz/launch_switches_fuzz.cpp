// The developer build's additions to the game's command line, for any state of
// the option controls, any parameters text and any room left.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "developer/launch_switches.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    LaunchOptionStates states;
    for (std::size_t i = 0; i < kSwitchCount; ++i)
        states.checked[i] = (data[0] >> i) & 1;
    states.levelPosition = static_cast<unsigned long>(data[1]) | (static_cast<unsigned long>(data[2]) << 16);
    states.closeAfterRun = data[3] & 1;
    const std::size_t room = 1 + (static_cast<std::size_t>(data[4]) << 5 | data[5]) % 4400;
    std::string parameters(reinterpret_cast<const char*>(data + 6), size - 6);
    parameters = parameters.c_str();  // the edit's text ends at its first zero
    states.parameters = parameters.c_str();

    // The buffer is exactly room bytes, so a write past it is caught.
    std::vector<char> line(room);
    const char base[] = "\"C:\\V\\System\\Valdun2.exe\" -game:base.ini";
    std::strncpy(line.data(), base, room - 1);
    line[room - 1] = '\0';
    const std::size_t before = std::strlen(line.data());
    AppendLaunchOptions(line.data(), room, states);
    const std::size_t after = strnlen(line.data(), room);
    if (after >= room || after < before || std::memcmp(line.data(), base, before) != 0)
        __builtin_trap();
    return 0;
}
