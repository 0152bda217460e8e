#include "core/system_message.h"

void ShowSystemMessage(HWND owner, DWORD error, const char* caption, UINT icon)
{
    char* text = nullptr;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                      FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                  nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<char*>(&text), 0,
                                  nullptr);
    if (length == 0 || text == nullptr)
        return;
    MessageBoxA(owner, text, caption, icon | MB_OK);
    LocalFree(text);
}
