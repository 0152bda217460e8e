#include <windows.h>

#include "core/dialog/lock.h"
#include "core/startup/main.h"
