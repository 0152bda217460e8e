#include "player/window_placement.h"

#include <windows.h>

#include "core/platform/settings_key.h"

namespace {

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
    const OwnedKey key = OpenSettingsKey(SettingsAccess::Write);
    if (!key)
        return false;
    LSTATUS written = RegSetValueExA(key.get(), kPlacementValue, 0, REG_BINARY,
                                     reinterpret_cast<const BYTE*>(&placement.rcNormalPosition),
                                     sizeof placement.rcNormalPosition);
    return written == ERROR_SUCCESS;
}

bool RestoreWindowPlacement(HWND dialog)
{
    WINDOWPLACEMENT placement;
    if (!ReadPlacement(dialog, placement))
        return false;
    const OwnedKey key = OpenSettingsKey(SettingsAccess::Read);
    if (!key)
        return false;
    // A shorter value replaces only the leading coordinates.
    DWORD size = sizeof placement.rcNormalPosition;
    LSTATUS read = RegQueryValueExA(key.get(), kPlacementValue, nullptr, nullptr,
                                    reinterpret_cast<BYTE*>(&placement.rcNormalPosition), &size);
    const RECT& stored = placement.rcNormalPosition;
    // A rectangle turned inside out would give the window no area at all.
    if (read != ERROR_SUCCESS || stored.right <= stored.left || stored.bottom <= stored.top)
        return false;
    // Placing a dialog that is still being created must not show it yet.
    if (!IsWindowVisible(dialog))
        placement.showCmd = SW_HIDE;
    return SetWindowPlacement(dialog, &placement) != FALSE;
}
