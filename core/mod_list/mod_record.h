// One parsed mod descriptor and its override lines. Made when the list is
// read, held by its list row as item data, freed when the list is read again.
// Texts take the room of what the descriptor says, within the limits below: a
// few thousand descriptors must not cost hundreds of megabytes.
#pragma once

#include <string>

#include "core/platform/path_room.h"

// Marks a missing [FILES] ARKO key, and a setting that an override left alone.
inline constexpr char InvalidMarker[] = "!<invalid>";

constexpr std::size_t kOverrideLineRoom = 4100;  // at most 4099 characters of a line
constexpr std::size_t kArchiveListRoom = 4100;
constexpr std::size_t kDescriptionRoom = 4100;
constexpr std::size_t kInfoTextRoom = 20500;

struct OverrideEntry {
    OverrideEntry* next;
    // The line (within kOverrideLineRoom), cut in place: a zero replaces the
    // first "=" and the first "." before it, so that line reads as the section.
    std::string line;
    const char* key;
    const char* value;
    // The target file's value from before the run, kept whole however long it
    // is; InvalidMarker when the run left the key alone. Empty between runs.
    std::string savedValue;
};

struct ModRecord {
    char name[kPathRoom];  // descriptor file name without ".ini", lower case
    char base[kPathRoom];  // [MOD] Base, lower case; the name when absent
    // [FILES] ARKO split into names, each with its terminating zero; the
    // string's own terminator is the empty name that ends the list.
    std::string archives;
    // What a front end keeps of the descriptor's [INFO] texts (the player's
    // panes); empty in the developer starter.
    std::string description;  // within kDescriptionRoom
    std::string infoText;     // within kInfoTextRoom
    OverrideEntry* overrides;       // [OVERRIDES], for "Valdun.ini"
    OverrideEntry* addonOverrides;  // [OVERRIDES_SP], for "Corvel.ini"
};
