#include "support/screen_settings.h"

namespace {

constexpr char kDesktopKey[] = "Control Panel\\Desktop";
constexpr char kLogPixels[] = "LogPixels";

std::optional<std::string> Variable(const char* name)
{
    char value[256];
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    if (length == 0 || length >= sizeof value)
        return std::nullopt;
    return std::string(value, length);
}

void Restore(const char* name, const std::optional<std::string>& value)
{
    SetEnvironmentVariableA(name, value ? value->c_str() : nullptr);
}

} // namespace

ScreenDpi::ScreenDpi(int dpi)
{
    DWORD value = 0;
    DWORD size = sizeof value;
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

InterfaceLanguage::InterfaceLanguage(const std::string& locale)
    : earlierLang_(Variable("LANG")), earlierAll_(Variable("LC_ALL"))
{
    std::string name = locale + ".UTF-8";
    SetEnvironmentVariableA("LANG", name.c_str());
    SetEnvironmentVariableA("LC_ALL", name.c_str());
}

InterfaceLanguage::~InterfaceLanguage()
{
    Restore("LANG", earlierLang_);
    Restore("LC_ALL", earlierAll_);
}

std::string WindowTextUtf8(HWND window)
{
    wchar_t text[512];
    int length = GetWindowTextW(window, text, 512);
    char utf8[1536];
    int size = WideCharToMultiByte(CP_UTF8, 0, text, length, utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, size > 0 ? size : 0);
}
