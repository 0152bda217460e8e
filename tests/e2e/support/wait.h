// Polling instead of sleeping: tests wait for a condition, with a bound.
#pragma once

#include <windows.h>

#include <functional>

// Calls condition every few milliseconds until it is true or timeoutMs passed.
// The bound only tells a fault from a slow machine: a busy one may take many
// seconds for what takes one here.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 30000);

// A bound stretched by the whole number in STARTER_TEST_TIME_SCALE, for
// machines where programs start many times slower (an emulated one).
DWORD ScaledTimeout(DWORD timeoutMs);
