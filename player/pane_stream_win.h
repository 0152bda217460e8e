// Loading a mod's text into a rich-edit pane: RTF, plain text, or the file
// that a "!<symlink>" text names.
#pragma once

#include <windows.h>

// Replaces the whole content of pane with text (length bytes, zero-terminated):
// as RTF when it begins with "{\rtf1", as the named file's content when it
// begins with "!<symlink>" and the file can be read whole (as RTF when that
// begins with "{\rtf1"), otherwise as plain text. RTF groups nested deeper
// than the control bears are merged into their parents. Returns 87 without a
// pane or text, else the stream's error field (232 when nothing was asked for).
DWORD StreamTextIntoPane(HWND pane, const char* text, int length);

// The stream's callback; cookie points to a StreamSource.
DWORD CALLBACK ReadStreamChunk(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* count);
