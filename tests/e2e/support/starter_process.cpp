/*
 * Starts a starter process, finds its windows from outside and answers them by posted messages.
 * The object owns the process handle from the constructor to the destructor, and waitForDialog
 * must have found the dialog before close has anything to act on. The free functions need only a
 * process id or a window: they build on TopLevelWindows, and the dialog and the message boxes
 * share the class #32770, so caption and child controls tell them apart.
 */
#include "support/starter_process.h"

#include "support/wait.h"

StarterProcess::StarterProcess(const std::string& path, const std::string& arguments, const std::string& workingDir)
{
    // The quotes keep a path with blanks in one piece, since CreateProcessA gets no separate
    // program name and takes it from this line.
    std::string commandLine = "\"" + path + "\"";
    if (!arguments.empty())
        commandLine += " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       workingDir.empty() ? nullptr : workingDir.c_str(), &startup, &info)) {
        process_ = info.hProcess;
        id_ = info.dwProcessId;
        CloseHandle(info.hThread);
    } else {
        // Read at once, before another call can replace the error. process_ stays null, which is
        // what started() reports.
        startError_ = GetLastError();
    }
}

StarterProcess::StarterProcess(const GameInstallation& installation, const std::string& arguments)
    : StarterProcess(installation.starterPath(), arguments, installation.root())
{
}

StarterProcess::~StarterProcess()
{
    if (process_ == nullptr)
        return;
    if (running()) {
        TerminateProcess(process_, 99);
        // TerminateProcess returns before the process is gone, so this waits up to 5 s for its
        // real end.
        WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
}

bool StarterProcess::running() const
{
    return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

HWND StarterProcess::waitForDialog(DWORD timeoutMs)
{
    WaitUntil(
        [this] {
            for (HWND window : TopLevelWindows(id_, "#32770")) {
                if (WindowText(window).rfind(" ValdunStarter", 0) == 0) {
                    dialog_ = window;
                    return true;
                }
            }
            // A process that has ended will show no dialog, so the wait stops early. The result is
            // then null, unless an earlier call already stored a dialog.
            return !running();
        },
        timeoutMs);
    return dialog_;
}

DWORD StarterProcess::waitForExit(DWORD timeoutMs)
{
    // A process that never started also gives STILL_ACTIVE, so ask started() first to tell the two
    // apart.
    if (process_ == nullptr || WaitForSingleObject(process_, ScaledTimeout(timeoutMs)) != WAIT_OBJECT_0)
        return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

void StarterProcess::close() const
{
    // Posted, not sent: the caller does not block while the dialog handles it, and has to wait for
    // the exit itself.
    if (dialog_ != nullptr)
        PostMessageA(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

namespace {

struct WindowSearch {
    DWORD processId;
    const char* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) &&
        (search->className == nullptr || lstrcmpiA(ClassNameOf(window).c_str(), search->className) == 0))
        search->found.push_back(window);
    // TRUE keeps the enumeration going, so that all windows of the process are collected and not
    // just the first.
    return TRUE;
}

} // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, const char* className)
{
    WindowSearch search{processId, className, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string WindowText(HWND window)
{
    char text[4096];
    int length = GetWindowTextA(window, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

std::string ClassNameOf(HWND window)
{
    char name[256];
    int length = GetClassNameA(window, name, sizeof name);
    return std::string(name, length > 0 ? length : 0);
}

HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs)
{
    HWND box = nullptr;
    // box holds what the last look found, so it is null after a timeout. A timeoutMs of 0 is used
    // for a single look.
    WaitUntil([&] { return (box = VisibleMessageBox(processId)) != nullptr; }, timeoutMs);
    return box;
}

HWND VisibleMessageBox(DWORD processId)
{
    for (HWND window : TopLevelWindows(processId, "#32770")) {
        // The text control is the mark of a message box. A box whose text is not there yet is
        // passed over and found by a later look.
        if (GetDlgItem(window, 0xFFFF) != nullptr)
            return window;
    }
    return nullptr;
}

HWND StarterDialog(DWORD processId)
{
    for (HWND window : TopLevelWindows(processId, "#32770")) {
        // The caption alone is not enough here: a window with the message text control is a box,
        // whatever its caption.
        if (WindowText(window).rfind(" ValdunStarter", 0) == 0 && GetDlgItem(window, 0xFFFF) == nullptr)
            return window;
    }
    return nullptr;
}

bool StarterIdle(DWORD processId)
{
    HWND dialog = StarterDialog(processId);
    return dialog != nullptr && IsWindowEnabled(GetDlgItem(dialog, 1001)) && VisibleMessageBox(processId) == nullptr;
}

std::string MessageBoxText(HWND box)
{
    return WindowText(GetDlgItem(box, 0xFFFF));
}

void DismissMessageBox(HWND box)
{
    // A message box holds every button it could have; the unused ones are
    // hidden.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (lstrcmpiA(ClassNameOf(child).c_str(), "Button") == 0 && IsWindowVisible(child) &&
            IsWindowEnabled(child)) {
            // The message a real click would cause in the box. If no button is shown and enabled,
            // nothing is posted.
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(child), BN_CLICKED),
                         reinterpret_cast<LPARAM>(child));
            return;
        }
    }
}

void PressMessageBoxButton(HWND box, int id)
{
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

std::string SystemMessageText(DWORD error)
{
    char* text = nullptr;
    // The system allocates the buffer, hence the address of text in place of a buffer and the
    // LocalFree below. Inserts such as %1 stay as they are, because no arguments are given. For an
    // unknown error text stays null, length is 0 and the result is empty.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                      FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                  nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string result(text != nullptr ? text : "", length);
    if (text != nullptr)
        LocalFree(text);
    return result;
}
