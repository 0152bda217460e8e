#include "developer/log_viewer.h"

#include <windows.h>
#include <tlhelp32.h>

#include "core/file_routines.h"
#include "core/starter_state.h"
#include "core/text_routines.h"

namespace {

constexpr char kViewerName[] = "Qlog.exe";

} // namespace

bool IsLogViewerRunning()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    bool found = false;
    for (BOOL more = Process32First(snapshot, &entry); more && !found; more = Process32Next(snapshot, &entry))
        found = lstrcmpiA(entry.szExeFile, kViewerName) == 0;
    CloseHandle(snapshot);
    return found;
}

void StartLogViewer()
{
    char directory[kPathRoom];
    char program[kPathRoom];
    if (!JoinStrings(directory, g_state.GameRoot, "_work\\tools\\Qlog\\") ||
        !JoinStrings(program, directory, kViewerName) || !FileExists(program)) {
        if (!JoinStrings(directory, g_state.SystemDir) || !JoinStrings(program, g_state.SystemDir, kViewerName))
            return;
    }

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINNOACTIVE;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program, nullptr, nullptr, nullptr, FALSE, 0, nullptr, directory, &startup, &process))
        return;
    WaitForInputIdle(process.hProcess, kViewerReadyWaitMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}
