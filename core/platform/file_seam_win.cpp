// The test build's file seam: every call is counted and logged, and one chosen
// call can be made to fail or end the process. What to do comes from the
// environment, read at the first call:
//   STARTER_FAULT_LOG   a file to which each call appends one line:
//                       number, call, file, second file or detail, result
//                       (fields separated by tabs)
//   STARTER_FAULT_AT    the number of the call to act on (the first is 1)
//   STARTER_FAULT       kill     the call is made, then the process ends at once
//                       sharing, access, full, path
//                                the call fails with a sharing violation, a
//                                denied access, a full disk or a missing path
//                       short    a write writes half of its bytes and says so
// Without these the calls go through unchanged.
#ifdef STARTER_FILE_FAULTS

#include "core/platform/file_seam_win.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

enum class Fault { None, Kill, Fail, ShortWrite };

struct Plan {
    FILE* log = nullptr;
    long target = 0;
    Fault fault = Fault::None;
    DWORD error = 0;
    const char* faultName = "";
    long count = 0;
    std::map<HANDLE, std::string> openFiles;  // handle -> the path it was opened with
};

Plan LoadPlan()
{
    Plan plan;
    if (const char* log = std::getenv("STARTER_FAULT_LOG"); log != nullptr && *log != '\0')
        plan.log = std::fopen(log, "ab");
    const char* at = std::getenv("STARTER_FAULT_AT");
    const char* fault = std::getenv("STARTER_FAULT");
    if (at == nullptr || fault == nullptr)
        return plan;
    plan.target = std::strtol(at, nullptr, 10);
    static const struct {
        const char* name;
        Fault fault;
        DWORD error;
    } kFaults[] = {
        {"kill", Fault::Kill, 0},
        {"sharing", Fault::Fail, ERROR_SHARING_VIOLATION},
        {"access", Fault::Fail, ERROR_ACCESS_DENIED},
        {"full", Fault::Fail, ERROR_DISK_FULL},
        {"path", Fault::Fail, ERROR_PATH_NOT_FOUND},
        {"short", Fault::ShortWrite, 0},
    };
    for (const auto& known : kFaults) {
        if (std::strcmp(fault, known.name) == 0) {
            plan.fault = known.fault;
            plan.error = known.error;
            plan.faultName = known.name;
        }
    }
    return plan;
}

Plan& ThePlan()
{
    static Plan plan = LoadPlan();
    return plan;
}

std::string PathOf(HANDLE file)
{
    const Plan& plan = ThePlan();
    auto found = plan.openFiles.find(file);
    return found != plan.openFiles.end() ? found->second : "<handle>";
}

// One call through the seam: numbered when it begins, logged when it ends.
class Call {
public:
    Call(const char* name, std::string path, std::string detail = {})
        : plan_(ThePlan()), number_(++plan_.count), name_(name), path_(std::move(path)), detail_(std::move(detail))
    {
    }

    // True when this call is to fail: the last error is set and the failure
    // logged; the caller returns the call's failure value without calling.
    bool injectedFailure()
    {
        if (number_ != plan_.target || plan_.fault != Fault::Fail)
            return false;
        Log(std::string("injected ") + plan_.faultName);
        SetLastError(plan_.error);
        return true;
    }
    bool shortWrite() const { return number_ == plan_.target && plan_.fault == Fault::ShortWrite; }

    // Logs the platform's answer, then ends the process when this is the call
    // to end it after. The last error is kept for the caller.
    // What the call found (a name, a value), logged after its result.
    void found(std::string what) { found_ = std::move(what); }

    void finish(bool succeeded)
    {
        const DWORD error = GetLastError();
        std::string result = succeeded ? "ok" : "fail " + std::to_string(error);
        if (!found_.empty())
            result += " " + found_;
        if (shortWrite())
            result += " short";
        const bool kill = number_ == plan_.target && plan_.fault == Fault::Kill;
        Log(kill ? result + " kill" : result);
        if (kill)
            TerminateProcess(GetCurrentProcess(), 9);
        SetLastError(error);
    }

private:
    void Log(const std::string& result)
    {
        if (plan_.log == nullptr)
            return;
        std::fprintf(plan_.log, "%ld\t%s\t%s\t%s\t%s\n", number_, name_, path_.c_str(), detail_.c_str(),
                     result.c_str());
        std::fflush(plan_.log);
    }

    Plan& plan_;
    long number_;
    const char* name_;
    std::string path_;
    std::string detail_;
    std::string found_;
};

