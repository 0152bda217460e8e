// A second Wine prefix of the build tree, with a Wine server of its own, as
// launchers make one per shortcut: named objects and share modes of the
// tests' own prefix do not reach it; byte-range locks do.
#pragma once

#include <windows.h>

#include <string>

struct SecondPrefixStart {
    bool finished = false;  // the visit ended and told what it saw
    DWORD exitCode = 0;
    bool dialog = false;    // the starter's dialog showed
    std::string box;        // the text of the first message box it showed
};

// Starts the starter at path from the second prefix (made the first time,
// which takes some seconds), answers its first box with the box's first
// button and its dialog with close, and reports what it saw. Visits of tests
// running side by side take turns.
SecondPrefixStart StartFromSecondPrefix(const std::string& path, DWORD timeoutMs = 120000);
