// The mod list (control 1001) of either dialog: its font, its rows and the
// selected record.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "core/mod_list/mod_record.h"

// Creates the dialog font (10 points, "MS Shell Dlg") for dpi, or for the
// dialog's own resolution when dpi is 0, and gives it to controls in place of
// an earlier one.
void CreateDialogFont(HWND dialog, std::initializer_list<HWND> controls, int dpi = 0);
// Deletes the dialog font when the dialog is destroyed.
void DeleteDialogFont();

// Prepares g_state.ModList: image list, extended styles and its one column.
void PrepareModList();

// Fills the list from the descriptors of SystemDir: "ValdunGame.ini" first,
// then the others in directory order. The rows of an earlier scan, their
// pictures and records, are replaced.
void ScanModDescriptors();

// Appends the row of record with label, selected when fileName is
// PreselectedDescriptor. False when the list refused the row.
bool AppendModRow(ModRecord* record, const char* fileName, const char* label);

// The record of the single selected row, or null.
ModRecord* GetSelectedMod();
