#include "support/user_input.h"

#include <commctrl.h>

#include "support/wait.h"

namespace {

void SendKey(WORD key, DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    // The arrow and editing keys of their own block are extended keys.
    if ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE)
        input.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    SendInput(1, &input, sizeof input);
}

void SendMouse(DWORD flags, LONG x = 0, LONG y = 0)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// Moves the pointer to point and, in the same event, does what flags add.
void SendMouseAt(POINT point, DWORD flags = 0)
{
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    LONG width = GetSystemMetrics(SM_CXSCREEN);
    LONG height = GetSystemMetrics(SM_CYSCREEN);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags, MulDiv(point.x, 65535, width - 1),
              MulDiv(point.y, 65535, height - 1));
}

POINT Middle(const RECT& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The screen rectangle of a row of another process's list view.
RECT ListRowRect(HWND list, int index)
{
    RECT rect = {LVIR_LABEL, 0, 0, 0};
    DWORD processId = 0;
    GetWindowThreadProcessId(list, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr)
        return {};
    void* remote = VirtualAllocEx(process, nullptr, sizeof rect, MEM_COMMIT, PAGE_READWRITE);
    if (remote != nullptr && WriteProcessMemory(process, remote, &rect, sizeof rect, nullptr) &&
        SendMessageA(list, LVM_GETITEMRECT, index, reinterpret_cast<LPARAM>(remote)) &&
        ReadProcessMemory(process, remote, &rect, sizeof rect, nullptr))
        MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    else
        rect = {};
    if (remote != nullptr)
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return rect;
}

} // namespace

bool BringToFront(HWND window)
{
    return WaitUntil(
        [window] {
            if (GetForegroundWindow() != window)
                SetForegroundWindow(window);
            return GetForegroundWindow() == window;
        },
        5000);
}

void KeyDown(WORD key)
{
    SendKey(key, 0);
}

void KeyUp(WORD key)
{
    SendKey(key, KEYEVENTF_KEYUP);
}

void TapKey(WORD key)
{
    KeyDown(key);
    KeyUp(key);
}

HeldKey::~HeldKey()
{
    KeyUp(key_);
    // The next starter must not find it still down.
    WaitUntil([this] { return GetAsyncKeyState(key_) >= 0; }, 2000);
}

void ClickAt(POINT point, DWORD down, DWORD up)
{
    // Both button events carry the point: a pointer motion that the window
    // system reports late cannot move the click elsewhere.
    SendMouseAt(point, down);
    SendMouseAt(point, up);
}

void ClickWindow(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    ClickAt(Middle(rect));
}

bool CheckByClick(HWND box)
{
    ClickWindow(box);
    return WaitUntil([box] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 3000);
}

void DoubleClickListRow(HWND list, int index)
{
    // The dialog must be in front and the pointer over the row before the
    // clicks, or the first click only activates the window.
    BringToFront(GetAncestor(list, GA_ROOT));
    POINT row = Middle(ListRowRect(list, index));
    SendMouseAt(row);
    WaitUntil([&] {
        POINT at;
        return GetCursorPos(&at) && at.x == row.x && at.y == row.y && WindowFromPoint(row) == list;
    }, 2000);
    ClickAt(row);
    ClickAt(row);
}
