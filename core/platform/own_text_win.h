// The starter's own texts from its string table, in the user's language.
#pragma once

#include <windows.h>

#include <string>

// The executable's string id in the user's interface language, converted to
// the ANSI code page; english when the table has no such entry (the core's
// own tests, which carry no resources).
std::string OwnText(UINT id, const char* english);

// Shows text in a box owned by owner, captioned "ValdunStarter", with the
// buttons and icon of style. Returns the pressed button.
int ShowOwnMessage(HWND owner, const std::string& text, UINT style);
