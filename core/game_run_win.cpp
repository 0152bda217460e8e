#include "core/game_run.h"

// Placeholder body until the game run is built.
void RunGame(HWND) {}
