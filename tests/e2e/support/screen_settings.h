// How the starters a test starts see the user's screen: the resolution the
// Wine session started with (tests/support/screen-session starts a session
// for each resolution a test is run at), and window texts in UTF-8.
#pragma once

#include <windows.h>

#include <string>

// Dots per inch of the screen the session started on, as screen-session
// says; 0 when the test runs in an ordinary session.
int SessionScreenDpi();

// Why a test that needs such a session skips in an ordinary one.
inline constexpr char kNeedsSessionScreen[] =
    "runs in a Wine session started at a screen resolution (tests/support/screen-session, as ctest runs it)";

// Dots per inch of the window as the platform tells it per window, 0 when it
// does not.
int DpiOfWindow(HWND window);

// A window's text in UTF-8, whatever the test's code page.
std::string WindowTextUtf8(HWND window);
