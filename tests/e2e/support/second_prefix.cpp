#include "support/second_prefix.h"

#include "support/installation.h"
#include "support/wait.h"

namespace {

std::string ReadWholeFile(const std::string& path)
{
    std::string text;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char chunk[4096];
    DWORD read = 0;
    while (ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0)
        text.append(chunk, read);
    CloseHandle(file);
    return text;
}

// Visits take turns. All of them share the one second prefix, where a
// starter that refuses stays silent while another starter's box shows: two
// tests visiting at once would see each other's starters.
class VisitTurn {
public:
    explicit VisitTurn(DWORD timeoutMs) : mutex_(CreateMutexA(nullptr, FALSE, "ValdunStarterTests.SecondPrefixVisit"))
    {
        const DWORD waited = mutex_ != nullptr ? WaitForSingleObject(mutex_, timeoutMs) : WAIT_FAILED;
        held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
    ~VisitTurn()
    {
        if (held_)
            ReleaseMutex(mutex_);
        if (mutex_ != nullptr)
            CloseHandle(mutex_);
    }
    bool held() const { return held_; }

private:
    HANDLE mutex_;
    bool held_ = false;
};

} // namespace

SecondPrefixStart StartFromSecondPrefix(const std::string& path, DWORD timeoutMs)
{
    SecondPrefixStart start;
    const VisitTurn turn(timeoutMs);
    if (!turn.held())
        return start;
    char temp[MAX_PATH];
    char result[MAX_PATH];
    if (GetTempPathA(MAX_PATH, temp) == 0 || GetTempFileNameA(temp, "vsp", 0, result) == 0)
        return start;
    DeleteFileA(result);
    // Paths as the other prefix reaches them: through the host's file system.
    const std::string starter = HostPathToWindows(UnixPathOf(path).c_str());
    const std::string report = HostPathToWindows(UnixPathOf(result).c_str());
    // The host's shell runs the second prefix's runner outside this prefix's
    // Wine server. Quotes would reach it as they stand, so the paths (which
    // may hold blanks) go by the environment, which is passed on too.
    SetEnvironmentVariableA("VISIT_RUN", STARTER_SECOND_PREFIX_RUN);
    SetEnvironmentVariableA("VISIT_PROGRAM", HostPathToWindows(STARTER_VISITOR_EXE).c_str());
    SetEnvironmentVariableA("VISIT_STARTER", starter.c_str());
    SetEnvironmentVariableA("VISIT_REPORT", report.c_str());
    if (!StartOnHost("/bin/sh", "-c exec${IFS}\"$VISIT_RUN\"${IFS}\"$VISIT_PROGRAM\"${IFS}\"$VISIT_STARTER\"${IFS}"
                                "\"$VISIT_REPORT\""))
        return start;
    if (!WaitUntil([&] { return GetFileAttributesA(result) != INVALID_FILE_ATTRIBUTES; }, timeoutMs))
        return start;
    const std::string text = ReadWholeFile(result);
    DeleteFileA(result);
    const std::size_t dialogLine = text.find("\ndialog ");
    const std::size_t boxStart = text.find('\n', dialogLine + 1);
    if (text.rfind("exit ", 0) != 0 || dialogLine == std::string::npos || boxStart == std::string::npos)
        return start;
    start.finished = true;
    start.exitCode = std::stoul(text.substr(5, dialogLine - 5));
    start.dialog = text.compare(dialogLine + 8, 1, "1") == 0;
    start.box = text.substr(boxStart + 1);
    return start;
}
