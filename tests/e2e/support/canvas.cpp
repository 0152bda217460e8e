/*
 * GDI draws into memory that this process indexes directly. Teardown reverses construction,
 * because a bitmap still selected into a context cannot be deleted.
 */
#include "support/canvas.h"

Canvas::Canvas(int width, int height) : width_(width), height_(height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // The negative height puts row 0 at the top, as the index in pixel() expects.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    context_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(context_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(context_, bitmap_);
}

Canvas::~Canvas()
{
    SelectObject(context_, old_);
    DeleteObject(bitmap_);
    DeleteDC(context_);
}

COLORREF Canvas::pixel(int x, int y) const
{
    GdiFlush();
    DWORD bgr = bits_[y * width_ + x];
    return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}
