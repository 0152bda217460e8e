// Stand-in for the mod maker's message viewer. Each start appends one line to
// "qlog-started.txt" in its working directory: the show command it was given.
// It then waits for input with a small window until it is closed or ended;
// with "qlog-hang" in its working directory it never gets ready for input.
#include <windows.h>

#include <cstdio>

namespace {

LRESULT CALLBACK ViewerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RecordStart()
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    GetStartupInfoA(&startup);
    int show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : -1;
    if (FILE* file = std::fopen("qlog-started.txt", "ab")) {
        std::fprintf(file, "show %d\r\n", show);
        std::fclose(file);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    RecordStart();
    if (GetFileAttributesA("qlog-hang") != INVALID_FILE_ATTRIBUTES)
        Sleep(INFINITE);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ViewerWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "QlogStandIn";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("QlogStandIn", "Qlog", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 320, 200,
                                nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
