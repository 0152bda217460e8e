// The player's information texts of one mod, read from its descriptor.
#pragma once

#include <windows.h>

#include "core/mod_list/mod_record.h"

// The labels of the texts in the interface language, from the string table.
struct InfoLabels {
    char rtfHeader[256];
    char versionLabel[256];
};

// Loads the labels, or the English ones where the string table has none.
void LoadInfoLabels(HINSTANCE instance, InfoLabels& labels);

// Fills record.description and record.infoText from the descriptor at path,
// whose file name (with ".ini") is fileName.
void BuildInfoTexts(ModRecord& record, const InfoLabels& labels, const char* path, const char* fileName);
