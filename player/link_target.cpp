/*
 * Decides whether a link may go to the shell and, for a bare web address, inserts the scheme
 * within the caller's own buffer.
 */
#include "player/link_target.h"

#include <cstring>
#include <initializer_list>

namespace {

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is folded, so prefix must be lower case; a shorter text fails at its terminating zero.
bool StartsWithIgnoringCase(const char* text, const char* prefix)
{
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (AsciiLower(*text) != *prefix)
            return false;
    }
    return true;
}

} // namespace

bool PrepareLinkToOpen(char* link, std::size_t room)
{
    if (link == nullptr)
        return false;
    for (const char* scheme : {"http:", "https:", "ftp:", "mailto:"}) {
        if (StartsWithIgnoringCase(link, scheme))
            return link[std::strlen(scheme)] != '\0';
    }
    if (!StartsWithIgnoringCase(link, "www.") || link[4] == '\0')
        return false;
    static constexpr char kWebScheme[] = "http://";
    constexpr std::size_t schemeLength = sizeof kWebScheme - 1;
    std::size_t length = std::strlen(link);
    if (length + schemeLength >= room)
        return false;
    // The ranges overlap, hence memmove; the extra byte is the terminating zero.
    std::memmove(link + schemeLength, link, length + 1);
    std::memcpy(link, kWebScheme, schemeLength);
    return true;
}
