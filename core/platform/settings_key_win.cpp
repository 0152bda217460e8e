/*
 * Opens the per-user settings key with just the one right each access needs: a key opened to write
 * cannot be queried.
 */
#include "core/platform/settings_key.h"

namespace {

constexpr char kSettingsKey[] = "Software\\Quennel\\ValdunStarter";

} // namespace

OwnedKey OpenSettingsKey(SettingsAccess access)
{
    OwnedKey key;
    LSTATUS status = access == SettingsAccess::Read
                         ? RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, key.put())
                         : RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                           KEY_SET_VALUE, nullptr, key.put(), nullptr);
    // Emptying the owner without closing keeps its destructor from calling RegCloseKey on a handle
    // that was never opened.
    if (status != ERROR_SUCCESS)
        key.release();  // left unset by the failed call
    return key;
}
