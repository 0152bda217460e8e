// The texts of the two information panes, composed from a descriptor's [INFO]
// values. No Windows header here.
#pragma once

#include <cstddef>

// Room of one [INFO] value as the reader fills it: at most 4095 characters.
constexpr std::size_t kInfoValueRoom = 4096;

// Shown for a missing description or version.
inline constexpr char kNoneText[] = "<none>";

// Gives one [INFO] value (empty when the key is missing). The text stays valid
// until the next call.
using InfoValueReader = const char* (*)(const void* context, const char* key);

struct InfoTextTargets {
    char* description;
    std::size_t descriptionRoom;
    char* infoText;
    std::size_t infoTextRoom;
};

// Fills the description and the RTF document of the information pane: the
// prologue rtfHeader, the title (fileName when there is none), versionLabel
// with the version, and the authors and web page when present, centred by the
// prologue. Values go in as written: descriptors write them as RTF text.
// Returns false when a text had to be cut to its room.
bool ComposeInfoTexts(const InfoTextTargets& targets, const char* rtfHeader, const char* versionLabel,
                      const char* fileName, InfoValueReader read, const void* context);
