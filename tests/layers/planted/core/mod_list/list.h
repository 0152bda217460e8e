#pragma once

#include <windows.h>

#include "core/startup/state.h"
