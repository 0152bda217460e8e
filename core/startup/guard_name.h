// Name of the instance guard: the upper-cased directory of the executable,
// with slashes and without a trailing separator.
#pragma once

#include <cstddef>
#include <string>

#include "core/platform/folder_identity.h"

// Turns an upper-cased executable path into the guard name in place: every
// backslash becomes a slash and the last separator ends the text.
void CutGuardNameFromPath(char* path);

// Appends "_" for another try after a name clash with an object of another
// kind. Returns false when the name would no longer fit room.
bool ExtendGuardName(char* name, std::size_t room);

// The guard name of a folder known by its identity.
std::string GuardNameForFolder(const FolderIdentity& folder);
