// The pictures of the mod list: the strip of bitmap resource 1 (or its 64-pixel
// drawing), the list's own image list, and the dialog icon. Picture i always
// belongs to row i.
#pragma once

#include <windows.h>

struct ModList;

// Creates the list's ListImages and loads its IconStrip from instance, at the
// size a screen of dpi asks for.
void CreateIconLists(ModList& list, HINSTANCE instance, int dpi);

// Gives the dialog its icon: the strip's emblem in the first generation,
// otherwise icon resource 1 of instance.
void SetDialogIcon(HWND dialog, const ModList& list, HINSTANCE instance);

// Between these two, pictures wait and reach the list's ListImages together
// (at the end at the latest), and each distinct icon is made only once.
void BeginPictureBatch(const ModList& list);
void EndPictureBatch();

// Appends exactly one picture to the list's ListImages for the descriptor at
// path.
void AppendDescriptorPicture(const ModList& list, const char* path, const char* fileName);

// Takes back the last picture when its row could not be added.
void RemoveLastPicture(const ModList& list);
