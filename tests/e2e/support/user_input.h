// Keyboard and mouse input as a user gives it: through the system's input
// queue to the foreground window, so that thread keyboard hooks see it.
#pragma once

#include <windows.h>

// Makes window the foreground window; false when it did not become so.
bool BringToFront(HWND window);

void KeyDown(WORD key);
void KeyUp(WORD key);
void TapKey(WORD key);  // press and release

// Holds a key (VK_LSHIFT, VK_RSHIFT...) for the life of the object.
class HeldKey {
public:
    explicit HeldKey(WORD key) : key_(key) { KeyDown(key_); }
    ~HeldKey();
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    WORD key_;
};

// A click at a point of the screen, with the given buttons.
void ClickAt(POINT point, DWORD down = MOUSEEVENTF_LEFTDOWN, DWORD up = MOUSEEVENTF_LEFTUP);
// A left click on the middle of a window.
void ClickWindow(HWND window);
// Clicks a cleared checkbox; true once it shows checked.
bool CheckByClick(HWND box);
// A left double click on the middle of a row of a list view.
void DoubleClickListRow(HWND list, int index);
