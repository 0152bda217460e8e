/*
 * Carries the developer options between the dialog's controls and one registry key. Saving and
 * loading share the checkbox table and the composing of value names, so what one writes the other
 * finds. The parameters are stored as text, the level and the checkboxes as numbers. A
 * process-wide flag lets later saves return before they touch the registry.
 */
#include "developer/stored_options.h"

#include <commctrl.h>

#include <utility>

#include "core/platform/settings_key.h"
#include "core/platform/text_routines.h"
#include "developer/launch_switches.h"
#include "resources/resource_ids.h"

namespace {

constexpr std::size_t kValueNameRoom = 1024;
constexpr DWORD kParametersRoom = 4100;

bool g_optionsSaved;

struct StoredCheckbox {
    const char* name;
    int id;
};

// The names become part of the stored value names: renaming one leaves the value already stored
// for a user unread.
constexpr StoredCheckbox kStoredCheckboxes[] = {
    {"Reparse", IDC_REPARSE}, {"Window", IDC_WINDOW_MODE}, {"NoMusic", IDC_NO_MUSIC},
    {"NoSound", IDC_NO_SOUND}, {"Physical", IDC_PHYSICAL_FIRST},
};

// On false both callers leave the registry alone, so a name that was not composed is never used.
bool ComposeValueName(char (&valueName)[kValueNameRoom], const char* name)
{
    return JoinStrings(valueName, "Options.", name) != nullptr;
}

void WriteNumber(HKEY key, const char* name, DWORD number)
{
    char valueName[kValueNameRoom];
    if (ComposeValueName(valueName, name))
        RegSetValueExA(key, valueName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
}

// Reads up to four bytes whatever the value's type; bytes a shorter value does
// not supply are zero.
bool ReadNumber(HKEY key, const char* name, DWORD& number)
{
    char valueName[kValueNameRoom];
    if (!ComposeValueName(valueName, name))
        return false;
    DWORD value = 0;
    DWORD size = sizeof(value);
    // A value longer than four bytes makes the query fail, and number then keeps what the caller
    // put in it.
    if (RegQueryValueExA(key, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS)
        return false;
    number = value;
    return true;
}

} // namespace

void SaveCheckboxOption(HWND dialog, HKEY key, const char* name, int id)
{
    WriteNumber(key, name, IsDlgButtonChecked(dialog, id) != BST_UNCHECKED ? 1 : 0);
}

void LoadCheckboxOption(HWND dialog, HKEY key, const char* name, int id)
{
    DWORD number = 0;
    if (ReadNumber(key, name, number) && number != 0)
        CheckDlgButton(dialog, id, BST_CHECKED);
}

int SaveOptions(HWND dialog)
{
    if (std::exchange(g_optionsSaved, true))
        return 1;
    const OwnedKey owned = OpenSettingsKey(SettingsAccess::Write);
    if (!owned)
        return 0;
    HKEY key = owned.get();

    char parameters[kParametersLimit + 1] = "";
    GetDlgItemTextA(dialog, IDC_PARAMETERS, parameters, static_cast<int>(sizeof(parameters)));
    // The stored length counts the terminator: "-log" goes in as 5 bytes.
    RegSetValueExA(key, "Options.Parameter", 0, REG_SZ, reinterpret_cast<const BYTE*>(parameters),
                   static_cast<DWORD>(lstrlenA(parameters) + 1));

    // A negative position survives the unsigned value: -1 is stored as 0xFFFFFFFF, and the cast to
    // LONG in LoadOptions makes it -1 again.
    WriteNumber(key, "LogLevel", static_cast<DWORD>(SendDlgItemMessageA(dialog, IDC_LEVEL, TBM_GETPOS, 0, 0)));
    for (const StoredCheckbox& box : kStoredCheckboxes)
        SaveCheckboxOption(dialog, key, box.name, box.id);
    return 1;
}

int LoadOptions(HWND dialog)
{
    const OwnedKey owned = OpenSettingsKey(SettingsAccess::Read);
    if (!owned)
        return 0;
    HKEY key = owned.get();

    // One byte beyond the value's room, so that a text stored without its
    // terminator still ends in one.
    char parameters[kParametersRoom + 1];
    DWORD size = kParametersRoom;
    // A text longer than 4100 bytes fails with ERROR_MORE_DATA, so the edit keeps its text rather
    // than showing a part.
    if (RegQueryValueExA(key, "Options.Parameter", nullptr, nullptr, reinterpret_cast<BYTE*>(parameters), &size) ==
        ERROR_SUCCESS) {
        // The query has set size to the bytes it read. A full 4100 bytes without a terminator get
        // theirs at index 4100, the last element.
        parameters[size <= kParametersRoom ? size : kParametersRoom] = '\0';
        SetDlgItemTextA(dialog, IDC_PARAMETERS, parameters);
    }

    DWORD level = 0;
    if (ReadNumber(key, "LogLevel", level)) {
        // The trackbar brings a position outside its range to the nearer end.
        SendDlgItemMessageA(dialog, IDC_LEVEL, TBM_SETPOS, TRUE, static_cast<LPARAM>(static_cast<LONG>(level)));
    }
    for (const StoredCheckbox& box : kStoredCheckboxes)
        LoadCheckboxOption(dialog, key, box.name, box.id);
    return 1;
}
