// The one road of the core's file, folder and settings-file calls to the
// platform. Each call here has the name and the arguments of the platform call
// it stands for, so the core calls FileSeam::MoveFileExA where it would call
// MoveFileExA. In the programs each is that call and nothing more.
//
// A test build (STARTER_FILE_FAULTS) counts the calls, writes each to a log
// with its file and its result, and at a chosen call either ends the process
// on the spot, as a power cut would, or makes that call fail with a chosen
// error (see file_seam_win.cpp).
#pragma once

#include <windows.h>

namespace FileSeam {

#ifndef STARTER_FILE_FAULTS

// Files opened by handle.
inline HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                          DWORD flags, HANDLE pattern)
{
    // The leading :: reaches the platform's function. Without it the name would find this inline
    // function first, and the call would recurse without end.
    return ::CreateFileA(path, access, share, security, disposition, flags, pattern);
}
// At the end of a file a synchronous read succeeds with zero bytes in read, so a caller finds the
// end by that count and not by the result.
inline BOOL ReadFile(HANDLE file, LPVOID data, DWORD size, LPDWORD read, LPOVERLAPPED overlapped)
{
    return ::ReadFile(file, data, size, read, overlapped);
}
// Success alone does not mean that all of size was written: compare written with size. The test
// build's short write hands the platform size / 2, so 101 bytes become 50 and the call still
// returns TRUE.
inline BOOL WriteFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    return ::WriteFile(file, data, size, written, overlapped);
}
inline BOOL FlushFileBuffers(HANDLE file) { return ::FlushFileBuffers(file); }
// With high given, INVALID_FILE_SIZE can also be the low half of a real size; only the last error
// tells the two apart.
inline DWORD GetFileSize(HANDLE file, LPDWORD high) { return ::GetFileSize(file, high); }
inline BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size) { return ::GetFileSizeEx(file, size); }
// With high null, distance is a signed 32-bit move; otherwise high supplies the upper half of a
// 64-bit one and receives the upper half of the new position.
inline DWORD SetFilePointer(HANDLE file, LONG distance, PLONG high, DWORD method)
{
    return ::SetFilePointer(file, distance, high, method);
}
inline BOOL GetFileTime(HANDLE file, LPFILETIME created, LPFILETIME accessed, LPFILETIME written)
{
    return ::GetFileTime(file, created, accessed, written);
}
// A null time leaves that time of the file as it was.
inline BOOL SetFileTime(HANDLE file, const FILETIME* created, const FILETIME* accessed, const FILETIME* written)
{
    return ::SetFileTime(file, created, accessed, written);
}
// Works on a handle opened with no access rights, which IdentifyFolder relies on to read a
// folder's volume and index.
inline BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information)
{
    return ::GetFileInformationByHandle(file, information);
}
// FILE_TYPE_UNKNOWN is both an answer and the failure value, so the last error has to separate
// them.
inline DWORD GetFileType(HANDLE file) { return ::GetFileType(file); }

// Files and folders by name.
inline BOOL CopyFileA(LPCSTR source, LPCSTR destination, BOOL failIfExists)
{
    return ::CopyFileA(source, destination, failIfExists);
}
// Fails when the destination exists; replacing a file takes MoveFileExA with
// MOVEFILE_REPLACE_EXISTING.
inline BOOL MoveFileA(LPCSTR source, LPCSTR destination) { return ::MoveFileA(source, destination); }
inline BOOL MoveFileExA(LPCSTR source, LPCSTR destination, DWORD flags)
{
    return ::MoveFileExA(source, destination, flags);
}
inline BOOL DeleteFileA(LPCSTR path) { return ::DeleteFileA(path); }
inline BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security)
{
    return ::CreateDirectoryA(path, security);
}
// The search handle is closed with FindClose, not CloseHandle.
inline HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA entry) { return ::FindFirstFileA(pattern, entry); }
// The normal end of a search is FALSE with ERROR_NO_MORE_FILES, so the test log shows it as "fail
// 18".
inline BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA entry) { return ::FindNextFileA(search, entry); }
inline DWORD GetFileAttributesA(LPCSTR path) { return ::GetFileAttributesA(path); }
inline BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID data)
{
    return ::GetFileAttributesExA(path, level, data);
}
inline BOOL SetFileAttributesA(LPCSTR path, DWORD attributes) { return ::SetFileAttributesA(path, attributes); }
// With unique zero the platform also creates the file, to hold the name; with another value it
// only builds the name. The buffer needs room for MAX_PATH characters.
inline UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name)
{
    return ::GetTempFileNameA(folder, prefix, unique, name);
}

// Settings files.
inline DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD room,
                                      LPCSTR path)
{
    return ::GetPrivateProfileStringA(section, key, fallback, buffer, room, path);
}
// The buffer receives key=value strings, each ended by a null, with one more null after the last.
inline DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD room, LPCSTR path)
{
    return ::GetPrivateProfileSectionA(section, buffer, room, path);
}
// The fallback comes back unsigned: -1 arrives as 4294967295 until it is cast to int.
inline UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT fallback, LPCSTR path)
{
    return ::GetPrivateProfileIntA(section, key, fallback, path);
}
// A null key removes the whole section, and a null value removes the key.
inline BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR path)
{
    return ::WritePrivateProfileStringA(section, key, value, path);
}

#else

// These signatures must match the inline ones above, so change both branches together.
// STARTER_FILE_FAULTS has to be set alike for every source of a program, or some calls would go
// past the count.
HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                   DWORD flags, HANDLE pattern);
BOOL ReadFile(HANDLE file, LPVOID data, DWORD size, LPDWORD read, LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped);
BOOL FlushFileBuffers(HANDLE file);
DWORD GetFileSize(HANDLE file, LPDWORD high);
BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size);
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG high, DWORD method);
BOOL GetFileTime(HANDLE file, LPFILETIME created, LPFILETIME accessed, LPFILETIME written);
BOOL SetFileTime(HANDLE file, const FILETIME* created, const FILETIME* accessed, const FILETIME* written);
BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information);
DWORD GetFileType(HANDLE file);

// One call and one number for the whole copy, so a planned kill comes after the platform has
// finished it, not halfway.
BOOL CopyFileA(LPCSTR source, LPCSTR destination, BOOL failIfExists);
BOOL MoveFileA(LPCSTR source, LPCSTR destination);
BOOL MoveFileExA(LPCSTR source, LPCSTR destination, DWORD flags);
BOOL DeleteFileA(LPCSTR path);
BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security);
// The handle is remembered with its pattern, so that each FindNextFileA line in the log can name
// the search it belongs to.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA entry);
BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA entry);
DWORD GetFileAttributesA(LPCSTR path);
BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID data);
BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);
UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name);

// A planned failure still fills the buffer, with the fallback cut to fit: "abcdef" with room for 4
// gives "abc" and returns 3.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD room, LPCSTR path);
DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD room, LPCSTR path);
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT fallback, LPCSTR path);
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR path);

#endif

} // namespace FileSeam
