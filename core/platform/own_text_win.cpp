/*
 * Loads the program's own texts, with an English fallback, and shows them in message boxes.
 */
#include "core/platform/own_text_win.h"

#include "core/platform/system_message.h"

std::string OwnText(UINT id, const char* english)
{
    char text[2048];
    const int length = LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
    return length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string(english);
}

int ShowOwnMessage(HWND owner, const std::string& text, UINT style)
{
    // An owner window that is already gone is replaced by none, so the box still appears.
    return MessageBoxA(owner != nullptr && IsWindow(owner) ? owner : nullptr, text.c_str(), kMessageCaption, style);
}
