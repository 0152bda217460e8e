/*
 * Allocates memory in the process that owns a window and copies bytes to and from it. Construction
 * reports no error, so callers test valid() before they use the address.
 */
#include "support/remote_block.h"

RemoteBlock::RemoteBlock(HWND window, SIZE_T size)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ != nullptr)
        address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBlock::~RemoteBlock()
{
    // The block must be released before the handle is closed, as VirtualFreeEx needs it.
    if (address_ != nullptr)
        VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_ != nullptr)
        CloseHandle(process_);
}

bool RemoteBlock::write(SIZE_T offset, const void* data, SIZE_T size) const
{
    return WriteProcessMemory(process_, address() + offset, data, size, nullptr) != FALSE;
}

bool RemoteBlock::read(SIZE_T offset, void* data, SIZE_T size) const
{
    return ReadProcessMemory(process_, address() + offset, data, size, nullptr) != FALSE;
}
