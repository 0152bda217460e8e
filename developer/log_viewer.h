// The mod maker's message viewer "Qlog.exe", started for runs with a message
// level and left running afterwards.
#pragma once

#include "core/startup/starter_state.h"

// How long a game run waits for a freshly started viewer to get ready. A
// viewer that never does must not hold the run; one that is merely slow comes
// up all the same.
inline constexpr unsigned long kViewerReadyWaitMs = 5000;

// True when some process runs from an executable named "Qlog.exe" (any case).
bool IsLogViewerRunning();

// Starts the viewer of GameRoot + "_work\tools\Qlog\", or else the one of
// SystemDir, minimized without taking the activation.
void StartLogViewer(const StartFacts& facts);
