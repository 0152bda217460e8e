#include "core/platform/path_class.h"

#include <cstring>

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when text begins with prefix, ignoring the letter case of ASCII.
bool StartsWithNoCase(const char* text, const char* prefix)
{
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (Upper(*text) != Upper(*prefix))
            return false;
    }
    return true;
}

// "X:" followed by a separator or the end: a drive path after a prefix.
bool IsDriveStart(const char* text)
{
    return IsAsciiLetter(text[0]) && text[1] == ':';
}

bool AnyPartIsReserved(const char* path)
{
    for (const char* part = path; *part != '\0';) {
        if (IsReservedDeviceName(part))
            return true;
        while (*part != '\0' && !IsSeparator(*part))
            ++part;
        while (IsSeparator(*part))
            ++part;
    }
    return false;
}

// The class of a path that begins with two separators.
PathClass ClassifyDoubleSeparator(const char* path)
{
    const char* rest = path + 2;
    const bool local = (rest[0] == '?' || rest[0] == '.') && IsSeparator(rest[1]);
    if (!local)
        return PathClass::Network;  // "\\server\share"
    rest += 2;
    if (StartsWithNoCase(rest, "UNC") && (IsSeparator(rest[3]) || rest[3] == '\0'))
        return PathClass::Network;
    // Only "\\?\X:\" is a plain drive path; "\\.\X:" is the volume itself.
    if (path[0] == '\\' && path[1] == '\\' && path[2] == '?' && path[3] == '\\' && IsDriveStart(rest) &&
        rest[2] == '\\')
        return PathClass::Drive;
    return PathClass::Device;
}

} // namespace

bool IsReservedDeviceName(const char* part)
{
    if (part == nullptr)
        return false;
    // The stem: up to an extension, a stream or the part's end, without the
    // blanks the platform drops.
    std::size_t length = 0;
    while (part[length] != '\0' && part[length] != '.' && part[length] != ':' && !IsSeparator(part[length]))
        ++length;
    while (length > 0 && part[length - 1] == ' ')
        --length;
    static const char* const kNames[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* name : kNames) {
        if (std::strlen(name) == length && StartsWithNoCase(part, name))
            return true;
    }
    if (length == 4 && (StartsWithNoCase(part, "COM") || StartsWithNoCase(part, "LPT"))) {
        // Digits, and the superscripts one to three of the Western code page.
        const unsigned char last = static_cast<unsigned char>(part[3]);
        return (last >= '0' && last <= '9') || last == 0xB9 || last == 0xB2 || last == 0xB3;
    }
    return false;
}

PathClass ClassifyPath(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return PathClass::Empty;
    PathClass pathClass = PathClass::Relative;
    if (IsSeparator(path[0]) && IsSeparator(path[1])) {
        pathClass = ClassifyDoubleSeparator(path);
    } else if (StartsWithNoCase(path, "\\??\\")) {
        pathClass = PathClass::Device;  // the platform's own name space, passed through as it stands
    } else if (path[0] != '\0' && path[1] == ':') {
        pathClass = IsAsciiLetter(path[0]) ? PathClass::Drive : PathClass::Device;
    }
    if ((pathClass == PathClass::Relative || pathClass == PathClass::Drive) && AnyPartIsReserved(path))
        return PathClass::ReservedName;
    return pathClass;
}

bool MayNameLocalFile(PathClass pathClass)
{
    return pathClass == PathClass::Relative || pathClass == PathClass::Drive;
}

char DriveLetterOf(const char* path)
{
    if (ClassifyPath(path) != PathClass::Drive)
        return '\0';
    const char* drive = IsSeparator(path[0]) ? path + 4 : path;
    return Upper(drive[0]);
}

bool IsPlainName(const char* name, bool allowWildcards)
{
    if (name == nullptr || name[0] == '\0')
        return false;
    bool onlyDotsAndBlanks = true;
    for (const char* c = name; *c != '\0'; ++c) {
        const unsigned char byte = static_cast<unsigned char>(*c);
        if (byte < 0x20 || std::strchr("\\/:\"<>|", *c) != nullptr)
            return false;
        if (!allowWildcards && (*c == '*' || *c == '?'))
            return false;
        if (*c != '.' && *c != ' ')
            onlyDotsAndBlanks = false;
    }
    return !onlyDotsAndBlanks && !IsReservedDeviceName(name);
}
