/*
 * Decides whether a list row shows a given icon by comparing screen pixels with a picture drawn
 * here. StripPicture, IconPicture and FilePicture supply the expected colours on the system window
 * colour, and an empty picture means the source could not be loaded. RowShowsPicture then finds
 * the icon's rectangle, copies that part of the desktop and searches it until the picture turns up
 * or the time runs out.
 */
#include "support/list_pictures.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstdlib>

#include "support/canvas.h"
#include "support/remote_block.h"
#include "support/wait.h"

namespace {

constexpr int kPixels = kListPictureSize * kListPictureSize;

COLORREF Background()
{
    return GetSysColor(COLOR_WINDOW);
}

Picture Read(const Canvas& canvas, int left, int top)
{
    Picture picture(kPixels);
    for (int y = 0; y < kListPictureSize; ++y) {
        for (int x = 0; x < kListPictureSize; ++x)
            picture[y * kListPictureSize + x] = canvas.pixel(left + x, top + y);
    }
    return picture;
}

bool Near(COLORREF a, COLORREF b)
{
    // Each channel may be off by 8: 100 matches 108 but not 109.
    return std::abs(GetRValue(a) - GetRValue(b)) <= 8 && std::abs(GetGValue(a) - GetGValue(b)) <= 8 &&
           std::abs(GetBValue(a) - GetBValue(b)) <= 8;
}

// At most 1 in 50 pixels may differ (edges of icons with partial alpha).
bool Matches(const Canvas& screen, int left, int top, const Picture& expected)
{
    int misses = 0;
    for (int y = 0; y < kListPictureSize; ++y) {
        for (int x = 0; x < kListPictureSize; ++x) {
            // Only a differing pixel raises the count. The limit is 1024 / 50 = 20, so the 21st
            // miss ends the comparison.
            if (!Near(screen.pixel(left + x, top + y), expected[y * kListPictureSize + x]) && ++misses > kPixels / 50)
                return false;
        }
    }
    return true;
}

// The row's icon rectangle in screen coordinates.
bool IconRect(HWND list, int row, RECT& rect)
{
    // The message carries a pointer that the list's own process follows, so the rectangle has to
    // live there and is copied over and back.
    RemoteBlock block(list, sizeof(RECT));
    rect = {};
    // LVM_GETITEMRECT takes the wanted part of the item from left and then overwrites the
    // structure, so this must be set before the block is written.
    rect.left = LVIR_ICON;
    if (!block.valid() || !block.write(0, &rect, sizeof rect) ||
        !SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(block.address())) ||
        !block.read(0, &rect, sizeof rect))
        return false;
    // The two points are the rectangle's corners, and the null target window stands for the
    // screen.
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return true;
}

} // namespace

Picture StripPicture(const std::string& exePath, int n)
{
    Picture picture;
    HMODULE module = LoadLibraryExA(exePath.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr)
        return picture;
    HANDLE strip = LoadImageA(module, MAKEINTRESOURCEA(1), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (strip != nullptr) {
        Canvas canvas(kListPictureSize, kListPictureSize);
        HDC source = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(source, strip);
        // The pictures lie side by side, so picture 2 begins at x = 64.
        BitBlt(canvas.context(), 0, 0, kListPictureSize, kListPictureSize, source, n * kListPictureSize, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
        DeleteObject(strip);
        picture = Read(canvas, 0, 0);
        for (COLORREF& colour : picture) {
            if (colour == RGB(255, 0, 255))
                colour = Background();
        }
    }
    FreeLibrary(module);
    return picture;
}

Picture IconPicture(HICON icon)
{
    Canvas canvas(kListPictureSize, kListPictureSize);
    HBRUSH brush = CreateSolidBrush(Background());
    RECT all = {0, 0, kListPictureSize, kListPictureSize};
    FillRect(canvas.context(), &all, brush);
    DeleteObject(brush);
    // Drawn through an image list of the list's kind, which keeps a mask
    // instead of soft alpha edges.
    HIMAGELIST images = ImageList_Create(kListPictureSize, kListPictureSize, ILC_MASK | ILC_COLORDDB, 1, 1);
    // Index -1 appends the icon, which becomes image 0 of the new list.
    ImageList_ReplaceIcon(images, -1, icon);
    ImageList_Draw(images, 0, canvas.context(), 0, 0, ILD_TRANSPARENT);
    ImageList_Destroy(images);
    return Read(canvas, 0, 0);
}

Picture FilePicture(const std::string& path, int index)
{
    HICON icon = nullptr;
    UINT taken = ExtractIconExA(path.c_str(), index, &icon, nullptr, 1);
    // ExtractIconExA can signal failure with UINT_MAX, so a nonzero count alone does not prove
    // that an icon came back.
    if (taken == 0 || taken == UINT_MAX || icon == nullptr)
        return {};
    Picture picture = IconPicture(icon);
    DestroyIcon(icon);
    return picture;
}

bool RowShowsPicture(HWND list, int row, const Picture& expected, DWORD timeoutMs)
{
    // Matches reads all 1024 colours of expected, so an empty picture is turned away here.
    if (expected.size() != kPixels)
        return false;
    HWND dialog = GetAncestor(list, GA_ROOT);
    // The pixels come from the desktop, so a window covering the list would be compared in its
    // place. The dialog stays topmost afterwards.
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return WaitUntil(
        [&] {
            RECT rect;
            if (!IconRect(list, row, rect))
                return false;
            int width = rect.right - rect.left;
            int height = rect.bottom - rect.top;
            if (width < kListPictureSize || height < kListPictureSize)
                return false;
            Canvas screen(width, height);
            HDC desktop = GetDC(nullptr);
            BitBlt(screen.context(), 0, 0, width, height, desktop, rect.left, rect.top, SRCCOPY);
            ReleaseDC(nullptr, desktop);
            // The rectangle may be larger than the icon, so each offset that fits is tried: 40 x
            // 34 gives 9 x 3 = 27 positions.
            for (int top = 0; top + kListPictureSize <= height; ++top) {
                for (int left = 0; left + kListPictureSize <= width; ++left) {
                    if (Matches(screen, left, top, expected))
                        return true;
                }
            }
            return false;
        },
        timeoutMs);
}
