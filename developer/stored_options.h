// The developer options kept per user under HKCU "Software\Quennel\ValdunStarter":
// the parameters text, the message level and five switch checkboxes. The
// conversion checkboxes are not kept.
#pragma once

#include <windows.h>

// Writes the options from the dialog's controls, once per process. 1 when they
// were written now or before, 0 when the key could not be created.
int SaveOptions(HWND dialog);

// Puts the stored options into the dialog's controls; a missing value leaves
// its control alone (the level label is the caller's). 1 when the key was
// opened.
int LoadOptions(HWND dialog);

// "Options." + name as REG_DWORD: 1 when the checkbox is not unchecked.
void SaveCheckboxOption(HWND dialog, HKEY key, const char* name, int id);

// Checks the checkbox when "Options." + name holds a nonzero number; never
// clears it.
void LoadCheckboxOption(HWND dialog, HKEY key, const char* name, int id);
