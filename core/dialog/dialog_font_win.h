// The font of the mod list and the launch buttons of either dialog: the
// template's face at the screen's resolution.
#pragma once

#include <windows.h>

#include <initializer_list>

// Creates the dialog font (10 points, "MS Shell Dlg") for dpi, or for the
// dialog's own resolution when dpi is 0, and gives it to controls in place of
// an earlier one.
void CreateDialogFont(HWND dialog, std::initializer_list<HWND> controls, int dpi = 0);
// Deletes the dialog font when the dialog is destroyed.
void DeleteDialogFont();
