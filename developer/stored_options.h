// The developer options kept per user under HKCU "Software\Quennel\ValdunStarter":
// the parameters text, the message level and five switch checkboxes. The
// conversion checkboxes are not kept.
#pragma once

#include <windows.h>

// Writes the options from the dialog's controls, once per process. 1 when they
// were written now or before, 0 when the key could not be created.
int SaveOptions();

// Puts the stored options into the dialog's controls; a missing value leaves
// its control alone. 1 when the key was opened.
int LoadOptions();

// "Options." + name as REG_DWORD: 1 when the checkbox is not unchecked.
void SaveCheckboxOption(HKEY key, const char* name, int id);

// Checks the checkbox when "Options." + name holds a nonzero number; never
// clears it.
void LoadCheckboxOption(HKEY key, const char* name, int id);
