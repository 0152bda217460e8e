/*
 * Replaces the user's LogPixels value for the lifetime of a ScreenDpi, and reads window texts as
 * UTF-8.
 */
#include "support/screen_settings.h"

namespace {

constexpr char kDesktopKey[] = "Control Panel\\Desktop";
constexpr char kLogPixels[] = "LogPixels";

} // namespace

ScreenDpi::ScreenDpi(int dpi)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    // earlier_ stays empty when the value is missing or isn't a REG_DWORD; the destructor then
    // deletes the value instead of restoring one.
    if (RegGetValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, RRF_RT_REG_DWORD, nullptr, &value, &size) ==
        ERROR_SUCCESS)
        earlier_ = value;
    value = static_cast<DWORD>(dpi);
    RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, REG_DWORD, &value, sizeof value);
}

ScreenDpi::~ScreenDpi()
{
    if (earlier_) {
        DWORD value = *earlier_;
        RegSetKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, REG_DWORD, &value, sizeof value);
    } else {
        RegDeleteKeyValueA(HKEY_CURRENT_USER, kDesktopKey, kLogPixels);
    }
}

std::string WindowTextUtf8(HWND window)
{
    wchar_t text[512];
    int length = GetWindowTextW(window, text, 512);
    // 3 bytes for each of 512 UTF-16 units make 1536, which is enough: a surrogate pair needs only
    // 4 bytes for its two units.
    char utf8[1536];
    int size = WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, size > 0 ? size : 0);
}
