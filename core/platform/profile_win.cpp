#include "core/platform/profile.h"

#include <windows.h>

#include "core/platform/file_routines.h"
#include "core/platform/file_seam_win.h"

#include <climits>
#include <vector>

namespace {

// What the service leaves after giving the default for a missing key or
// file. A folder not found is no such answer: the settings files lie in the
// starter's own folder, so that one was away for a moment.
bool IsMissingValueError(DWORD error)
{
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND;
}

} // namespace

std::size_t ReadProfileText(const char* path, const char* section, const char* key,
                            const char* fallback, char* buffer, std::size_t room)
{
    if (buffer == nullptr || room == 0)
        return 0;
    buffer[0] = '\0';
    return FileSeam::GetPrivateProfileStringA(section, key, fallback, buffer, static_cast<DWORD>(room), path);
}

bool ReadProfileValueWhole(const char* path, const char* section, const char* key, std::string& value)
{
    // The service gives the default for a missing key, for a file it cannot
    // read, and for a value equal to it: the last error tells the second,
    // and a second default the third.
    static const char kMissingA[] = "\x01missing-a\x01";
    static const char kMissingB[] = "\x01missing-b\x01";
    const char* fallback = kMissingA;
    std::vector<char> buffer(4100);
    for (;;) {
        const DWORD room = static_cast<DWORD>(buffer.size());
        SetLastError(ERROR_SUCCESS);
        const DWORD count = FileSeam::GetPrivateProfileStringA(section, key, fallback, buffer.data(), room, path);
        if (count + 1 >= room) {
            if (buffer.size() >= (1u << 26)) {  // a settings value of 64 MB is not a setting
                SetLastError(ERROR_FILE_TOO_LARGE);
                return false;
            }
            buffer.resize(buffer.size() * 4);
            continue;
        }
        value.assign(buffer.data(), count);
        if (value != fallback)
            return true;
        const DWORD error = GetLastError();
        if (!IsMissingValueError(error))
            return false;
        if (fallback == kMissingB) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return false;
        }
        fallback = kMissingB;
    }
}

std::size_t ReadProfileSection(const char* path, const char* section, char* buffer, std::size_t room)
{
    if (buffer == nullptr || room < 2)
        return 0;
    return FileSeam::GetPrivateProfileSectionA(section, buffer, static_cast<DWORD>(room), path);
}

bool ReadProfileNumber(const char* path, const char* section, const char* key, int fallback, int& value)
{
    // No value is ever this one: it stands for "nothing read", whose cause
    // only the last error tells.
    constexpr INT kNothingRead = INT_MIN;
    SetLastError(ERROR_SUCCESS);
    value = static_cast<int>(FileSeam::GetPrivateProfileIntA(section, key, kNothingRead, path));
    if (value != kNothingRead)
        return true;
    const DWORD error = GetLastError();
    value = fallback;
    return IsMissingValueError(error);
}

bool WriteProfileText(const char* path, const char* section, const char* key, const char* value)
{
    // The platform rewrites the whole file in place, so a crash in the middle
    // would leave it cut: an existing file is changed in a draft beside it,
    // which is put on disk and then replaces it in one step.
    const DWORD attributes = FileSeam::GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (!FileSeam::WritePrivateProfileStringA(section, key, value, path))
            return false;
        FlushProfile(path);
        return true;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        SetLastError(ERROR_FILE_READ_ONLY);
        return false;
    }
    return ChangeThroughDraft(path, [&](const char* draft) {
        return FileSeam::CopyFileA(path, draft, FALSE) && FileSeam::WritePrivateProfileStringA(section, key, value, draft);
    });
}

void FlushProfile(const char* path)
{
    // Settings are written straight to their file: what is left is to put
    // the file's data on disk.
    FileSeam::WritePrivateProfileStringA(nullptr, nullptr, nullptr, path);
    FlushFileToDisk(path);
}
