// The game's command line and the failed-start message on any input.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/game_run/game_command_line.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Takes the input up to the next zero byte (or its end) as one text.
std::string NextPart(const std::uint8_t*& data, std::size_t& size)
{
    std::size_t length = 0;
    while (length < size && data[length] != 0)
        ++length;
    std::string part(reinterpret_cast<const char*>(data), length);
    std::size_t used = length < size ? length + 1 : length;
    data += used;
    size -= used;
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool firstGeneration = (data[0] & 1) != 0;
    const bool editor = (data[0] & 2) != 0;
    const std::size_t room = data[1] | (std::size_t{data[2]} << 8);
    data += 3;
    size -= 3;
    const std::string systemDir = NextPart(data, size);
    const std::string base = NextPart(data, size);
    const std::string systemText = NextPart(data, size);

    const char* executable = GameExecutableName(firstGeneration, editor);
    const std::string expected = "\"" + systemDir + executable + "\" -game:" + base + ".ini";

    // The buffer is exactly room bytes, so the sanitizer sees any write past it.
    std::string buffer(room, '\x7f');
    char* line = room > 0 ? buffer.data() : nullptr;
    if (BuildGameCommandLine(line, room, systemDir.c_str(), executable, base.c_str())) {
        Check(expected.size() < room && std::strcmp(line, expected.c_str()) == 0);
    } else {
        Check(expected.size() >= room);
        if (room > 0)
            Check(line[0] == '\0');
    }

    // The shown line is the command line cut to its room and marked, with the
    // character in front of the first "-game:" turned into a line feed.
    std::string shown = expected;
    if (shown.size() > kShownCommandLineLength)
        shown = shown.substr(0, kShownCommandLineLength) + " [...]";
    const std::size_t arguments = shown.find("-game:");
    if (arguments != std::string::npos && arguments > 0)
        shown[arguments - 1] = '\n';
    Check(LaunchFailureText(expected.c_str(), systemText.c_str()) == shown + "\n\n" + systemText);

    const std::string raw = LaunchFailureText(systemText.c_str(), nullptr);
    Check(raw.size() >= 2 && raw.compare(raw.size() - 2, 2, "\n\n") == 0);
    return 0;
}
