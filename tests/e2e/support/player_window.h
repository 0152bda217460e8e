// The player starter's window from outside: control rectangles, the stored
// "Window.Placement" value, keyboard input to the dialog.
#pragma once

#include <windows.h>

#include <optional>
#include <ostream>
#include <string>

// A control's rectangle in its dialog's client coordinates.
RECT ControlRect(HWND dialog, int id);
SIZE ClientSize(HWND dialog);
RECT WindowRect(HWND window);

// The 16 bytes of "Window.Placement" under HKCU\Software\Quennel\ValdunStarter
// as a rectangle, or nothing when the value is missing or of another size.
std::optional<RECT> StoredPlacement();
void WritePlacementValue(const void* bytes, DWORD size);
void ClearStoredPlacement();

// Clears the stored rectangle before and after a test's scope.
class StoredPlacementCleared {
public:
    StoredPlacementCleared() { ClearStoredPlacement(); }
    ~StoredPlacementCleared() { ClearStoredPlacement(); }
    StoredPlacementCleared(const StoredPlacementCleared&) = delete;
    StoredPlacementCleared& operator=(const StoredPlacementCleared&) = delete;
};

// Brings dialog to the foreground and types one key (press and release), as a
// user does; the thread keyboard hook sees it.
void PressKey(HWND dialog, WORD virtualKey);

// The text of a rich-edit pane of another process, as the pane shows it.
std::string PaneText(HWND pane);

bool operator==(const RECT& a, const RECT& b);
void PrintTo(const RECT& rect, std::ostream* os);
