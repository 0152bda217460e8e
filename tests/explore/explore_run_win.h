// Plays one explorer case against the real starter under Wine and checks what
// must hold after every step and at rest.
#pragma once

#include <string>

#include "explore/explore_case.h"

// Empty when every check held; else what broke, its first word the kind of
// fault ("lost:", "crash:", "no-way-on:", ...), then the step it followed.
std::string PlayCase(const ExploreCase& c);

// Real key presses of every case so far. A case that fails while one was
// given may have received a key meant for another case's window.
unsigned KeyPressesSoFar();