// Makes one call through the seam: fails it as planned, or makes it and
// logs its result, a result other than failure counting as success.
constexpr BOOL kFailed = FALSE;

template <typename Result, typename Platform>
Result Through(Call& call, Result failure, Platform platform)
{
    if (call.injectedFailure())
        return failure;
    const Result result = platform();
    call.finish(result != failure);
    return result;
}

template <typename Result, typename Platform>
Result Through(Call&& call, Result failure, Platform platform)
{
    return Through(call, failure, platform);
}

std::string Text(const char* text)
{
    return text != nullptr ? text : "<null>";
}

std::string AccessText(DWORD access, DWORD disposition)
{
    std::string text = (access & (GENERIC_WRITE | FILE_WRITE_DATA)) != 0 ? "write"
                       : (access & FILE_WRITE_ATTRIBUTES) != 0          ? "attributes"
                                                                        : "read";
    switch (disposition) {
    case CREATE_NEW: return text + " create-new";
    case CREATE_ALWAYS: return text + " create-always";
    case OPEN_ALWAYS: return text + " open-always";
    case TRUNCATE_EXISTING: return text + " truncate";
    default: return text + " existing";
    }
}

std::string MoveFlags(DWORD flags)
{
    std::string text;
    if (flags & MOVEFILE_REPLACE_EXISTING)
        text += "replace ";
    if (flags & MOVEFILE_WRITE_THROUGH)
        text += "write-through ";
    if (flags & MOVEFILE_COPY_ALLOWED)
        text += "copy-allowed ";
    return text.empty() ? "plain" : text.substr(0, text.size() - 1);
}

} // namespace

namespace FileSeam {

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                   DWORD flags, HANDLE pattern)
{
    return Through(Call("CreateFileA", Text(path), AccessText(access, disposition)), INVALID_HANDLE_VALUE, [&] {
        HANDLE file = ::CreateFileA(path, access, share, security, disposition, flags, pattern);
        if (file != INVALID_HANDLE_VALUE)
            ThePlan().openFiles[file] = Text(path);
        return file;
    });
}

BOOL ReadFile(HANDLE file, LPVOID data, DWORD size, LPDWORD read, LPOVERLAPPED overlapped)
{
    return Through(Call("ReadFile", PathOf(file), std::to_string(size)), kFailed,
                   [&] { return ::ReadFile(file, data, size, read, overlapped); });
}

BOOL WriteFile(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    Call call("WriteFile", PathOf(file), std::to_string(size));
    const DWORD cut = call.shortWrite() ? size / 2 : size;
    return Through(call, kFailed, [&] { return ::WriteFile(file, data, cut, written, overlapped); });
}

BOOL FlushFileBuffers(HANDLE file)
{
    return Through(Call("FlushFileBuffers", PathOf(file)), kFailed, [&] { return ::FlushFileBuffers(file); });
}

DWORD GetFileSize(HANDLE file, LPDWORD high)
{
    return Through(Call("GetFileSize", PathOf(file)), INVALID_FILE_SIZE, [&] { return ::GetFileSize(file, high); });
}

BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size)
{
    return Through(Call("GetFileSizeEx", PathOf(file)), kFailed, [&] { return ::GetFileSizeEx(file, size); });
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG high, DWORD method)
{
    return Through(Call("SetFilePointer", PathOf(file), std::to_string(distance)), INVALID_SET_FILE_POINTER,
                   [&] { return ::SetFilePointer(file, distance, high, method); });
}

BOOL GetFileTime(HANDLE file, LPFILETIME created, LPFILETIME accessed, LPFILETIME written)
{
    return Through(Call("GetFileTime", PathOf(file)), kFailed,
                   [&] { return ::GetFileTime(file, created, accessed, written); });
}

BOOL SetFileTime(HANDLE file, const FILETIME* created, const FILETIME* accessed, const FILETIME* written)
{
    return Through(Call("SetFileTime", PathOf(file)), kFailed,
                   [&] { return ::SetFileTime(file, created, accessed, written); });
}

BOOL GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION information)
{
    return Through(Call("GetFileInformationByHandle", PathOf(file)), kFailed,
                   [&] { return ::GetFileInformationByHandle(file, information); });
}

DWORD GetFileType(HANDLE file)
{
    // A failed type check answers "unknown", as the platform does.
    return Through(Call("GetFileType", PathOf(file)), static_cast<DWORD>(FILE_TYPE_UNKNOWN),
                   [&] { return ::GetFileType(file); });
}

