/*
 * Exchanges item structures with a list view in another process: they are placed in a RemoteBlock,
 * the message carries the block's address, and answers are copied back. When the block can't be
 * made, reading gives no rows and selecting changes nothing.
 */
#include "support/list_view.h"

#include <commctrl.h>

#include "support/remote_block.h"

namespace {

constexpr SIZE_T kTextRoom = 4100;

} // namespace

std::vector<ListRow> ReadListRows(HWND list)
{
    std::vector<ListRow> rows;
    RemoteBlock block(list, sizeof(LVITEMA) + kTextRoom);
    if (!block.valid())
        return rows;
    int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE;
        item.iItem = i;
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        // The text buffer follows the item in the same block, and pszText must hold its address in
        // the list's process, not in this one.
        item.pszText = block.address() + sizeof(LVITEMA);
        item.cchTextMax = static_cast<int>(kTextRoom);
        block.write(0, &item, sizeof item);
        SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(block.address()));
        block.read(0, &item, sizeof item);
        // The array is zeroed and its last byte is never copied over, so the text is terminated
        // whatever the block holds.
        char text[kTextRoom] = {};
        block.read(sizeof(LVITEMA), text, kTextRoom - 1);
        ListRow row;
        row.text = text;
        row.image = item.iImage;
        row.selected = (item.state & LVIS_SELECTED) != 0;
        row.focused = (item.state & LVIS_FOCUSED) != 0;
        rows.push_back(row);
    }
    return rows;
}

void SelectListRow(HWND list, int index)
{
    RemoteBlock block(list, sizeof(LVITEMA));
    if (!block.valid())
        return;
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    block.write(0, &item, sizeof item);
    // Index -1 applies the change to every item, so no earlier selection survives next to the new
    // row.
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(block.address()));
    if (index < 0)
        return;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    block.write(0, &item, sizeof item);
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(block.address()));
}

int SelectedListRow(HWND list)
{
    return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}
