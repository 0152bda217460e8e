/*
 * Judges an archive by the last four characters of its name, ignoring the case of ASCII letters
 * whatever the locale.
 */
#include "core/game_run/archives.h"

#include <cstring>

bool IsModArchiveName(const char* name)
{
    if (name == nullptr)
        return false;
    static constexpr char kExtension[] = ".mod";
    constexpr std::size_t kLength = sizeof kExtension - 1;
    const std::size_t length = std::strlen(name);
    // ".mod" alone is refused: its length 4 is not above 4.
    if (length <= kLength)
        return false;
    const char* tail = name + length - kLength;
    for (std::size_t i = 0; i < kLength; ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != kExtension[i])
            return false;
    }
    return true;
}
