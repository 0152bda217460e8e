// A block of memory in another window's process, for messages whose
// arguments point at memory (list view items, rectangles).
#pragma once

#include <windows.h>

// Freed at the end of its scope.
class RemoteBlock {
public:
    RemoteBlock(HWND window, SIZE_T size);
    ~RemoteBlock();
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    bool valid() const { return address_ != nullptr; }
    char* address() const { return static_cast<char*>(address_); }
    bool write(SIZE_T offset, const void* data, SIZE_T size) const;
    bool read(SIZE_T offset, void* data, SIZE_T size) const;

private:
    HANDLE process_ = nullptr;
    void* address_ = nullptr;
};
