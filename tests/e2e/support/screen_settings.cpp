/*
 * Reads the session's resolution from an environment variable and asks the platform for a window's
 * resolution and text.
 */
#include "support/screen_settings.h"

#include <cstdlib>

int SessionScreenDpi()
{
    char value[16];
    const DWORD length = GetEnvironmentVariableA("STARTER_SESSION_DPI", value, sizeof value);
    // For a value too long for the buffer, length is the size needed, so it yields 0 like an unset
    // one.
    return length > 0 && length < sizeof value ? std::atoi(value) : 0;
}

int DpiOfWindow(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    const auto function = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    return function != nullptr ? static_cast<int>(function(window)) : 0;
}

std::string WindowTextUtf8(HWND window)
{
    wchar_t text[512];
    int length = GetWindowTextW(window, text, 512);
    // Each of the at most 511 UTF-16 units needs up to 3 bytes, so 1536 suffice.
    char utf8[1536];
    int size = WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, size > 0 ? size : 0);
}
