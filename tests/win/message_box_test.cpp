// Boxes whose buttons say what they do, as the platform's own box shows them:
// each label whole on its button, the buttons alike and in one row inside the
// box.
#include "core/platform/message_box.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/owned_handles.h"

namespace {

struct LabelledCase {
    const char* what;
    UINT style;
    ButtonLabel labels[2];
    std::vector<std::pair<int, std::string>> shown;  // each button the box shows and its text
};

void PrintTo(const LabelledCase& c, std::ostream* os)
{
    *os << c.what;
}

// What the timer found in the box, once it showed.
struct BoxLook {
    bool seen = false;
    std::vector<std::string> faults;
};

BoxLook g_look;
const LabelledCase* g_case = nullptr;
constexpr INT_PTR kClosedByTest = 4242;

std::string ButtonText(HWND button)
{
    char text[256];
    const int length = GetWindowTextA(button, text, sizeof text);
    return std::string(text, length > 0 ? length : 0);
}

int TextWidth(HWND button, const std::string& text)
{
    const WindowDc dc(button);
    HGDIOBJ old = SelectObject(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageA(button, WM_GETFONT, 0, 0)));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc.get(), old);
    return size.cx;
}

void LookAtBox(HWND box)
{
    std::vector<std::string>& faults = g_look.faults;
    RECT client;
    GetClientRect(box, &client);
    std::vector<RECT> places;
    for (const auto& [id, text] : g_case->shown) {
        HWND button = GetDlgItem(box, id);
        if (button == nullptr || !IsWindowVisible(button)) {
            faults.push_back("button " + std::to_string(id) + " is not shown");
            continue;
        }
        if (ButtonText(button) != text)
            faults.push_back("button " + std::to_string(id) + " says \"" + ButtonText(button) + "\", not \"" + text +
                             "\"");
        RECT place;
        GetWindowRect(button, &place);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&place), 2);
        // The label and the button's own frame and focus rectangle.
        if (TextWidth(button, text) + 2 * GetSystemMetrics(SM_CXEDGE) + 4 > place.right - place.left)
            faults.push_back("\"" + text + "\" does not fit its button of " +
                             std::to_string(place.right - place.left) + " pixels");
        if (place.left < client.left || place.right > client.right)
            faults.push_back("\"" + text + "\" sticks out of the box");
        places.push_back(place);
    }
    for (std::size_t i = 1; i < places.size(); ++i) {
        const RECT& a = places[i - 1];
        const RECT& b = places[i];
        if (a.top != b.top)
            faults.push_back("the buttons are not in one row");
        if (a.right - a.left != b.right - b.left)
            faults.push_back("the buttons are not alike");
        if (a.right > b.left && b.right > a.left)
            faults.push_back("two buttons overlap");
    }
}

void CALLBACK WatchForBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = ShownLabelledBox();
    if (box == nullptr || !IsWindowVisible(box))
        return;  // not yet shown: the next tick looks again
    KillTimer(nullptr, timer);
    g_look.seen = true;
    LookAtBox(box);
    EndDialog(box, kClosedByTest);
}

class LabelledBoxTest : public testing::TestWithParam<LabelledCase> {};

TEST_P(LabelledBoxTest, EachLabelShowsWholeOnButtonsInARow)
{
    const LabelledCase& c = GetParam();
    g_look = {};
    g_case = &c;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, WatchForBox);
    ASSERT_NE(timer, 0u);

    const int pressed = ShowLabelledBox(nullptr, c.what, c.style, {c.labels[0], c.labels[1]});
    KillTimer(nullptr, timer);

    EXPECT_TRUE(g_look.seen) << "no box showed";
    EXPECT_EQ(pressed, kClosedByTest);
    for (const std::string& fault : g_look.faults)
        ADD_FAILURE() << fault;
    EXPECT_EQ(ShownLabelledBox(), nullptr) << "the box is still named after it ended";
}

const LabelledCase kCases[] = {
    {"two labels longer than the platform's buttons", MB_YESNO | MB_ICONWARNING,
     {{IDYES, "Start without it"}, {IDNO, "Don't start"}},
     {{IDYES, "Start without it"}, {IDNO, "Don't start"}}},
    {"a label wider than the box itself", MB_RETRYCANCEL | MB_ICONWARNING,
     {{IDRETRY, "Try again once the other program has let go of the file"}, {IDCANCEL, "Leave for now"}},
     {{IDRETRY, "Try again once the other program has let go of the file"}, {IDCANCEL, "Leave for now"}}},
    {"labels shorter than the platform's own", MB_YESNO, {{IDYES, "Go"}, {IDNO, "Stay"}},
     {{IDYES, "Go"}, {IDNO, "Stay"}}},
    {"an empty label keeps the platform's own", MB_RETRYCANCEL, {{IDRETRY, "Try again"}, {IDCANCEL, ""}},
     {{IDRETRY, "Try again"}}},
};

INSTANTIATE_TEST_SUITE_P(Boxes, LabelledBoxTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LabelledCase>& param) {
                             std::string name;
                             for (const char* c = param.param.what; *c != '\0'; ++c)
                                 name += (*c == ' ' || *c == '\'') ? '_' : *c;
                             return name;
                         });

} // namespace
