/*
 * Walks a snapshot of the running processes: one started during the walk is not seen, and one
 * listed may have ended before visit gets its id.
 */
#include "core/platform/process_list.h"

#include <tlhelp32.h>

#include "core/platform/owned_handles.h"

bool VisitProcessesNamed(const char* executable, const std::function<bool(DWORD id)>& visit)
{
    const OwnedFile snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot)
        return false;
    PROCESSENTRY32 entry = {};
    // Process32First fails unless dwSize is set first.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
        if (lstrcmpiA(entry.szExeFile, executable) == 0 && visit(entry.th32ProcessID))
            return true;
    }
    return false;
}
