#include "developer/launch_options.h"

#include "core/starter_state.h"
#include "developer/launch_switches.h"
#include "developer/log_viewer.h"
#include "resources/resource_ids.h"

void AppendDeveloperOptions(HWND dialog, char* commandLine, std::size_t room)
{
    LaunchOptionStates states;
    for (std::size_t i = 0; i < kSwitchCount; ++i)
        states.checked[i] = IsDlgButtonChecked(dialog, kSwitchBoxes[i].id) != BST_UNCHECKED;
    states.levelPosition = static_cast<unsigned long>(SendDlgItemMessageA(dialog, IDC_LEVEL, TBM_GETPOS, 0, 0));
    states.closeAfterRun = g_state.CloseAfterRun != 0;

    // Room for whatever part of the text could still fit the line; a stored
    // text may be longer than the edit's own limit.
    char parameters[kCommandLineRoom];
    if (SendDlgItemMessageA(dialog, IDC_PARAMETERS, WM_GETTEXTLENGTH, 0, 0) > 0 &&
        GetDlgItemTextA(dialog, IDC_PARAMETERS, parameters, static_cast<int>(sizeof(parameters))) > 0)
        states.parameters = parameters;

    if (AppendLaunchOptions(commandLine, room, states) && !IsLogViewerRunning())
        StartLogViewer();
}