BOOL CopyFileA(LPCSTR source, LPCSTR destination, BOOL failIfExists)
{
    return Through(Call("CopyFileA", Text(source), Text(destination)), kFailed,
                   [&] { return ::CopyFileA(source, destination, failIfExists); });
}

BOOL MoveFileA(LPCSTR source, LPCSTR destination)
{
    return Through(Call("MoveFileA", Text(source), Text(destination)), kFailed,
                   [&] { return ::MoveFileA(source, destination); });
}

BOOL MoveFileExA(LPCSTR source, LPCSTR destination, DWORD flags)
{
    Call call("MoveFileExA", Text(source), Text(destination));
    call.found(MoveFlags(flags));
    return Through(call, kFailed, [&] { return ::MoveFileExA(source, destination, flags); });
}

BOOL DeleteFileA(LPCSTR path)
{
    return Through(Call("DeleteFileA", Text(path)), kFailed, [&] { return ::DeleteFileA(path); });
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security)
{
    return Through(Call("CreateDirectoryA", Text(path)), kFailed, [&] { return ::CreateDirectoryA(path, security); });
}

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA entry)
{
    Call call("FindFirstFileA", Text(pattern));
    return Through(call, INVALID_HANDLE_VALUE, [&] {
        HANDLE search = ::FindFirstFileA(pattern, entry);
        if (search != INVALID_HANDLE_VALUE) {
            ThePlan().openFiles[search] = Text(pattern);
            call.found(entry->cFileName);
        }
        return search;
    });
}

BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA entry)
{
    Call call("FindNextFileA", PathOf(search));
    return Through(call, kFailed, [&] {
        BOOL found = ::FindNextFileA(search, entry);
        if (found)
            call.found(entry->cFileName);
        return found;
    });
}

DWORD GetFileAttributesA(LPCSTR path)
{
    return Through(Call("GetFileAttributesA", Text(path)), INVALID_FILE_ATTRIBUTES,
                   [&] { return ::GetFileAttributesA(path); });
}

BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID data)
{
    return Through(Call("GetFileAttributesExA", Text(path)), kFailed,
                   [&] { return ::GetFileAttributesExA(path, level, data); });
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes)
{
    return Through(Call("SetFileAttributesA", Text(path), std::to_string(attributes)), kFailed,
                   [&] { return ::SetFileAttributesA(path, attributes); });
}

UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name)
{
    Call call("GetTempFileNameA", Text(folder), Text(prefix));
    return Through(call, 0u, [&] {
        UINT number = ::GetTempFileNameA(folder, prefix, unique, name);
        if (number != 0)
            call.found(name);
        return number;
    });
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD room,
                               LPCSTR path)
{
    Call call("GetPrivateProfileStringA", Text(path), Text(section) + "|" + Text(key));
    if (call.injectedFailure()) {
        // The service gives the default when it cannot read the file.
        DWORD count = 0;
        if (buffer != nullptr && room > 0) {
            const char* text = fallback != nullptr ? fallback : "";
            while (text[count] != '\0' && count + 1 < room) {
                buffer[count] = text[count];
                ++count;
            }
            buffer[count] = '\0';
        }
        return count;
    }
    DWORD count = ::GetPrivateProfileStringA(section, key, fallback, buffer, room, path);
    call.finish(true);
    return count;
}

DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR buffer, DWORD room, LPCSTR path)
{
    Call call("GetPrivateProfileSectionA", Text(path), Text(section));
    if (call.injectedFailure()) {
        if (buffer != nullptr && room >= 2)
            buffer[0] = buffer[1] = '\0';
        return 0;
    }
    DWORD count = ::GetPrivateProfileSectionA(section, buffer, room, path);
    call.finish(true);
    return count;
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT fallback, LPCSTR path)
{
    Call call("GetPrivateProfileIntA", Text(path), Text(section) + "|" + Text(key));
    if (call.injectedFailure())
        return static_cast<UINT>(fallback);
    UINT value = ::GetPrivateProfileIntA(section, key, fallback, path);
    call.found(std::to_string(value));
    call.finish(true);
    return value;
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR path)
{
    // The flush (all three null) reports no success under every platform.
    const bool flush = section == nullptr && key == nullptr && value == nullptr;
    Call call("WritePrivateProfileStringA", Text(path), flush ? std::string("flush") : Text(section) + "|" + Text(key));
    if (call.injectedFailure())
        return FALSE;
    BOOL done = ::WritePrivateProfileStringA(section, key, value, path);
    call.finish(done || flush);
    return done;
}

} // namespace FileSeam

#endif
