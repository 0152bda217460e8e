#include "core/startup/command_line.h"

#include "core/platform/installation_files.h"
#include "core/platform/path_room.h"
#include "core/platform/text_routines.h"

namespace {

bool IsBlankOrControl(char c)
{
    // Bytes 128 to 255 count as blanks too: the split compares signed chars.
    return static_cast<signed char>(c) <= 32;
}

} // namespace

const char* SkipProgramName(const char* commandLine)
{
    if (commandLine == nullptr)
        return "";
    const char* p = commandLine;
    if (*p == '"') {
        ++p;
        while (*p != '\0' && *p != '"')
            ++p;
        // A missing closing quote leaves p at the terminator, so the rest is empty.
        if (*p == '"')
            ++p;
    } else {
        while (*p != '\0' && !IsBlankOrControl(*p))
            ++p;
    }
    while (*p != '\0' && IsBlankOrControl(*p))
        ++p;
    return p;
}

StartOptions ReadStartOptions(const char* rest)
{
    StartOptions options{};
    CopyText(options.preselectedDescriptor, kGameDescriptor);
    if (rest == nullptr || *rest == '\0')
        return options;

    if (const char* game = FindText(rest, "-game:")) {
        const char* name = game + 6;
        std::size_t length = 0;
        while (name[length] != '\0' && name[length] != ' ' && name[length] != '"')
            ++length;
        bool hasIni = false;
        for (std::size_t i = 0; i + 4 <= length && !hasIni; ++i)
            hasIni = name[i] == '.' && name[i + 1] == 'i' && name[i + 2] == 'n' && name[i + 3] == 'i';
        std::size_t total = length + (hasIni ? 0 : 4);
        options.preselectedDescriptor[0] = '\0';
        if (total < kPathRoom) {
            for (std::size_t i = 0; i < length; ++i)
                options.preselectedDescriptor[i] = name[i];
            options.preselectedDescriptor[length] = '\0';
            if (!hasIni)
                AppendStrings(options.preselectedDescriptor, ".ini");
        }
    }
    options.startRequested = FindText(rest, "-start") != nullptr;
    options.editorRequested = FindText(rest, "-terrax") != nullptr;
    return options;
}

bool BuildDescriptorPath(char (&path)[kPathRoom], const char* systemDir, const char* fileName)
{
    if (fileName == nullptr || *fileName == '\0') {
        path[0] = '\0';
        return false;
    }
    if (JoinStrings(path, systemDir, fileName) == nullptr) {
        path[0] = '\0';
        return false;
    }
    return true;
}
