// A stand-in for the program that opens links (the web browser): every start
// appends its command line, without its own name, as one line to
// "opened.txt" beside it. Run without arguments (as a clicked file: link
// would run it) the line reads "<no arguments>".
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR arguments, int)
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string report(path, length);
    report.erase(report.find_last_of('\\') + 1);
    report += "opened.txt";

    std::string line = arguments != nullptr && arguments[0] != '\0' ? arguments : "<no arguments>";
    line += "\r\n";
    HANDLE file = CreateFileA(report.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
