// One starter process under test, started as a user starts it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/installation.h"

class StarterProcess {
public:
    // Starts path with arguments (the text behind the quoted program name), in
    // workingDir (the installation's root when empty).
    StarterProcess(const std::string& path, const std::string& arguments, const std::string& workingDir);
    // Starts the installation's own starter.
    explicit StarterProcess(const GameInstallation& installation, const std::string& arguments = "");
    ~StarterProcess();  // ends the process if it still runs
    StarterProcess(const StarterProcess&) = delete;
    StarterProcess& operator=(const StarterProcess&) = delete;

    bool started() const { return process_ != nullptr; }
    DWORD startError() const { return startError_; }  // why it did not start
    DWORD id() const { return id_; }
    HANDLE handle() const { return process_; }

    // The starter's visible main dialog (class #32770, caption beginning with
    // " ValdunStarter"), or null when none appears within timeoutMs.
    HWND waitForDialog(DWORD timeoutMs = 15000);
    HWND dialog() const { return dialog_; }
    HWND control(int id) const { return GetDlgItem(dialog_, id); }

    // The exit code, or STILL_ACTIVE when the process runs on past timeoutMs.
    DWORD waitForExit(DWORD timeoutMs = 15000);
    bool running() const;
    // Asks the dialog to close as its close command would.
    void close() const;

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
    HWND dialog_ = nullptr;
    DWORD startError_ = ERROR_SUCCESS;
};

// Visible top-level windows of a process, optionally only of one class.
std::vector<HWND> TopLevelWindows(DWORD processId, const char* className = nullptr);
std::string WindowText(HWND window);
std::string ClassNameOf(HWND window);

// A message box (#32770 with a Static text of id 0xFFFF) of the process.
HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs = 10000);
// The process's visible message box now, or null.
HWND VisibleMessageBox(DWORD processId);
// The process's starter dialog (caption beginning with " ValdunStarter"), or null.
HWND StarterDialog(DWORD processId);
// The dialog takes input: no run, no recovery and no box holds it.
bool StarterIdle(DWORD processId);
std::string MessageBoxText(HWND box);
// Presses the box's first shown, enabled button, as a user's click would.
void DismissMessageBox(HWND box);
// Presses the box's button of that id (IDRETRY, IDCANCEL, ...).
void PressMessageBoxButton(HWND box, int id);

// The platform's text for a system error, as the starter asks for it.
std::string SystemMessageText(DWORD error);
