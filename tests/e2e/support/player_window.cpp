/*
 * Measures the starter's window from outside, manages its stored placement in the registry, types
 * keys into it and reads its text pane. The placement is one binary value that holds a raw RECT,
 * so StoredPlacement returns what WritePlacementValue stored only when that was exactly 16 bytes.
 */
#include "support/player_window.h"

#include "support/wait.h"

namespace {

constexpr char kStarterKey[] = "Software\\Quennel\\ValdunStarter";
constexpr char kPlacementValue[] = "Window.Placement";

} // namespace

RECT ControlRect(HWND dialog, int id)
{
    RECT rect = WindowRect(GetDlgItem(dialog, id));
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE ClientSize(HWND dialog)
{
    RECT client = {};
    GetClientRect(dialog, &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    return {client.right, client.bottom};
}

RECT WindowRect(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect;
}

std::optional<RECT> StoredPlacement()
{
    RECT rect = {};
    DWORD size = sizeof rect;
    DWORD type = 0;
    // RRF_RT_ANY lets each type through, so the type is tested here. A value longer than a RECT
    // fails the call, and a shorter one fails the size test.
    if (RegGetValueA(HKEY_CURRENT_USER, kStarterKey, kPlacementValue, RRF_RT_ANY, &type, &rect, &size) !=
            ERROR_SUCCESS ||
        size != sizeof rect || type != REG_BINARY)
        return std::nullopt;
    return rect;
}

void WritePlacementValue(const void* bytes, DWORD size)
{
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kStarterKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExA(key, kPlacementValue, 0, REG_BINARY, static_cast<const BYTE*>(bytes), size);
    RegCloseKey(key);
}

void ClearStoredPlacement()
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kStarterKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(key, kPlacementValue);
    RegCloseKey(key);
}

void PressKey(HWND dialog, WORD virtualKey)
{
    SetForegroundWindow(dialog);
    // SendInput types into whichever window is in the foreground, so the keys must not be sent
    // before the switch has happened.
    WaitUntil([dialog] { return GetForegroundWindow() == dialog; }, 3000);
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = virtualKey;
        key.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

std::string PaneText(HWND pane)
{
    char text[8192] = {};
    // Windows itself carries WM_GETTEXT's buffer across processes, so a local array will do, with
    // no RemoteBlock.
    LRESULT length = SendMessageA(pane, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}

bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

// Lets googletest print the four edges when a comparison of rectangles fails.
void PrintTo(const RECT& rect, std::ostream* os)
{
    *os << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}
