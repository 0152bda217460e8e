#include "core/starter_state.h"

// Zero-initialised at process start and never freed.
StarterState g_state;
