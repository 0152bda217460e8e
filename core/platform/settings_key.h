// The starters' per-user settings: HKCU "Software\Quennel\ValdunStarter".
#pragma once

#include "core/platform/owned_handles.h"

enum class SettingsAccess { Read, Write };

// Opens the key to read, or creates it as needed to write. Empty when it
// cannot.
OwnedKey OpenSettingsKey(SettingsAccess access);
