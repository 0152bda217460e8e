/*
 * Looks for a running message viewer and starts one minimized. StartLogViewer does not look for a
 * running viewer itself, so AppendDeveloperOptions asks IsLogViewerRunning first.
 */
#include "developer/log_viewer.h"

#include <windows.h>

#include "core/platform/file_routines.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/process_list.h"
#include "core/platform/text_routines.h"
#include "core/startup/starter_state.h"

namespace {

constexpr char kViewerName[] = "Qlog.exe";

} // namespace

bool IsLogViewerRunning()
{
    return VisitProcessesNamed(kViewerName, [](DWORD) { return true; });
}

void StartLogViewer(const StartFacts& facts)
{
    char directory[kPathRoom];
    char program[kPathRoom];
    if (!JoinStrings(directory, facts.GameRoot, "_work\\tools\\Qlog\\") ||
        !JoinStrings(program, directory, kViewerName) || !FileExists(program)) {
        // This fallback is not checked for existence: if the viewer is missing here too,
        // CreateProcessA fails and the run goes on without one.
        if (!JoinStrings(directory, facts.SystemDir) || !JoinStrings(program, facts.SystemDir, kViewerName))
            return;
    }

    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINNOACTIVE;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program, nullptr, nullptr, nullptr, FALSE, 0, nullptr, directory, &startup, &process))
        return;
    const OwnedProcess started(process);
    // Returns as soon as the viewer waits for input, or after 5000 ms; the result is ignored
    // because the run goes ahead either way.
    WaitForInputIdle(process.hProcess, kViewerReadyWaitMs);
}
