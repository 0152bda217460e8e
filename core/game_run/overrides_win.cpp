/*
 * Lends a mod's values to one settings file and takes them back, with each entry's savedValue as
 * the only link between the two calls.
 */
#include "core/game_run/overrides.h"

#include <windows.h>

#include <vector>

#include "core/platform/profile.h"

bool ApplyOverrides(OverrideEntry* list, const char* settingsFile)
{
    // Entries past a failure are not visited, so their savedValue must already be empty on entry
    // for the restore to pass them over.
    for (OverrideEntry* entry = list; entry != nullptr; entry = entry->next) {
        const char* section = entry->line.c_str();
        if (!ReadProfileValueWhole(settingsFile, section, entry->key, entry->savedValue)) {
            // A value that cannot be read could not be put back.
            if (GetLastError() != ERROR_FILE_NOT_FOUND) {
                entry->savedValue.clear();
                return false;
            }
            entry->savedValue = InvalidMarker;
        } else if (entry->savedValue.empty()) {
            entry->savedValue = InvalidMarker;
        }
        // A file value that itself equals InvalidMarker is left alone too, as the restore could
        // not tell it from a skipped entry.
        if (entry->savedValue != InvalidMarker && !WriteProfileText(settingsFile, section, entry->key, entry->value)) {
            entry->savedValue.clear();  // not applied: nothing to put back
            return false;
        }
    }
    return true;
}

bool RestoreOverrides(const OverrideEntry* list, const char* settingsFile)
{
    bool restored = true;
    std::vector<const OverrideEntry*> entries;
    for (const OverrideEntry* entry = list; entry != nullptr; entry = entry->next)
        entries.push_back(entry);
    // A key at 5, listed twice with 7 and 9, saved 5 and then 7; going backwards writes 7 and ends
    // on 5.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // Empty means the entry was never applied: there is nothing to undo.
        if (!(*entry)->savedValue.empty() && (*entry)->savedValue != InvalidMarker &&
            !WriteProfileText(settingsFile, (*entry)->line.c_str(), (*entry)->key, (*entry)->savedValue.c_str()))
            restored = false;
    }
    return restored;
}
