// How the starters a test starts see the user's screen: Wine's screen
// resolution (LogPixels), set while the object lives and undone after. It
// acts on every program the prefix starts meanwhile: serial tests only.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Programs started while it lives see the screen at dpi dots per inch.
class ScreenDpi {
public:
    explicit ScreenDpi(int dpi);
    ~ScreenDpi();
    ScreenDpi(const ScreenDpi&) = delete;
    ScreenDpi& operator=(const ScreenDpi&) = delete;

private:
    std::optional<DWORD> earlier_;
};

// A window's text in UTF-8, whatever the test's code page.
std::string WindowTextUtf8(HWND window);
