// The player build's information texts of one mod: the description and the
// RTF document of the information pane, built from the descriptor's [INFO].
#pragma once

#include "core/mod_record.h"

// Fills record.description and record.infoText from the descriptor at path,
// whose file name (with ".ini") is fileName.
void BuildInfoTexts(ModRecord& record, const char* path, const char* fileName);
