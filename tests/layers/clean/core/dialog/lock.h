#pragma once

#include <windows.h>

#include "core/dialog/keys_win.h"
