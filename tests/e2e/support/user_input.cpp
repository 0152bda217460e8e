#include "support/user_input.h"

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

void MovePointerTo(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    LONG x = (rect.left + rect.right) / 2;
    LONG y = (rect.top + rect.bottom) / 2;
    // Absolute coordinates run from 0 to 65535 across the primary screen.
    LONG width = GetSystemMetrics(SM_CXSCREEN);
    LONG height = GetSystemMetrics(SM_CYSCREEN);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, MulDiv(x, 65535, width - 1), MulDiv(y, 65535, height - 1));
}

void Click()
{
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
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

void ClickWindow(HWND window)
{
    MovePointerTo(window);
    Click();
}

void DoubleClickWindow(HWND window)
{
    MovePointerTo(window);
    Click();
    Click();
}
