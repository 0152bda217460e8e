/*
 * Builds a game folder on disk for one test, removes it afterwards, and translates paths between
 * Wine and its host. The constructor claims a fresh root folder, creates System and Data in it and
 * copies the starter there. The file methods join their relative names to that root, and the
 * destructor deletes the whole tree. Writing and copying make missing parent folders first and
 * throw when the target cannot be created.
 */
#include "support/installation.h"

#include <atomic>
#include <stdexcept>

std::string HostPathToWindows(const char* hostPath)
{
    // Wine maps Z: to the host's root by default, so "/tmp/a" becomes "Z:\tmp\a".
    std::string path = "Z:";
    path += hostPath;
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return path;
}

std::string UnixPathOf(const std::string& path)
{
    using UnixName = char*(CDECL*)(const wchar_t*);
    // Wine's kernel32 exports this function and the one of Windows does not, so a null lookup
    // leads to the empty result below.
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    wchar_t widePath[MAX_PATH];
    if (unixName == nullptr || MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH) == 0)
        return {};
    char* hostPath = unixName(widePath);
    if (hostPath == nullptr)
        return {};
    std::string host = hostPath;
    // The name was allocated on the process heap and belongs to the caller, so it is freed once
    // copied.
    HeapFree(GetProcessHeap(), 0, hostPath);
    return host;
}

bool StartOnHost(const std::string& program, const std::string& arguments)
{
    std::string command = "cmd.exe /c start /unix " + program + " " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    // Closing the handles does not end the process. True says only that cmd.exe started, not that
    // the host program ran.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

std::string StandInPath(const char* name)
{
    return HostPathToWindows(STARTER_STANDIN_DIR) + "\\" + name + ".exe";
}

std::string StarterPathFor(StarterBuild build)
{
    return HostPathToWindows(build == StarterBuild::Developer ? STARTER_DEVELOPER_EXE : STARTER_PLAYER_EXE);
}

std::string StarterFileName(StarterBuild build)
{
    return build == StarterBuild::Developer ? "ValdunStarter_mod.exe" : "ValdunStarter.exe";
}

std::string DialogCaption(StarterBuild build)
{
    return build == StarterBuild::Developer ? " ValdunStarter (mod) " : " ValdunStarter ";
}

namespace {

std::string TemporaryFolder()
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

std::string MakeTemporaryRoot(const std::string& parent)
{
    static std::atomic<int> counter{0};
    for (;;) {
        std::string root = parent + "vs-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(counter++) + "-" + std::to_string(GetTickCount() % 100000);
        // Creating the folder is what claims the name: if it exists already, the loop goes on with
        // the next counter value, while another error, such as a missing parent, throws instead of
        // looping forever.
        if (CreateDirectoryA(root.c_str(), nullptr))
            return root + "\\";
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create " + root);
    }
}

void MakeParents(const std::string& path)
{
    // The search starts behind the drive's "C:\" and ends at the last backslash, so "C:\a\b\c.txt"
    // creates "C:\a", then "C:\a\b", and nothing for "c.txt". Calls for folders that exist already
    // fail, and that result is ignored.
    for (size_t slash = path.find('\\', 3); slash != std::string::npos; slash = path.find('\\', slash + 1))
        CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
}

} // namespace

GameInstallation::GameInstallation(StarterBuild build) : GameInstallation(build, TemporaryFolder()) {}

GameInstallation::GameInstallation(StarterBuild build, const std::string& parent)
    : build_(build), root_(MakeTemporaryRoot(parent))
{
    makeDirectory("System");
    makeDirectory("Data");
    installStarter(build, "System\\" + StarterFileName(build));
}

GameInstallation::~GameInstallation()
{
    // RemoveTree adds its own separators, so the backslash at the end of root_ is cut off.
    RemoveTree(root_.substr(0, root_.size() - 1));
}

std::string GameInstallation::starterPath() const
{
    return systemDir() + StarterFileName(build_);
}

void GameInstallation::writeFile(const std::string& relative, const std::string& content) const
{
    std::string full = path(relative);
    MakeParents(full);
    HANDLE file = CreateFileA(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot write " + full);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
}

std::string GameInstallation::readFile(const std::string& relative) const
{
    std::string full = path(relative);
    // Sharing write access lets a file be read while another process has it open for writing. A
    // file that cannot be opened gives the same empty string as an empty file.
    HANDLE file = CreateFileA(full.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    std::string content(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, content.data(), static_cast<DWORD>(content.size()), &read, nullptr);
    CloseHandle(file);
    content.resize(read);
    return content;
}

bool GameInstallation::exists(const std::string& relative) const
{
    return GetFileAttributesA(path(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void GameInstallation::removeFile(const std::string& relative) const
{
    std::string full = path(relative);
    SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(full.c_str());
}

void GameInstallation::makeDirectory(const std::string& relative) const
{
    // The added backslash makes the last name count as a parent too, since MakeParents creates
    // nothing for what follows the final separator.
    std::string full = path(relative) + "\\";
    MakeParents(full);
}

void GameInstallation::installStandIn(const char* standIn, const std::string& relative) const
{
    std::string full = path(relative);
    MakeParents(full);
    if (!CopyFileA(StandInPath(standIn).c_str(), full.c_str(), FALSE))
        throw std::runtime_error("cannot copy stand-in " + std::string(standIn));
}

void GameInstallation::installStarter(StarterBuild build, const std::string& relative) const
{
    std::string full = path(relative);
    MakeParents(full);
    if (!CopyFileA(StarterPathFor(build).c_str(), full.c_str(), FALSE))
        throw std::runtime_error("cannot copy the starter to " + full);
}

bool RemoveTree(const std::string& directory)
{
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = entry.cFileName;
            // Following these entries would recurse into the same folder or climb out of the tree;
            // continue still runs FindNextFileA in the loop condition.
            if (name == "." || name == "..")
                continue;
            std::string full = directory + "\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(full);
            } else {
                // DeleteFileA refuses read-only files, so the attribute is cleared first.
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(search, &entry));
        // An open search can keep the folder from going away, so it is closed before
        // RemoveDirectoryA, which needs an empty folder.
        FindClose(search);
    }
    return RemoveDirectoryA(directory.c_str()) != FALSE;
}
