// The mod list (control 1001) of either dialog: its pictures, its rows and the
// selected record.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "core/mod_record.h"

// Creates ListImages and loads IconStrip from bitmap resource 1.
void CreateIconLists();

// Gives the dialog its icon: the strip's emblem in the first generation,
// otherwise icon resource 1.
void SetDialogIcon(HWND dialog);

// Creates DialogFont (10 points, "MS Shell Dlg") for dpi, or for the dialog's
// own resolution when dpi is 0, and gives it to controls in place of an
// earlier one.
void CreateDialogFont(HWND dialog, std::initializer_list<HWND> controls, int dpi = 0);
// Deletes DialogFont when the dialog is destroyed.
void DeleteDialogFont();

// Prepares g_state.ModList: image list, extended styles and its one column.
void PrepareModList();

// Fills the list from the descriptors of SystemDir: "ValdunGame.ini" first,
// then the others in directory order.
void ScanModDescriptors();

// Parses one candidate descriptor and adds its row. False when the file is no
// mod descriptor (nothing is then allocated or added).
bool ParseModDescriptor(const char* path);

// The record of the single selected row, or null.
ModRecord* GetSelectedMod();
