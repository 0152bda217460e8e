/*
 * Makes the text of the guard name, either from a folder's volume and index or from a path that is
 * cut and lengthened in place.
 */
#include "core/startup/guard_name.h"

#include <cstring>

void CutGuardNameFromPath(char* path)
{
    if (path == nullptr)
        return;
    bool cut = false;
    // Walks backwards, so the first separator met is the last in the text: "C:\A\B.EXE" becomes
    // "C:/A". A text without separators stays whole.
    for (std::size_t i = std::strlen(path); i-- > 0;) {
        if (path[i] != '\\' && path[i] != '/')
            continue;
        path[i] = '/';
        if (!cut) {
            path[i] = '\0';
            cut = true;
        }
    }
}

bool ExtendGuardName(char* name, std::size_t room)
{
    std::size_t length = std::strlen(name);
    // Counts the underscore and the terminator: length 258 still fits a room of 260.
    if (length + 2 > room)
        return false;
    name[length] = '_';
    name[length + 1] = '\0';
    return true;
}

namespace {

// Fixed-width lower-case hexadecimal, as "%0Nx" writes it, without the
// runtime's formatter, which alone would outweigh the starter's own code.
void AppendHex(std::string& text, unsigned long long value, int digits)
{
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        text += "0123456789abcdef"[(value >> shift) & 0xF];
}

} // namespace

std::string GuardNameForFolder(const FolderIdentity& folder)
{
    std::string name = "ValdunStarter folder ";
    AppendHex(name, folder.volume, 8);
    name += '-';
    AppendHex(name, folder.index, 16);
    return name;
}
