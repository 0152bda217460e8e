// What a user is told when a run cannot go as the mod says: the file and the
// reason, and, where the game could still start, the choice to start it
// without the change or not at all.
#pragma once

#include <windows.h>

#include <string>

// A descriptor names value in key ("[MOD] Base", "[FILES] ARKO"), which is
// not a plain name inside its folder: the run is refused.
void ShowNameNotPlain(HWND owner, const char* descriptorFile, const char* value, const char* key);

// A path the run needs is longer than the game can use: the run is refused.
void ShowPathTooLong(HWND owner, const char* path);

// What cannot be changed for the mod, each naming a file and, where there is
// one, the system's reason.
std::string DescriptorNotInPlaceText(const char* baseDescriptor, DWORD error);
std::string OverridesNotWrittenText(const char* settingsFile, DWORD error);
std::string ArchiveMissingText(const char* archive);
std::string ArchiveNotActivatedText(const char* archive, DWORD error);
// Counts what a long list leaves unnamed ("%1" the number).
std::string MoreNotNamedText();
// An archive the mod does not name stays in Data\ beside the mod's.
std::string ArchiveNotParkedText(const char* archive, DWORD error);

// Shows what cannot be changed and asks whether to start the game without
// it. True for Yes; No, the default, or a closed box, is false.
bool AskStartWithoutChange(HWND owner, const std::string& what);

// "-start" named a descriptor that exists but is no listed mod.
void ShowStartNotListed(HWND owner, const char* descriptor);
