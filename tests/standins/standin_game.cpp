// A stand-in for the game (and the editor): it reports what it found when it
// started and then does what the test asks in "standin.cfg" beside it.
//
// standin.cfg, section [Run], every key optional:
//   End=now|window     end at once, or when the window is closed or the file
//                      "standin.stop" appears beside it (default: window)
//   SmartHeap=1|late|default   first show a box titled "SmartHeap Library"
//                      and write the id of the button that ended it to
//                      "standin_smartheap.txt": 1 a message box with OK;
//                      late a box built hidden with Yes, No and OK (the
//                      default) that hides Yes and No only before it is
//                      shown, 1.5 s later, as a message box is built;
//                      default a box shown at once with Retry (disabled),
//                      Cancel and OK (the default)
//   ReportKeys=N, Key1..KeyN=File|Section|Key   settings values to report
//   Write1..WriteN=File|Section|Key|Value       settings written at the end
//   AbnormalExit=0|1   [INTERNAL] gameAbnormalExit of Valdun.ini at the end
//   Dump=TEXT          ..\ARKOS.DMP rewritten with TEXT at the end
//
// The report, "standin_report.txt", holds one "name=value" line each for pid,
// started (FILETIME ticks), commandline, cwd, data and park (the "*.mod" files,
// sorted, joined by ';'), base (the "-game:" descriptor's content, line breaks
// as "\n"), dump (ARKOS.DMP's bytes, or <absent>) and key:File|Section|Key.
// Every start also adds a line to "standin_runs.txt".
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr char kWindowClass[] = "ValdunStandInGame";
constexpr char kWindowTitle[] = "Valdun (stand-in)";
constexpr UINT_PTR kStopTimer = 1;

std::string g_systemDir;  // the stand-in's own folder, ending in '\'
std::string g_gameRoot;
std::string g_config;
std::string g_report;

std::string ConfigText(const char* key, const char* fallback = "")
{
    std::vector<char> value(8192);
    GetPrivateProfileStringA("Run", key, fallback, value.data(), static_cast<DWORD>(value.size()), g_config.c_str());
    return value.data();
}

std::string ReadWholeFile(const std::string& path, bool& found)
{
    std::string content;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                              nullptr);
    found = file != INVALID_HANDLE_VALUE;
    if (!found)
        return content;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0)
        content.append(buffer, count);
    CloseHandle(file);
    return content;
}

void WriteWholeFile(const std::string& path, const std::string& content)
{
    // Written aside and moved in place, so a reader never sees half of it.
    const std::string temporary = path + ".part";
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
    MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

void AppendLine(const std::string& path, const std::string& line)
{
    HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    const std::string text = line + "\r\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ModFiles(const std::string& directory)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((directory + "*.mod").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do
            names.push_back(entry.cFileName);
        while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty())
            joined += ';';
        joined += name;
    }
    return joined;
}

std::string OneLine(const std::string& text)
{
    std::string line;
    for (char c : text) {
        if (c == '\r')
            line += "\\r";
        else if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

std::vector<std::string> SplitFields(const std::string& text)
{
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == '|' && fields.size() < 4)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::string GameDescriptorName(const std::string& commandLine)
{
    std::size_t start = commandLine.find("-game:");
    if (start == std::string::npos)
        return "";
    start += 6;
    std::size_t end = commandLine.find(' ', start);
    return commandLine.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string BuildReport()
{
    FILETIME now;
    GetSystemTimePreciseAsFileTime(&now);
    ULARGE_INTEGER ticks{{now.dwLowDateTime, now.dwHighDateTime}};
    const std::string commandLine = GetCommandLineA();
    char directory[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, directory);

    std::string report = "pid=" + std::to_string(GetCurrentProcessId()) + "\r\n";
    report += "started=" + std::to_string(ticks.QuadPart) + "\r\n";
    report += "commandline=" + commandLine + "\r\n";
    report += "cwd=" + std::string(directory) + "\r\n";
    report += "data=" + ModFiles(g_gameRoot + "Data\\") + "\r\n";
    report += "park=" + ModFiles(g_gameRoot + "Data\\modarko\\") + "\r\n";
    bool found = false;
    std::string base = ReadWholeFile(g_systemDir + GameDescriptorName(commandLine), found);
    report += "base=" + (found ? OneLine(base) : "<absent>") + "\r\n";
    std::string dump = ReadWholeFile(g_gameRoot + "ARKOS.DMP", found);
    report += "dump=" + (found ? OneLine(dump) : "<absent>") + "\r\n";

    const int keys = GetPrivateProfileIntA("Run", "ReportKeys", 0, g_config.c_str());
    for (int i = 1; i <= keys; ++i) {
        const std::string wanted = ConfigText(("Key" + std::to_string(i)).c_str());
        std::vector<std::string> fields = SplitFields(wanted);
        if (fields.size() < 3)
            continue;
        std::vector<char> value(65536);
        GetPrivateProfileStringA(fields[1].c_str(), fields[2].c_str(), "<absent>", value.data(),
                                 static_cast<DWORD>(value.size()), (g_systemDir + fields[0]).c_str());
        report += "key:" + wanted + "=" + value.data() + "\r\n";
    }
    return report;
}

// What a real game leaves behind when it ends.
void FinishAsTheGame()
{
    for (int i = 1;; ++i) {
        std::vector<std::string> fields = SplitFields(ConfigText(("Write" + std::to_string(i)).c_str()));
        if (fields.size() < 4)
            break;
        WritePrivateProfileStringA(fields[1].c_str(), fields[2].c_str(), fields[3].c_str(),
                                   (g_systemDir + fields[0]).c_str());
    }
    const std::string abnormal = ConfigText("AbnormalExit", "-");
    if (abnormal != "-")
        WritePrivateProfileStringA("INTERNAL", "gameAbnormalExit", abnormal.c_str(), (g_systemDir + "Valdun.ini").c_str());
    const std::string dump = ConfigText("Dump", "\x01");
    if (dump != "\x01")
        WriteWholeFile(g_gameRoot + "ARKOS.DMP", dump);
}

// A box of class "#32770" built from a template made here.
constexpr UINT_PTR kShowBoxTimer = 2;
constexpr UINT kShowBoxAfterMs = 1500;
int g_boxResult = 0;

struct BoxButton {
    WORD id;
    const wchar_t* text;
    DWORD style;
};

void AppendText(std::vector<WORD>& words, const wchar_t* text)
{
    do
        words.push_back(static_cast<WORD>(*text));
    while (*text++ != L'\0');
}

std::vector<WORD> BoxTemplate(bool visible, const std::vector<BoxButton>& buttons)
{
    std::vector<WORD> words;
    auto dword = [&](DWORD value) {
        words.push_back(LOWORD(value));
        words.push_back(HIWORD(value));
    };
    dword(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | (visible ? WS_VISIBLE : 0));
    dword(0);
    words.push_back(static_cast<WORD>(buttons.size()));
    for (WORD value : {20, 20, 200, 60})
        words.push_back(value);
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    AppendText(words, L"SmartHeap Library");
    WORD x = 5;
    for (const BoxButton& button : buttons) {
        if (words.size() % 2 != 0)
            words.push_back(0);  // items start on a DWORD
        dword(WS_CHILD | WS_VISIBLE | WS_TABSTOP | button.style);
        dword(0);
        for (WORD value : {x, WORD{40}, WORD{50}, WORD{14}})
            words.push_back(value);
        x = static_cast<WORD>(x + 60);
        words.push_back(button.id);
        words.push_back(0xFFFF);
        words.push_back(0x0080);  // Button
        AppendText(words, button.text);
        words.push_back(0);  // no creation data
    }
    return words;
}

INT_PTR CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_TIMER:
        KillTimer(box, kShowBoxTimer);
        ShowWindow(GetDlgItem(box, IDYES), SW_HIDE);
        ShowWindow(GetDlgItem(box, IDNO), SW_HIDE);
        ShowWindow(box, SW_SHOW);
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            g_boxResult = LOWORD(wParam);
            DestroyWindow(box);
        }
        return TRUE;
    case WM_DESTROY:
        PostQuitMessage(0);
        return TRUE;
    default:
        return FALSE;
    }
}

