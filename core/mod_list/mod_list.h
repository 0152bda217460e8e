// The mod list (control 1001) of either dialog: its rows and the selected
// record.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "core/mod_list/descriptor_reader.h"
#include "core/mod_list/mod_record.h"

// The list control and the pictures its rows show.
struct ModList {
    HWND Control;           // 1001
    HIMAGELIST IconStrip;   // bitmap resource 1, or its 64-pixel drawing
    HIMAGELIST ListImages;  // the control's own: picture i belongs to row i
    // "Valdun2.exe" is absent: the strip's pictures stand in for the icons
    // of the first-generation game.
    bool FirstGeneration;
};

// Prepares the list control: image list, extended styles and its one column.
void PrepareModList(const ModList& list);

// Fills the list from the descriptors of systemDir: "ValdunGame.ini" first,
// then the others in directory order, the row of preselected (a file name)
// selected, each row's texts as reader makes them. The rows of an earlier
// scan, their pictures and records, are replaced.
void ScanModDescriptors(ModList& list, const char* systemDir, const char* preselected, DescriptorReader& reader);

// Appends the row of record with label, selected when fileName is
// preselected. False when the list refused the row.
bool AppendModRow(const ModList& list, ModRecord* record, const char* fileName, const char* label,
                  const char* preselected);

// The record of the single selected row, or null.
ModRecord* GetSelectedMod(const ModList& list);
