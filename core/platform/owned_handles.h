// Owners of Windows resources: each releases what it holds when it goes out
// of scope, so that no path through a routine forgets a handle.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <utility>

template <typename Traits>
class Owned {
public:
    using Handle = typename Traits::Handle;

    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    Owned(Owned&& other) noexcept : handle_(other.release()) {}
    Owned& operator=(Owned&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Owned() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::Empty(); }
    // For the calls that return a handle through a pointer.
    Handle* put()
    {
        reset();
        return &handle_;
    }
    Handle release() { return std::exchange(handle_, Traits::Empty()); }
    // Releasing keeps the last error: it still tells why the step before failed.
    void reset(Handle handle = Traits::Empty())
    {
        if (handle_ != Traits::Empty()) {
            const DWORD error = GetLastError();
            Traits::Release(handle_);
            SetLastError(error);
        }
        handle_ = handle;
    }

private:
    Handle handle_ = Traits::Empty();
};

// The release calls, as functions whose address is the same in every file.
namespace release {
inline void Close(HANDLE handle) { CloseHandle(handle); }
inline void EndSearch(HANDLE search) { FindClose(search); }
inline void CloseKey(HKEY key) { RegCloseKey(key); }
inline void DeleteBitmap(HBITMAP bitmap) { DeleteObject(bitmap); }
inline void DeleteFont(HFONT font) { DeleteObject(font); }
inline void DeleteMemoryDc(HDC context) { DeleteDC(context); }
inline void DeleteIcon(HICON icon) { DestroyIcon(icon); }
inline void DeleteImageList(HIMAGELIST list) { ImageList_Destroy(list); }
inline void Unhook(HHOOK hook) { UnhookWindowsHookEx(hook); }
inline void UnhookEvents(HWINEVENTHOOK hook) { UnhookWinEvent(hook); }
inline void FreeLocal(char* text) { LocalFree(text); }
} // namespace release

// Most handles are empty when null.
template <typename H, void (*Free)(H)>
struct NullIsEmpty {
    using Handle = H;
    static Handle Empty() { return nullptr; }
    static void Release(Handle handle) { Free(handle); }
};

// Files, snapshots and searches: the calls that open them give
// INVALID_HANDLE_VALUE.
template <void (*Free)(HANDLE)>
struct InvalidIsEmpty {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static void Release(Handle handle) { Free(handle); }
};

using OwnedHandle = Owned<NullIsEmpty<HANDLE, release::Close>>;
using OwnedFile = Owned<InvalidIsEmpty<release::Close>>;
using OwnedFind = Owned<InvalidIsEmpty<release::EndSearch>>;
using OwnedKey = Owned<NullIsEmpty<HKEY, release::CloseKey>>;
using OwnedBitmap = Owned<NullIsEmpty<HBITMAP, release::DeleteBitmap>>;
using OwnedFont = Owned<NullIsEmpty<HFONT, release::DeleteFont>>;
using OwnedMemoryDc = Owned<NullIsEmpty<HDC, release::DeleteMemoryDc>>;
using OwnedIcon = Owned<NullIsEmpty<HICON, release::DeleteIcon>>;
using OwnedImageList = Owned<NullIsEmpty<HIMAGELIST, release::DeleteImageList>>;
using OwnedHook = Owned<NullIsEmpty<HHOOK, release::Unhook>>;
using OwnedWinEventHook = Owned<NullIsEmpty<HWINEVENTHOOK, release::UnhookEvents>>;
// Memory the system allocated for the caller (FORMAT_MESSAGE_ALLOCATE_BUFFER).
using OwnedLocalText = Owned<NullIsEmpty<char*, release::FreeLocal>>;

// A window's device context, given back to the window.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), context_(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc()
    {
        if (context_ != nullptr)
            ReleaseDC(window_, context_);
    }
    HDC get() const { return context_; }

private:
    HWND window_;
    HDC context_;
};

// The two handles CreateProcess gives.
struct OwnedProcess {
    OwnedHandle process;
    OwnedHandle thread;
    explicit OwnedProcess(const PROCESS_INFORMATION& started) : process(started.hProcess), thread(started.hThread) {}
};
