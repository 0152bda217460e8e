// Owners of Windows resources: each releases what it holds when it goes out
// of scope, so that no path through a routine forgets a handle.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <utility>

// Owns one Windows resource at a time, with a traits class supplying the handle type, the value
// that means nothing is held and the call that gives the resource back. Ownership moves through
// release(), which empties the owner, and reset(), which frees the old handle before storing the
// new one. Moves and destruction rest on these two, and the declared moves rule out copying.
// WindowDc stands apart because returning its context also needs the window, while OwnedProcess
// adopts both handles of a started process.
template <typename Traits>
class Owned {
public:
    using Handle = typename Traits::Handle;

    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    Owned(Owned&& other) noexcept : handle_(other.release()) {}
    Owned& operator=(Owned&& other) noexcept
    {
        // Moving an owner onto itself keeps the handle: release() empties it first, so reset()
        // finds nothing to free and stores it back.
        reset(other.release());
        return *this;
    }
    ~Owned() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::Empty(); }
    // For the calls that return a handle through a pointer.
    Handle* put()
    {
        // The called function overwrites the handle without freeing it, so an earlier one must go
        // first.
        reset();
        return &handle_;
    }
    // The caller must now free the handle, since the destructor finds the owner empty.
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

// Only null counts as empty here, so a failed CreateFile result would pass as held;
// FileHandleTraits covers that case.
struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return nullptr; }
    static void Release(Handle handle) { CloseHandle(handle); }
};

// Files and snapshots: the calls that open them give INVALID_HANDLE_VALUE.
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static void Release(Handle handle) { CloseHandle(handle); }
};

// Search handles must be closed with FindClose, not CloseHandle, hence traits apart from those for
// files.
struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Empty() { return INVALID_HANDLE_VALUE; }
    static void Release(Handle handle) { FindClose(handle); }
};

struct RegistryKeyTraits {
    using Handle = HKEY;
    static Handle Empty() { return nullptr; }
    static void Release(Handle key) { RegCloseKey(key); }
};

template <typename Object>
struct GdiObjectTraits {
    using Handle = Object;
    static Handle Empty() { return nullptr; }
    static void Release(Handle object) { DeleteObject(object); }
};

// For contexts made with CreateCompatibleDC; one from GetDC goes back through ReleaseDC, as in
// WindowDc.
struct MemoryDcTraits {
    using Handle = HDC;
    static Handle Empty() { return nullptr; }
    static void Release(Handle context) { DeleteDC(context); }
};

// Only for icons the program created: DestroyIcon must not be used on a shared icon.
struct IconTraits {
    using Handle = HICON;
    static Handle Empty() { return nullptr; }
    static void Release(Handle icon) { DestroyIcon(icon); }
};

struct ImageListTraits {
    using Handle = HIMAGELIST;
    static Handle Empty() { return nullptr; }
    static void Release(Handle list) { ImageList_Destroy(list); }
};

struct WindowsHookTraits {
    using Handle = HHOOK;
    static Handle Empty() { return nullptr; }
    static void Release(Handle hook) { UnhookWindowsHookEx(hook); }
};

struct WinEventHookTraits {
    using Handle = HWINEVENTHOOK;
    static Handle Empty() { return nullptr; }
    static void Release(Handle hook) { UnhookWinEvent(hook); }
};

// Memory the system allocated for the caller (FORMAT_MESSAGE_ALLOCATE_BUFFER).
struct LocalTextTraits {
    using Handle = char*;
    static Handle Empty() { return nullptr; }
    static void Release(Handle text) { LocalFree(text); }
};

using OwnedHandle = Owned<KernelHandleTraits>;
using OwnedFile = Owned<FileHandleTraits>;
using OwnedFind = Owned<FindHandleTraits>;
using OwnedKey = Owned<RegistryKeyTraits>;
using OwnedBitmap = Owned<GdiObjectTraits<HBITMAP>>;
using OwnedFont = Owned<GdiObjectTraits<HFONT>>;
using OwnedMemoryDc = Owned<MemoryDcTraits>;
using OwnedIcon = Owned<IconTraits>;
using OwnedImageList = Owned<ImageListTraits>;
using OwnedHook = Owned<WindowsHookTraits>;
using OwnedWinEventHook = Owned<WinEventHookTraits>;
using OwnedLocalText = Owned<LocalTextTraits>;

// A window's device context, given back to the window.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), context_(GetDC(window)) {}
    // A copy would release the same context twice.
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc()
    {
        // GetDC gives null on failure, which leaves nothing to return.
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
    // Takes over both handles, so the caller must not close them; closing them does not end the
    // process.
    explicit OwnedProcess(const PROCESS_INFORMATION& started) : process(started.hProcess), thread(started.hThread) {}
};
