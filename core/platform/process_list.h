// The running processes, found by their executable's name.
#pragma once

#include <windows.h>

#include <functional>

// Calls visit with the id of each running process of that executable file
// name (any case) until it returns true. True when one did.
bool VisitProcessesNamed(const char* executable, const std::function<bool(DWORD id)>& visit);
