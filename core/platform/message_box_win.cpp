#include "core/platform/message_box.h"

int ShowOwnMessage(HWND owner, const std::string& text, UINT style, const char* caption)
{
    const HWND liveOwner = owner != nullptr && IsWindow(owner) ? owner : nullptr;
    return MessageBoxA(liveOwner, text.c_str(), caption, style);
}
