#include "core/startup/guard_name.h"

#include <cstring>

void CutGuardNameFromPath(char* path)
{
    if (path == nullptr)
        return;
    bool cut = false;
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
    if (length + 2 > room)
        return false;
    name[length] = '_';
    name[length + 1] = '\0';
    return true;
}
