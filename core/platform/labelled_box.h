// Message boxes whose buttons say what they do: the platform's box, with
// the labels of its buttons replaced before it shows.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

struct ButtonLabel {
    int id;  // IDOK, IDCANCEL, IDRETRY, IDYES, IDNO ...
    std::string text;
};

// Shows text captioned kMessageCaption with the buttons and icon of style,
// each button of labels showing its text (widened to fit); returns the
// button pressed, 0 when no box could be shown. A label left empty keeps the
// platform's own. The box is owned by owner while that is still a window.
int ShowLabelledBox(HWND owner, const std::string& text, UINT style, std::initializer_list<ButtonLabel> labels);

// The box ShowLabelledBox shows now on this thread, once it is shown; null
// otherwise. A timer of the owner's thread may end it (EndDialog).
HWND ShownLabelledBox();
