#include "player/window_placement.h"

#include <windows.h>

namespace {

constexpr char kStarterKey[] = "Software\\Quennel\\ValdunStarter";
constexpr char kPlacementValue[] = "Window.Placement";

// The stored value is the 16 bytes of a RECT: four 32-bit little-endian
// integers, exactly what the platform's placement record holds.
static_assert(sizeof(RECT) == 16);

bool ReadPlacement(HWND dialog, WINDOWPLACEMENT& placement)
{
    placement = {};
    placement.length = sizeof placement;
    return GetWindowPlacement(dialog, &placement) != FALSE;
}

} // namespace

bool SaveWindowPlacement(HWND dialog)
{
    WINDOWPLACEMENT placement;
    if (!ReadPlacement(dialog, placement))
        return false;
    HKEY key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kStarterKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    LSTATUS written = RegSetValueExA(key, kPlacementValue, 0, REG_BINARY,
                                     reinterpret_cast<const BYTE*>(&placement.rcNormalPosition),
                                     sizeof placement.rcNormalPosition);
    RegCloseKey(key);
    return written == ERROR_SUCCESS;
}

bool RestoreWindowPlacement(HWND dialog)
{
    WINDOWPLACEMENT placement;
    if (!ReadPlacement(dialog, placement))
        return false;
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kStarterKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    // A shorter value replaces only the leading coordinates.
    DWORD size = sizeof placement.rcNormalPosition;
    LSTATUS read = RegQueryValueExA(key, kPlacementValue, nullptr, nullptr,
                                    reinterpret_cast<BYTE*>(&placement.rcNormalPosition), &size);
    RegCloseKey(key);
    const RECT& stored = placement.rcNormalPosition;
    // A rectangle turned inside out would give the window no area at all.
    if (read != ERROR_SUCCESS || stored.right <= stored.left || stored.bottom <= stored.top)
        return false;
    // Placing a dialog that is still being created must not show it yet.
    if (!IsWindowVisible(dialog))
        placement.showCmd = SW_HIDE;
    return SetWindowPlacement(dialog, &placement) != FALSE;
}
