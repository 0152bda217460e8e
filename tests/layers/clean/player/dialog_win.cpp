#include "core/startup/main.h"
#include "player/layout_win.h"
