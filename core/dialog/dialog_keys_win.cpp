#include "core/dialog/dialog_keys_win.h"

#include <bitset>

namespace {

// Keys whose press the dialog took, until their release (one thread: the
// dialog's).
std::bitset<256> g_pressedInDialog;

} // namespace

bool KeyReleased(LPARAM flags)
{
    return (static_cast<DWORD>(flags) & 0x80000000u) != 0;
}

bool KeyMeantForDialog(HWND dialog, WPARAM key, LPARAM flags)
{
    const std::size_t index = key & 0xFF;
    if (!KeyReleased(flags)) {
        g_pressedInDialog[index] = dialog != nullptr && GetActiveWindow() == dialog;
        return g_pressedInDialog[index];
    }
    const bool pressedInDialog = g_pressedInDialog[index];
    g_pressedInDialog[index] = false;
    return pressedInDialog;
}
