#include "core/platform/resource_text.h"

#include <windows.h>

#include "core/platform/message_text.h"

std::string ResourceText(unsigned id)
{
    // With a room of 0, LoadStringW gives a pointer to the resource's own
    // text; it is narrowed here to the ANSI code page.
    const wchar_t* wide = nullptr;
    const int length = LoadStringW(GetModuleHandleA(nullptr), id, reinterpret_cast<wchar_t*>(&wide), 0);
    if (length <= 0 || wide == nullptr)
        return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, length, text.data(), size, nullptr, nullptr);
    return text;
}

std::string ResourceText(unsigned id, const char* english)
{
    std::string text = ResourceText(id);
    return text.empty() ? std::string(english) : text;
}

std::string ResourceTextWith(unsigned id, std::initializer_list<std::string> arguments)
{
    return FillPlaceholders(ResourceText(id), arguments);
}
