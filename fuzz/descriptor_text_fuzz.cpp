// The descriptor texts on any value: archive list, override line, icon value,
// title escapes and both row labels.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/platform/text_routines.h"

#include "core/mod_list/descriptor_text.h"

namespace {

constexpr std::size_t kValueRoom = 4100;

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Values come through the profile reads: at most 4095 characters, no zero.
    std::string value(reinterpret_cast<const char*>(data), size < 4095 ? size : 4095);
    value = value.c_str();

    char list[kValueRoom];
    SplitArchiveList(value.c_str(), list, sizeof list);
    Check(list[kValueRoom - 1] == '\0' && list[kValueRoom - 2] == '\0');

    char line[kValueRoom];
    const char* key = nullptr;
    const char* overrideValue = nullptr;
    if (CutOverrideLine(value.c_str(), line, sizeof line, &key, &overrideValue))
        Check(line[0] != '\0' && key[0] != '\0' && key > line && overrideValue >= key);

    IconChoice choice = ParseIconValue(value.c_str());
    if (choice.source == IconSource::Strip)
        Check(choice.stripPicture >= 1 && choice.stripPicture < kStripPictureCount);
    if (choice.source == IconSource::File)
        Check(choice.pathLength >= 1 && choice.pathLength <= value.size());

    // Decoding only ever shortens the text; the file name part lies inside it.
    std::string title = value;
    DecodeTitleEscapes(title.data());
    Check(std::strlen(title.c_str()) <= value.size());
    const char* name = FileNamePart(value.c_str());
    Check(name >= value.c_str() && name <= value.c_str() + value.size());

    char label[kValueRoom] = " ";
    std::memcpy(label + 1, value.c_str(), value.size() + 1);
    FinishPlayerLabel(label, sizeof label, "MyMod.ini");
    Check(std::strlen(label) <= (value.empty() ? std::strlen(" MyMod.ini") : value.size() + 1));

    std::string fileName = value.substr(0, 255);
    BuildDeveloperLabel(label, sizeof label, fileName.c_str(), "a", value.c_str());
    Check(std::strlen(label) < kValueRoom);
    return 0;
}
