// The developer options in HKCU "Software\Quennel\ValdunStarter", as tests set
// them up and read them back. Tests that use them run one at a time.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

struct StoredValue {
    DWORD type = REG_NONE;
    std::string bytes;

    std::optional<DWORD> number() const;  // a REG_DWORD's number
};

// The option names without "Options.": Parameter, LogLevel, Reparse, Window,
// NoMusic, NoSound, Physical.
extern const char* const kStoredOptionNames[7];

// Removes every "Options." value (the test's own setup and cleanup).
void ClearStoredOptions();
void StoreNumber(const char* name, DWORD number);
void StoreText(const char* name, const std::string& text);  // with its terminator
std::optional<StoredValue> ReadStoredOption(const char* name);

// Clears the options before and after each test.
class OptionsKeyScope {
public:
    OptionsKeyScope() { ClearStoredOptions(); }
    ~OptionsKeyScope() { ClearStoredOptions(); }
    OptionsKeyScope(const OptionsKeyScope&) = delete;
    OptionsKeyScope& operator=(const OptionsKeyScope&) = delete;
};
