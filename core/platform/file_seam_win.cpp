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
//                       power    as kill, for a power cut: the tests then take
//                                back what the disk may not hold (below)
//   STARTER_POWER_DIR   a folder (outside the installation) where each call
//                       that changes the disk records what it changed, so that
//                       a test can rewrite the installation into a state a
//                       power cut may leave: "record.txt", one line a change,
//                       fields separated by tabs, and a file for each byte
//                       string. Before a file is first changed by this process,
//                       its state (absent, file or folder; attributes; times;
//                       content) is recorded; then, for each change:
//                         create PATH ATTRIBUTES WRITTEN ACCESSED   a new file
//                         open PATH HANDLE        a handle that may change it
//                         truncate HANDLE WRITTEN ACCESSED
//                         write HANDLE OFFSET BYTES WRITTEN ACCESSED
//                         time HANDLE WRITTEN ACCESSED
//                         flush HANDLE            FlushFileBuffers
//                         move FROM TO WRITE-THROUGH(0|1)
//                         copy FROM TO ATTRIBUTES WRITTEN ACCESSED BYTES
//                         delete PATH / mkdir PATH / attributes PATH VALUE
//                         profile PATH BYTES WRITTEN ACCESSED (the whole file after)
//                         cut                     the power cut, after its call
//                       Paths are full; a handle is "process:value"; times are
//                       FILETIME numbers; BYTES names the file of the bytes.
// Without these the calls go through unchanged.
#ifdef STARTER_FILE_FAULTS

#include "core/platform/file_seam_win.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

enum class Fault { None, Kill, Fail, ShortWrite };

// The record of changes for a power cut (STARTER_POWER_DIR).
struct PowerRecord {
    std::string folder;  // with a trailing separator; empty: nothing recorded
    FILE* record = nullptr;
    std::set<std::string> seen;  // paths whose state before the first change is recorded
    long blobs = 0;
};

