#include "core/mod_list.h"

// Placeholder bodies until the mod list is built.
void CreateIconLists() {}
void SetDialogIcon(HWND) {}
void CreateDialogFont(HWND, std::initializer_list<HWND>) {}
void PrepareModList() {}
void ScanModDescriptors() {}
bool ParseModDescriptor(const char*) { return false; }
ModRecord* GetSelectedMod() { return nullptr; }
