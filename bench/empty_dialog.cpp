// Baseline: the platform's own cost of showing a dialog with an empty list
// control, as the starters' dialogs hold one.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

namespace {

INT_PTR CALLBACK EmptyDialogProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

// An in-memory template: a caption, and one report-view list.
struct alignas(DWORD) Template {
    DLGTEMPLATE dialog;
    WORD menu, windowClass, title[13];
    DLGITEMTEMPLATE list alignas(DWORD);
    WORD listClass[14], listTitle, listCreationData;
};

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    Template t = {};
    t.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_CENTER;
    t.dialog.cdit = 1;
    t.dialog.cx = 300;
    t.dialog.cy = 200;
    const wchar_t title[] = L"Empty dialog";
    std::memcpy(t.title, title, sizeof title);
    t.list.style = WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER;
    t.list.x = 7;
    t.list.y = 7;
    t.list.cx = 286;
    t.list.cy = 186;
    t.list.id = 1001;
    const wchar_t listClass[] = L"SysListView32";
    std::memcpy(t.listClass, listClass, sizeof listClass);
    return static_cast<int>(DialogBoxIndirectParamA(instance, &t.dialog, nullptr, EmptyDialogProc, 0));
}
