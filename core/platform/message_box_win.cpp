#include "core/platform/message_box.h"

#include <algorithm>
#include <vector>

#include "core/platform/owned_handles.h"

int ShowOwnMessage(HWND owner, const std::string& text, UINT style, const char* caption)
{
    const HWND liveOwner = owner != nullptr && IsWindow(owner) ? owner : nullptr;
    return MessageBoxA(liveOwner, text.c_str(), caption, style);
}

std::string SystemMessageText(DWORD error)
{
    OwnedLocalText text;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                      FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                  nullptr, error, LANG_USER_DEFAULT, reinterpret_cast<char*>(text.put()), 0, nullptr);
    return length != 0 && text ? std::string(text.get()) : std::string();
}

std::string SystemReason(DWORD error)
{
    std::string text = SystemMessageText(error);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

void ShowSystemMessage(HWND owner, DWORD error, const char* caption, UINT icon)
{
    const std::string text = SystemMessageText(error);
    if (!text.empty())
        ShowOwnMessage(owner, text, icon | MB_OK, caption);
}

int ShowFileMessage(HWND owner, const char* file, DWORD error, UINT style)
{
    std::string message = file;
    if (const std::string text = SystemMessageText(error); !text.empty())
        message += "\n\n" + text;
    return ShowOwnMessage(owner, message, style);
}

namespace {

// The box being made on this thread and its labels (one thread: the dialog's).
HHOOK g_hook = nullptr;
const std::vector<ButtonLabel>* g_labels = nullptr;
HWND g_shownBox = nullptr;

int TextWidth(HWND button, const std::string& text)
{
    const WindowDc dc(button);
    if (dc.get() == nullptr)
        return 0;
    HGDIOBJ old = SelectObject(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageA(button, WM_GETFONT, 0, 0)));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc.get(), old);
    return size.cx;
}

// Labels the box's buttons and widens them all alike when a label needs it,
// keeping them in a row ending where the last one ended, the box grown to
// hold them.
void LabelButtons(HWND box)
{
    std::vector<HWND> buttons;
    int needed = 0;
    for (const ButtonLabel& label : *g_labels) {
        HWND button = GetDlgItem(box, label.id);
        if (button == nullptr || label.text.empty())
            continue;
        SetWindowTextA(button, label.text.c_str());
        needed = std::max(needed, TextWidth(button, label.text) + 2 * GetSystemMetrics(SM_CXEDGE) + 24);
    }
    // Every button the box shows, left to right. The box itself is not yet
    // visible, so each button's own style says.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16];
        if (GetClassNameA(child, name, sizeof name) && lstrcmpiA(name, "Button") == 0 &&
            (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) != 0)
            buttons.push_back(child);
    }
    if (buttons.empty())
        return;
    RECT first, last;
    GetWindowRect(buttons.front(), &first);
    GetWindowRect(buttons.back(), &last);
    for (HWND button : buttons) {
        RECT r;
        GetWindowRect(button, &r);
        first.left = std::min<LONG>(first.left, r.left);
        last.right = std::max<LONG>(last.right, r.right);
    }
    const int width = first.right - first.left;
    if (needed <= width)
        return;
    const int gap = buttons.size() > 1 ? (last.right - first.left - width * static_cast<int>(buttons.size())) /
                                             static_cast<int>(buttons.size() - 1)
                                       : 0;
    const int row = static_cast<int>(buttons.size()) * needed + (static_cast<int>(buttons.size()) - 1) * std::max(gap, 6);
    RECT boxRect, client;
    GetWindowRect(box, &boxRect);
    GetClientRect(box, &client);
    const int margin = 12;
    const int grow = std::max(0, row + 2 * margin - static_cast<int>(client.right - client.left));
    if (grow > 0)
        SetWindowPos(box, nullptr, boxRect.left - grow / 2, boxRect.top, boxRect.right - boxRect.left + grow,
                     boxRect.bottom - boxRect.top, SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(box, &client);
    POINT top = {0, first.top};
    ScreenToClient(box, &top);
    int x = (client.right - row) / 2;
    for (HWND button : buttons) {
        RECT r;
        GetWindowRect(button, &r);
        SetWindowPos(button, nullptr, x, top.y, needed, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        x += needed + std::max(gap, 6);
    }
}

// Takes the box once its own WM_INITDIALOG has laid it out: the platform's
// box may be activated before its buttons have their places (Wine's is), and
// a label set then would be measured against a layout still to come.
LRESULT CALLBACK BoxHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && g_labels != nullptr && call->message == WM_INITDIALOG) {
        char name[16];
        if (GetClassNameA(call->hwnd, name, sizeof name) && lstrcmpA(name, "#32770") == 0) {
            LabelButtons(call->hwnd);
            g_shownBox = call->hwnd;
            g_labels = nullptr;  // once: a box the owner shows later keeps its own
        }
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

} // namespace

int ShowLabelledBox(HWND owner, const std::string& text, UINT style, std::initializer_list<ButtonLabel> labels)
{
    const std::vector<ButtonLabel> list(labels);
    const HHOOK previousHook = g_hook;
    const std::vector<ButtonLabel>* previousLabels = g_labels;
    const HWND previousBox = g_shownBox;
    g_shownBox = nullptr;
    g_labels = &list;
    int pressed = 0;
    {
        const OwnedHook hook(SetWindowsHookExA(WH_CALLWNDPROCRET, BoxHook, nullptr, GetCurrentThreadId()));
        g_hook = hook.get();
        pressed = ShowOwnMessage(owner, text, style);
    }
    g_hook = previousHook;
    g_labels = previousLabels;
    g_shownBox = previousBox;
    return pressed;
}

HWND ShownLabelledBox()
{
    return g_shownBox;
}
