// The information texts of the player build, for any [INFO] values and any
// room: always terminated inside their fields.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "player/info_document.h"

namespace {

struct Values {
    std::string byKey[6];
};

const char* const kKeys[6] = {"Description", "Title", "Version", "Authors", "Webpage", "Icon"};

const char* ReadValue(const void* context, const char* key)
{
    const Values* values = static_cast<const Values*>(context);
    for (int i = 0; i < 6; ++i) {
        if (std::strcmp(key, kKeys[i]) == 0)
            return values->byKey[i].c_str();
    }
    return "";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // Values separated by bytes of 0xFF, each cut to what the reader can hold.
    Values values;
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    std::size_t start = 0;
    for (int i = 0; i < 6 && start <= text.size(); ++i) {
        std::size_t end = text.find('\xff', start);
        if (end == std::string::npos)
            end = text.size();
        values.byKey[i] = text.substr(start, end - start).c_str();
        values.byKey[i].resize(std::min(values.byKey[i].size(), kInfoValueRoom - 1));
        start = end + 1;
    }
    // Small rooms from the first bytes, so that cutting is exercised too.
    std::vector<char> description(1 + data[0] % 64 * 64);
    std::vector<char> info(1 + data[1] * 80);
    InfoTextTargets targets{description.data(), description.size(), info.data(), info.size()};
    ComposeInfoTexts(targets, "\\ansi\\ansicpg1252\\deff0\\qc", "Version: ", "MyMod.ini", ReadValue, &values);
    if (strnlen(description.data(), description.size()) >= description.size() ||
        strnlen(info.data(), info.size()) >= info.size())
        __builtin_trap();
    return 0;
}
