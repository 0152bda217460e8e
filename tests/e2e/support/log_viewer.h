// The stand-in message viewer "Qlog.exe": the starter leaves it running, so
// tests that start it end it themselves.
#pragma once

#include <string>

#include "support/installation.h"

// Ends every running process named "Qlog.exe".
void EndLogViewers();

// The stand-in's record of its starts in folder (relative to the
// installation's root): one "show N" line per start.
std::string LogViewerStarts(const GameInstallation& installation, const std::string& folder);

// Ends the viewers when the test begins and when it ends.
class LogViewerScope {
public:
    LogViewerScope() { EndLogViewers(); }
    ~LogViewerScope() { EndLogViewers(); }
    LogViewerScope(const LogViewerScope&) = delete;
    LogViewerScope& operator=(const LogViewerScope&) = delete;
};
