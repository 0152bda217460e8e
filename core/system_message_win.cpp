/*
 * Shows system error texts in message boxes; both public functions get the text from SystemText
 * and must free it themselves.
 */
#include "core/system_message.h"

#include <string>

namespace {

// The system's text for error, or null; free it with LocalFree.
char* SystemText(DWORD error)
{
    char* text = nullptr;
    // With the allocating flag the system stores a new buffer's address in text, hence the cast.
    // Inserts stay unexpanded because no arguments are passed.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                      FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                  nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<char*>(&text), 0, nullptr);
    if (length != 0 && text != nullptr)
        return text;
    if (text != nullptr)
        LocalFree(text);
    return nullptr;
}

} // namespace

void ShowSystemMessage(HWND owner, DWORD error, const char* caption, UINT icon)
{
    char* text = SystemText(error);
    // No box appears without a text, whereas ShowFileMessage still shows the file name.
    if (text == nullptr)
        return;
    MessageBoxA(owner, text, caption, icon | MB_OK);
    LocalFree(text);
}

int ShowFileMessage(HWND owner, const char* file, DWORD error, UINT style)
{
    std::string message = file;
    if (char* text = SystemText(error)) {
        message += "\n\n";
        message += text;
        LocalFree(text);
    }
    return MessageBoxA(owner, message.c_str(), kMessageCaption, style);
}