int ShowBuiltBox(HINSTANCE instance, bool late)
{
    const std::vector<WORD> words =
        late ? BoxTemplate(false, {{IDYES, L"&Yes", BS_PUSHBUTTON},
                                   {IDNO, L"&No", BS_PUSHBUTTON},
                                   {IDOK, L"OK", BS_DEFPUSHBUTTON}})
             : BoxTemplate(true, {{IDRETRY, L"&Retry", BS_PUSHBUTTON | WS_DISABLED},
                                  {IDCANCEL, L"Cancel", BS_PUSHBUTTON},
                                  {IDOK, L"OK", BS_DEFPUSHBUTTON}});
    HWND box =
        CreateDialogIndirectParamA(instance, reinterpret_cast<const DLGTEMPLATE*>(words.data()), nullptr, BoxProc, 0);
    if (box == nullptr)
        return 0;
    SendMessageA(box, DM_SETDEFID, IDOK, 0);
    if (late)
        SetTimer(box, kShowBoxTimer, kShowBoxAfterMs, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageA(box, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return g_boxResult;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (GetFileAttributesA((g_systemDir + "standin.stop").c_str()) != INVALID_FILE_ATTRIBUTES)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

void ShowUntilClosed(HINSTANCE instance)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA(kWindowClass, kWindowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 640, 360,
                                nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return;
    // The base descriptor's lines, kept on one report line, shown indented.
    std::string text = g_report;
    for (const char* escape : {"\\r\\n", "\\n"}) {
        const std::string from = escape;
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), "\r\n    ");
    }
    HWND view = CreateWindowA("EDIT", text.c_str(),
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY, 0, 0, 624,
                              320, window, nullptr, instance, nullptr);
    SendMessageA(view, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    SetTimer(window, kStopTimer, 20, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    g_systemDir = path;
    g_systemDir.erase(g_systemDir.find_last_of('\\') + 1);
    g_gameRoot = g_systemDir.substr(0, g_systemDir.find_last_of('\\', g_systemDir.size() - 2) + 1);
    g_config = g_systemDir + "standin.cfg";

    g_report = BuildReport();
    WriteWholeFile(g_systemDir + "standin_report.txt", g_report);
    AppendLine(g_systemDir + "standin_runs.txt", GetCommandLineA());

    const std::string box = ConfigText("SmartHeap");
    if (!box.empty()) {
        int pressed = box == "1" ? MessageBoxA(nullptr, "MEM_ALLOC_FAILED: out of memory", "SmartHeap Library",
                                               MB_OK | MB_ICONERROR)
                                 : ShowBuiltBox(instance, box == "late");
        WriteWholeFile(g_systemDir + "standin_smartheap.txt", "result=" + std::to_string(pressed));
    }
    if (ConfigText("End", "window") != "now")
        ShowUntilClosed(instance);
    FinishAsTheGame();
    return 0;
}
