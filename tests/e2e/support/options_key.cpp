/*
 * Stores, reads and deletes the starter's options as registry values under one key of the current
 * user. Each access opens the key with just the right it needs and closes it again. If the key
 * can't be opened, writing and clearing do nothing and reading returns nothing.
 */
#include "support/options_key.h"

namespace {

constexpr char kKey[] = "Software\\Quennel\\ValdunStarter";

std::string ValueName(const char* name)
{
    return std::string("Options.") + name;
}

void SetValue(const char* name, DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    // Opens the key or creates it when missing, so storing doesn't depend on an earlier run of the
    // starter.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExA(key, ValueName(name).c_str(), 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

} // namespace

const char* const kStoredOptionNames[7] = {"Parameter", "LogLevel", "Reparse", "Window",
                                           "NoMusic",   "NoSound",  "Physical"};

std::optional<DWORD> StoredValue::number() const
{
    // The length is tested besides the type, since the registry accepts a REG_DWORD of any size.
    if (type != REG_DWORD || bytes.size() != sizeof(DWORD))
        return std::nullopt;
    DWORD value = 0;
    bytes.copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

void ClearStoredOptions()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    // Only the named options are deleted; other values under the key, such as "Window.Placement",
    // stay.
    for (const char* name : kStoredOptionNames)
        RegDeleteValueA(key, ValueName(name).c_str());
    RegCloseKey(key);
}

void StoreNumber(const char* name, DWORD number)
{
    SetValue(name, REG_DWORD, &number, sizeof number);
}

void StoreText(const char* name, const std::string& text)
{
    // The size of a REG_SZ includes the terminator: "abc" is stored as 4 bytes.
    SetValue(name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

std::optional<StoredValue> ReadStoredOption(const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    StoredValue value;
    DWORD size = 0;
    std::optional<StoredValue> result;
    // The first query has no buffer and yields only the size; the second fetches the bytes.
    if (RegQueryValueExA(key, ValueName(name).c_str(), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS) {
        value.bytes.resize(size);
        if (RegQueryValueExA(key, ValueName(name).c_str(), nullptr, &value.type,
                             reinterpret_cast<BYTE*>(value.bytes.data()), &size) == ERROR_SUCCESS) {
            value.bytes.resize(size);
            result = value;
        }
    }
    RegCloseKey(key);
    return result;
}
