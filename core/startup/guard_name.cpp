#include "core/startup/guard_name.h"

#include <cstdio>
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

std::string GuardNameForFolder(const FolderIdentity& folder)
{
    char name[64];
    std::snprintf(name, sizeof name, "ValdunStarter folder %08x-%016llx", static_cast<unsigned>(folder.volume),
                  static_cast<unsigned long long>(folder.index));
    return name;
}
