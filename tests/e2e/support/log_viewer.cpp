/*
 * Walks a snapshot of the running processes to end the viewers among them, and reads the file in
 * which the viewer records its starts.
 */
#include "support/log_viewer.h"

#include <windows.h>
#include <tlhelp32.h>

void EndLogViewers()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, "Qlog.exe") != 0)
            continue;
        if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entry.th32ProcessID)) {
            TerminateProcess(process, 0);
            // TerminateProcess returns before the process is gone; the wait, which needs the
            // SYNCHRONIZE right, gives it up to 5 seconds.
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
}

std::string LogViewerStarts(const GameInstallation& installation, const std::string& folder)
{
    std::string record = folder + "qlog-started.txt";
    // No record file reads as an empty text, the same as no starts.
    return installation.exists(record) ? installation.readFile(record) : "";
}
