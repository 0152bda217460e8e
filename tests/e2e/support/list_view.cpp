#include "support/list_view.h"

#include <commctrl.h>

namespace {

// A block of memory in the list's process, freed at the end of its scope.
class RemoteBlock {
public:
    RemoteBlock(HWND window, SIZE_T size) : size_(size)
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
        if (process_ != nullptr)
            address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~RemoteBlock()
    {
        if (address_ != nullptr)
            VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_ != nullptr)
            CloseHandle(process_);
    }
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    bool valid() const { return address_ != nullptr; }
    char* address() const { return static_cast<char*>(address_); }
    bool write(SIZE_T offset, const void* data, SIZE_T size) const
    {
        return WriteProcessMemory(process_, address() + offset, data, size, nullptr) != FALSE;
    }
    bool read(SIZE_T offset, void* data, SIZE_T size) const
    {
        return ReadProcessMemory(process_, address() + offset, data, size, nullptr) != FALSE;
    }

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
    SIZE_T size_;
};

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
        item.pszText = block.address() + sizeof(LVITEMA);
        item.cchTextMax = static_cast<int>(kTextRoom);
        block.write(0, &item, sizeof item);
        SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(block.address()));
        block.read(0, &item, sizeof item);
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
