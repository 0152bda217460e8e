// Baseline: reads every descriptor of the current folder through the same
// profile calls as the starters (the player's set, the larger one), and does
// nothing else.
#include <windows.h>

#include <initializer_list>

namespace {

char g_value[4100];
char g_section[32767];

void ReadDescriptor(const char* path)
{
    GetPrivateProfileStringA("FILES", "ARKO", "!<invalid>", g_value, 4096, path);
    GetPrivateProfileStringA("MOD", "Base", "", g_value, 260, path);
    for (const char* key : {"Description", "Title", "Version", "Authors", "Webpage", "Icon", "Title"})
        GetPrivateProfileStringA("INFO", key, "", g_value, 4096, path);
    GetPrivateProfileSectionA("OVERRIDES", g_section, sizeof g_section, path);
    GetPrivateProfileSectionA("OVERRIDES_SP", g_section, sizeof g_section, path);
}

} // namespace

int main()
{
    char folder[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH - 16, folder);
    if (length == 0 || length >= MAX_PATH - 16)
        return 1;
    lstrcatA(folder, "\\");
    char pattern[MAX_PATH];
    wsprintfA(pattern, "%s*.ini", folder);
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA(pattern, &entry);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do {
        char path[MAX_PATH * 2];
        wsprintfA(path, "%s%s", folder, entry.cFileName);
        ReadDescriptor(path);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return 0;
}
