// A second start of a starter from another Wine prefix, as a launcher that
// gives every shortcut its own prefix starts it. Run there by the test
// (support/second_prefix.h): starts the starter at argv[1] and answers it as
// a user who only wants it gone would (its first message box with the box's
// first button, its dialog with its close command), then writes to argv[2]
// what it saw: the exit code, whether the dialog showed, and the first box's
// text.
#include <windows.h>

#include <string>

#include "support/starter_process.h"
#include "support/wait.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string path = argv[1];
    StarterProcess starter(path, "", path.substr(0, path.rfind('\\') + 1));
    if (!starter.started())
        return 3;

    // The first program of a prefix made moments ago can be slow to start on
    // a busy machine: the limits are generous, and the first window or the
    // end is taken as soon as it comes. The test waits 120 s for the visit.
    HWND box = nullptr;
    WaitUntil([&] {
        box = WaitForMessageBox(starter.id(), 0);
        // A box still being built is a window of the dialog class without
        // its text yet: only a whole box, the dialog or the end stops this.
        return box != nullptr || !starter.running() || StarterDialog(starter.id()) != nullptr;
    }, 60000);
    std::string text;
    if (box != nullptr) {
        text = MessageBoxText(box);
        DismissMessageBox(box);
    }
    // A starter that refused ends once its box is answered.
    DWORD exitCode = starter.waitForExit(box != nullptr ? 20000 : 5000);
    bool dialog = false;
    if (exitCode == STILL_ACTIVE) {
        dialog = starter.waitForDialog() != nullptr;
        starter.close();
        exitCode = starter.waitForExit();
    }

    // Written aside and moved into place, so that the test reads it whole.
    const std::string result = argv[2];
    const std::string draft = result + ".draft";
    const std::string content = "exit " + std::to_string(exitCode) + "\ndialog " + (dialog ? "1" : "0") + "\n" + text;
    HANDLE file = CreateFileA(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool whole = file != INVALID_HANDLE_VALUE &&
                       WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
                       written == content.size();
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return whole && MoveFileExA(draft.c_str(), result.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 4;
}
