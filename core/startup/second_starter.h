// What a starter does when another one of its installation already runs.
#pragma once

// The guard's message, unless a box of the starters is open already (a second
// box would only hide the first), then exit code 1.
[[noreturn]] void RefuseSecondStarter();
