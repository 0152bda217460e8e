// Reads and changes another process's list view, as a user sees and uses it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct ListRow {
    std::string text;
    int image = -1;
    bool selected = false;
    bool focused = false;
};

std::vector<ListRow> ReadListRows(HWND list);
// Selects and focuses row index (or clears the selection for -1); the dialog
// gets LVN_ITEMCHANGED as from a click.
void SelectListRow(HWND list, int index);
int SelectedListRow(HWND list);
