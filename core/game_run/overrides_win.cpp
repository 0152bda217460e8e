#include "core/game_run/overrides.h"

#include <windows.h>

#include <vector>

#include "core/platform/file_routines.h"
#include "core/platform/installation_files.h"
#include "core/platform/message_box.h"
#include "core/platform/message_text.h"
#include "core/platform/profile.h"
#include "core/platform/resource_text.h"
#include "resources/resource_ids.h"

namespace {

// The meaning of an override that stays: the mod's value still in the file.
std::string OverrideLeftText(const JournalOverride& entry, const std::string& currentValue)
{
    // The section is kept as the descriptor's override line gives it, which
    // may hold more after its end.
    return ResourceTextWith(IDS_UNDO_LEFT_OVERRIDE,
                            {entry.section.c_str(), entry.key, currentValue, entry.oldValue});
}

} // namespace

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

std::string OverridesNotWrittenText(const char* settingsFile, DWORD error)
{
    return FillPlaceholders(ResourceText(IDS_OVERRIDES_NOT_WRITTEN, "The mod's settings cannot be written into %1:\n%2"),
                            {settingsFile, SystemReason(error).c_str()});
}

void PutOverridesBack(const StartFacts& facts, RunJournal& journal, UndoOutcome& outcome)
{
    const std::string game = SystemFile(facts, kGameSettingsName);
    const std::string addon = SystemFile(facts, kAddonSettingsName);
    std::vector<JournalOverride> left;
    // Backwards, so that a key named twice gets its value from before the
    // run. A held file holds all of its keys, so none of a key's entries is
    // taken out of order.
    for (auto entry = journal.overrides.rbegin(); entry != journal.overrides.rend(); ++entry) {
        const std::string& file = entry->file == SettingsFile::Game ? game : addon;
        std::string current;
        // A key that already has its value needs no write (the settings file
        // may be one the starter cannot write at all).
        const bool present = ReadProfileValueWhole(file.c_str(), entry->section.c_str(), entry->key.c_str(), current);
        if ((present && current == entry->oldValue) ||
            WriteProfileText(file.c_str(), entry->section.c_str(), entry->key.c_str(), entry->oldValue.c_str()))
            continue;
        const DWORD error = GetLastError();
        if (FailureMayPassLater(error, {file.c_str()})) {
            outcome.held.push_back({file, error});
            left.insert(left.begin(), *entry);
        } else {
            outcome.leftOver.push_back({file, error, OverrideLeftText(*entry, current)});
        }
    }
    journal.overrides = std::move(left);
}
