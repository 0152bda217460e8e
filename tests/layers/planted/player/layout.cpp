#include "player/layout.h"
