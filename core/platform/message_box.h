// Every box either program shows is shown here: the plain box, the system's
// text for an error, and boxes whose buttons say what they do.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

// The caption of the starters' own message boxes.
inline constexpr char kMessageCaption[] = "ValdunStarter";

// Shows text in a box owned by owner while that is still a window (on
// Windows a box owned by a destroyed window fails at once, unseen), with the
// buttons and icon of style, under caption (null: the platform's own).
// Returns the pressed button, 0 when no box could be shown.
int ShowOwnMessage(HWND owner, const std::string& text, UINT style, const char* caption = kMessageCaption);

// The system's text for error in the user's default language; empty when the
// platform has none.
std::string SystemMessageText(DWORD error);

// The same without the line end the platform puts after it.
std::string SystemReason(DWORD error);

// Shows the system's text for error in the user's default language, under
// caption (null: the platform's own); shows nothing when the platform has no
// text for it.
void ShowSystemMessage(HWND owner, DWORD error, const char* caption, UINT icon);

// Shows file on the first line and, after an empty line, the system's text
// for error, captioned kMessageCaption, with the buttons and icon of style.
// Returns the pressed button.
int ShowFileMessage(HWND owner, const char* file, DWORD error, UINT style);

// A button of a box and the label it shows in place of the platform's own.
struct ButtonLabel {
    int id;  // IDOK, IDCANCEL, IDRETRY, IDYES, IDNO ...
    std::string text;
};

// Shows text captioned kMessageCaption with the buttons and icon of style,
// each button of labels showing its text (widened to fit); returns the
// button pressed, 0 when no box could be shown. A label left empty keeps the
// platform's own. The box is owned by owner while that is still a window.
int ShowLabelledBox(HWND owner, const std::string& text, UINT style, std::initializer_list<ButtonLabel> labels);

// The box ShowLabelledBox shows now on this thread, from the moment it is
// laid out until it ends; null otherwise. A timer of the owner's thread may
// end it (EndDialog).
HWND ShownLabelledBox();
