/*
 * Fetches the platform's text for an error code and puts it in message boxes; all routines here
 * start from SystemMessageText, whose empty result means there is no text.
 */
#include "core/platform/system_message.h"

#include "core/platform/owned_handles.h"

std::string SystemMessageText(DWORD error)
{
    OwnedLocalText text;
    // The call allocates the text itself and stores its address, hence the cast and the size 0. No
    // arguments are passed, so inserts such as "%1" must stay unexpanded.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                      FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                  nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<char*>(text.put()), 0, nullptr);
    return length != 0 && text ? std::string(text.get()) : std::string();
}

std::string SystemReason(DWORD error)
{
    std::string text = SystemMessageText(error);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

void ShowSystemMessage(HWND owner, DWORD error, const char* caption, UINT icon)
{
    const std::string text = SystemMessageText(error);
    if (!text.empty())
        ShowOwnMessage(owner, text, icon | MB_OK, caption);
}

int ShowFileMessage(HWND owner, const char* file, DWORD error, UINT style)
{
    std::string message = file;
    // Without a system text the box still shows the file name alone.
    if (const std::string text = SystemMessageText(error); !text.empty())
        message += "\n\n" + text;
    return ShowOwnMessage(owner, message, style);
}
