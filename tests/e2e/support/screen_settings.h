// How the starters a test starts see the user's screen and language: Wine's
// screen resolution (LogPixels) and the locale that picks the interface
// language. Each setting holds while its object lives and is undone after.
// Both act on every program the prefix starts meanwhile: serial tests only.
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

// Programs started while it lives run in locale (e.g. "ru_RU"), so with its
// interface language and ANSI code page.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const std::string& locale);
    ~InterfaceLanguage();
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

private:
    std::optional<std::string> earlierLang_;
    std::optional<std::string> earlierAll_;
};

// A window's text in UTF-8, whatever the test's code page.
std::string WindowTextUtf8(HWND window);