struct Plan {
    FILE* log = nullptr;
    PowerRecord power;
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
    if (const char* power = std::getenv("STARTER_POWER_DIR"); power != nullptr && *power != '\0') {
        plan.power.folder = power;
        if (plan.power.folder.back() != '\\' && plan.power.folder.back() != '/')
            plan.power.folder += '\\';
        plan.power.record = std::fopen((plan.power.folder + "record.txt").c_str(), "ab");
    }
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
        {"power", Fault::Kill, 0},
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

// The power record's parts. Its own file calls go to the platform directly,
// outside the count.
bool Recording()
{
    return ThePlan().power.record != nullptr;
}

std::string FullPath(const std::string& path)
{
    char full[MAX_PATH * 2];
    const DWORD length = ::GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    std::string result = length > 0 && length < sizeof full ? std::string(full, length) : path;
    for (char& ch : result) {
        if (ch == '/')
            ch = '\\';
    }
    while (result.size() > 3 && result.back() == '\\')
        result.pop_back();
    return result;
}

// Appends a line to the record, keeping the last error for the core.
void Record(const std::string& line)
{
    const DWORD error = GetLastError();
    PowerRecord& power = ThePlan().power;
    std::fprintf(power.record, "%s\n", line.c_str());
    std::fflush(power.record);
    SetLastError(error);
}

// Writes bytes to a file of their own; returns its name.
std::string Blob(const std::string& bytes)
{
    PowerRecord& power = ThePlan().power;
    const std::string name = std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++power.blobs) + ".bin";
    if (FILE* file = std::fopen((power.folder + name).c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return name;
}

std::string ReadWhole(const std::string& path)
{
    std::string bytes;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char chunk[65536];
    DWORD read = 0;
    while (::ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    CloseHandle(file);
    return bytes;
}

std::string Number(const FILETIME& time)
{
    return std::to_string((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

bool Attributes(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA& data)
{
    return ::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) != 0;
}

// "WRITTEN<tab>ACCESSED" of the file at path now.
std::string Times(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    Attributes(path, data);
    return Number(data.ftLastWriteTime) + "\t" + Number(data.ftLastAccessTime);
}

// "ATTRIBUTES<tab>WRITTEN<tab>ACCESSED" of the file at path now.
std::string Stamp(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    Attributes(path, data);
    return std::to_string(data.dwFileAttributes) + "\t" + Times(path);
}

// Records the state of path before this process first changes it (or, for
// a file the platform made just now, its absence).
void Before(const std::string& path, bool madeJustNow = false)
{
    PowerRecord& power = ThePlan().power;
    std::string key = path;
    for (char& ch : key)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!power.seen.insert(key).second)
        return;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (madeJustNow || !Attributes(path, data)) {
        Record("image\t" + path + "\tabsent");
        return;
    }
    const bool folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    Record("image\t" + path + (folder ? "\tdir\t" : "\tfile\t") + std::to_string(data.dwFileAttributes) + "\t" +
           Number(data.ftLastWriteTime) + "\t" + Number(data.ftLastAccessTime) + "\t" +
           (folder ? std::string("-") : Blob(ReadWhole(path))));
}

// The full path of a file a call is about to change, its state before
// recorded; empty when nothing is recorded.
std::string Changing(LPCSTR path)
{
    if (!Recording() || path == nullptr)
        return {};
    const std::string full = FullPath(path);
    Before(full);
    return full;
}

std::string HandleName(HANDLE file)
{
    return std::to_string(GetCurrentProcessId()) + ":" +
           std::to_string(static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(file)));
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
        if (kill) {
            if (Recording() && std::strcmp(plan_.faultName, "power") == 0)
                Record("cut");
            TerminateProcess(GetCurrentProcess(), 9);
        }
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

std::string AccessText(DWORD access, DWORD disposition, DWORD flags)
{
    // A folder opened to flush its names changes nothing.
    std::string text = (flags & FILE_FLAG_BACKUP_SEMANTICS) != 0 && (access & GENERIC_WRITE) != 0 ? "folder"
                       : (access & (GENERIC_WRITE | FILE_WRITE_DATA)) != 0                       ? "write"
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

// MoveFileA (plain) and MoveFileExA, logged under the name the core called.
BOOL Move(LPCSTR source, LPCSTR destination, DWORD flags, bool plain)
{
    const std::string from = Changing(source);
    const std::string to = Changing(destination);
    const bool recording = !from.empty() && !to.empty();
    Call call(plain ? "MoveFileA" : "MoveFileExA", Text(source), Text(destination));
    if (!plain)
        call.found(MoveFlags(flags));
    return Through(call, kFailed, [&] {
        const BOOL done = plain ? ::MoveFileA(source, destination) : ::MoveFileExA(source, destination, flags);
        if (done && recording)
            Record("move\t" + from + "\t" + to + "\t" + ((flags & MOVEFILE_WRITE_THROUGH) != 0 ? "1" : "0"));
        return done;
    });
}

} // namespace

namespace FileSeam {

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                   DWORD flags, HANDLE pattern)
{
    // Handles that may change a file (or flush a folder) are recorded for a
    // power cut, with the file they made or emptied.
    const bool changes = Recording() && path != nullptr &&
                         ((access & (GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA |
                                     FILE_WRITE_ATTRIBUTES)) != 0 ||
                          disposition == CREATE_ALWAYS || disposition == CREATE_NEW || disposition == OPEN_ALWAYS ||
                          disposition == TRUNCATE_EXISTING);
    const std::string full = changes ? Changing(path) : std::string();
    const bool existed = changes && ::GetFileAttributesA(full.c_str()) != INVALID_FILE_ATTRIBUTES;
    return Through(Call("CreateFileA", Text(path), AccessText(access, disposition, flags)), INVALID_HANDLE_VALUE, [&] {
        HANDLE file = ::CreateFileA(path, access, share, security, disposition, flags, pattern);
        if (file != INVALID_HANDLE_VALUE) {
            ThePlan().openFiles[file] = Text(path);
            if (changes) {
                if (!existed)
                    Record("create\t" + full + "\t" + Stamp(full));
                Record("open\t" + full + "\t" + HandleName(file));
                if (existed && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING))
                    Record("truncate\t" + HandleName(file) + "\t" + Times(full));
            }
        }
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
    return Through(call, kFailed, [&] {
        LONG high = 0;
        const DWORD low = Recording() ? ::SetFilePointer(file, 0, &high, FILE_CURRENT) : 0;
        const BOOL done = ::WriteFile(file, data, cut, written, overlapped);
        if (done && Recording()) {
            const unsigned long long offset = (static_cast<unsigned long long>(static_cast<DWORD>(high)) << 32) | low;
            const DWORD count = written != nullptr ? *written : cut;
            Record("write\t" + HandleName(file) + "\t" + std::to_string(offset) + "\t" +
                   Blob(std::string(static_cast<const char*>(data), count)) + "\t" + Times(FullPath(PathOf(file))));
        }
        return done;
    });
}

BOOL FlushFileBuffers(HANDLE file)
{
    return Through(Call("FlushFileBuffers", PathOf(file)), kFailed, [&] {
        const BOOL done = ::FlushFileBuffers(file);
        if (done && Recording())
            Record("flush\t" + HandleName(file));
        return done;
    });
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
    return Through(Call("SetFileTime", PathOf(file)), kFailed, [&] {
        const BOOL done = ::SetFileTime(file, created, accessed, written);
        if (done && Recording())
            Record("time\t" + HandleName(file) + "\t" + Times(FullPath(PathOf(file))));
        return done;
    });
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
    const std::string to = Changing(destination);
    return Through(Call("CopyFileA", Text(source), Text(destination)), kFailed, [&] {
        const BOOL done = ::CopyFileA(source, destination, failIfExists);
        if (done && !to.empty())
            Record("copy\t" + FullPath(source) + "\t" + to + "\t" + Stamp(to) + "\t" + Blob(ReadWhole(to)));
        return done;
    });
}

BOOL MoveFileA(LPCSTR source, LPCSTR destination)
{
    return Move(source, destination, 0, true);
}

BOOL MoveFileExA(LPCSTR source, LPCSTR destination, DWORD flags)
{
    return Move(source, destination, flags, false);
}

BOOL DeleteFileA(LPCSTR path)
{
    const std::string full = Changing(path);
    return Through(Call("DeleteFileA", Text(path)), kFailed, [&] {
        const BOOL done = ::DeleteFileA(path);
        if (done && !full.empty())
            Record("delete\t" + full);
        return done;
    });
}

BOOL CreateDirectoryA(LPCSTR path, LPSECURITY_ATTRIBUTES security)
{
    const std::string full = Changing(path);
    return Through(Call("CreateDirectoryA", Text(path)), kFailed, [&] {
        const BOOL done = ::CreateDirectoryA(path, security);
        if (done && !full.empty())
            Record("mkdir\t" + full);
        return done;
    });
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
    const std::string full = Changing(path);
    return Through(Call("SetFileAttributesA", Text(path), std::to_string(attributes)), kFailed, [&] {
        const BOOL done = ::SetFileAttributesA(path, attributes);
        if (done && !full.empty())
            Record("attributes\t" + full + "\t" + std::to_string(::GetFileAttributesA(full.c_str())));
        return done;
    });
}

UINT GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR name)
{
    Call call("GetTempFileNameA", Text(folder), Text(prefix));
    return Through(call, 0u, [&] {
        UINT number = ::GetTempFileNameA(folder, prefix, unique, name);
        if (number != 0) {
            call.found(name);
            // With no number of its own asked for, the platform creates the file.
            if (unique == 0 && Recording()) {
                const std::string full = FullPath(name);
                Before(full, true);
                Record("create\t" + full + "\t" + Stamp(full));
            }
        }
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
    const std::string full = flush ? std::string() : Changing(path);
    BOOL done = ::WritePrivateProfileStringA(section, key, value, path);
    // The platform rewrites the file, and flushes nothing to the disk.
    if (done && !full.empty())
        Record("profile\t" + full + "\t" + Blob(ReadWhole(full)) + "\t" + Times(full));
    call.finish(done || flush);
    return done;
}

} // namespace FileSeam

#endif
