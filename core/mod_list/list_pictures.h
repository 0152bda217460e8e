// The pictures of the mod list: the strip of bitmap resource 1 (or its 64-pixel
// drawing), the list's own image list, and the dialog icon. Picture i always
// belongs to row i.
#pragma once

#include <windows.h>

// Creates ListImages and loads IconStrip, at the size the screen's scale asks
// for.
void CreateIconLists();

// Gives the dialog its icon: the strip's emblem in the first generation,
// otherwise icon resource 1.
void SetDialogIcon(HWND dialog);

// Between these two, pictures wait and reach ListImages together (at the end
// at the latest), and each distinct icon is made only once.
void BeginPictureBatch();
void EndPictureBatch();

// Appends exactly one picture to ListImages for the descriptor at path.
void AppendDescriptorPicture(const char* path, const char* fileName);

// Takes back the last picture when its row could not be added.
void RemoveLastPicture();
