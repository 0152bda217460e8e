// The mod list control: its set-up, the descriptor scan, the rows and the
// selected record.
#include "core/mod_list/mod_list.h"

#include <commctrl.h>

#include <vector>

#include "core/mod_list/descriptor_text.h"
#include "core/mod_list/list_pictures.h"
#include "core/mod_list/mod_descriptor.h"
#include "core/platform/file_seam_win.h"
#include "core/platform/installation_files.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/text_routines.h"

namespace {

// "ValdunGame.ini" first, then the others in directory order.
void ParseEveryDescriptor(const ModList& list, const char* systemDir, const char* preselected, DescriptorReader& reader)
{
    // A name that cannot be joined into path is skipped, and the parse result is ignored: a file
    // that is no mod descriptor just adds no row.
    const auto parse = [&](const char* fileName) {
        char path[kPathRoom];
        if (JoinStrings(path, systemDir, fileName) != nullptr)
            ParseModDescriptor(list, path, preselected, reader);
    };
    parse(kGameDescriptor);

    char pattern[kPathRoom];
    if (JoinStrings(pattern, systemDir, "*.ini") == nullptr)
        return;
    WIN32_FIND_DATAA entry;
    OwnedFind search(FileSeam::FindFirstFileA(pattern, &entry));
    if (!search)
        return;
    // FindFirstFileA has already filled entry, so the body runs before the first step. The game's
    // own descriptor is passed over in any letter case, since it was parsed above and would get a
    // second row.
    do {
        if (lstrcmpiA(entry.cFileName, kGameDescriptor) != 0)
            parse(entry.cFileName);
    } while (FileSeam::FindNextFileA(search.get(), &entry));
}

// The rows of an earlier scan go, with their pictures and records.
void RemoveModRows(const ModList& modList)
{
    HWND list = modList.Control;
    // Gathered before the rows are deleted, because the item data that points to the records goes
    // with them.
    std::vector<ModRecord*> records;
    const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        LVITEMA item = {};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        if (SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) && item.lParam != 0)
            records.push_back(reinterpret_cast<ModRecord*>(item.lParam));
    }
    // The records outlive their rows: the dialog hears of the removal and
    // may still read the selected one.
    SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
    // Index -1 removes every picture. New rows count their pictures from 0 again, so a leftover
    // one would shift the pairing.
    if (modList.ListImages != nullptr)
        ImageList_Remove(modList.ListImages, -1);
    for (ModRecord* record : records)
        FreeModRecord(record);
}

} // namespace

void PrepareModList(const ModList& modList)
{
    HWND list = modList.Control;
    SendMessageA(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(modList.ListImages));
    // The third argument is a mask: each of these two calls changes its own style bit and leaves
    // the others as they are.
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    SendMessageA(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FLATSB, LVS_EX_FLATSB);

    RECT outer = {};
    GetWindowRect(list, &outer);
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>("");
    // Leaves room for both borders and a vertical scroll bar, so that the bar's arrival does not
    // make the column too wide: 300 pixels with edges of 2 and a bar of 17 give 279.
    column.cx = (outer.right - outer.left) - 2 * GetSystemMetrics(SM_CXEDGE) - GetSystemMetrics(SM_CXVSCROLL);
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
}

void ScanModDescriptors(ModList& modList, const char* systemDir, const char* preselected, DescriptorReader& reader)
{
    // Drawn once when full, not once per row.
    HWND list = modList.Control;
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    RemoveModRows(modList);
    BeginPictureBatch(modList);
    ParseEveryDescriptor(modList, systemDir, preselected, reader);
    // Waiting pictures must be in ListImages before redrawing is back on, since the rows already
    // refer to them by index.
    EndPictureBatch();
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    // Turning redrawing on does not itself paint what changed while it was off.
    InvalidateRect(list, nullptr, TRUE);

    // A row chosen with "-game:" may lie below the visible part of the list.
    int selected = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    // The search gives -1 when no row is selected; FALSE asks for the whole row to be visible, not
    // just a part.
    if (selected >= 0)
        SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(selected), FALSE);
}

bool AppendModRow(const ModList& list, ModRecord* record, const char* fileName, const char* label,
                  const char* preselected)
{
    // The count before the insert is the index of both the new row and its picture: with three
    // rows present, both are 3. The picture must therefore be appended exactly once for each row.
    int row = static_cast<int>(SendMessageA(list.Control, LVM_GETITEMCOUNT, 0, 0));
    LVITEMA item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = row;
    item.pszText = const_cast<char*>(label);
    item.iImage = row;
    item.lParam = reinterpret_cast<LPARAM>(record);
    if (lstrcmpiA(fileName, preselected) == 0) {
        item.mask |= LVIF_STATE;
        item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    }
    // The message answers with the new index, or with -1 on failure, which no count can equal. On
    // false the record is still the caller's to free.
    return SendMessageA(list.Control, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) == row;
}

// The pointer is borrowed from the row: the next ScanModDescriptors frees the record, so it must
// not be kept across a scan.
ModRecord* GetSelectedMod(const ModList& modList)
{
    HWND list = modList.Control;
    if (SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0) != 1)
        return nullptr;
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    if (item.iItem < 0 || !SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<ModRecord*>(item.lParam);
}
