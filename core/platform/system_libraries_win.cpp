#include "core/platform/system_libraries.h"

#include "core/platform/text_routines.h"

void RestrictDllSearchToSystem()
{
    // Looked up at run time: older systems lack the call.
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    auto setDirectories = kernel ? reinterpret_cast<SetDefaultDllDirectoriesFn>(reinterpret_cast<void*>(
                                       GetProcAddress(kernel, "SetDefaultDllDirectories")))
                                 : nullptr;
    if (setDirectories != nullptr)
        setDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    SetDllDirectoryA("");  // also takes the current directory out of the search
}

HMODULE LoadSystemLibrary(const char* fileName)
{
    char path[MAX_PATH];
    UINT length = GetSystemDirectoryA(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    if (AppendStrings(path, "\\", fileName) == nullptr)
        return nullptr;
    return LoadLibraryA(path);
}
