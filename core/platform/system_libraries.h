// The starter lives in a folder that mods write into, so a DLL dropped there
// must never be loaded in place of a system one.
#pragma once

#include <windows.h>

// Restricts the process's DLL search to the system directory where the
// platform supports it.
void RestrictDllSearchToSystem();

// Loads a library from the system directory by its full path; null on failure.
HMODULE LoadSystemLibrary(const char* fileName);
