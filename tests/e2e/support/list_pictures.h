// The pictures a list shows, read from the screen, and the pictures they
// should be, drawn in the driver.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

constexpr int kListPictureSize = 32;

// 32 x 32 colours, row by row, on the list's background.
using Picture = std::vector<COLORREF>;

// Picture n of the strip (bitmap resource 1) of the program at exePath, its
// magenta shown as the list background.
Picture StripPicture(const std::string& exePath, int n);
// The icon as the starter's list draws it on its background.
Picture IconPicture(HICON icon);
// The large icon ExtractIconExA takes from path at index; empty when none.
Picture FilePicture(const std::string& path, int index);

// Whether the row's picture on the screen is expected. Raises the list's
// window above all others and waits for it to paint.
bool RowShowsPicture(HWND list, int row, const Picture& expected, DWORD timeoutMs = 5000);
