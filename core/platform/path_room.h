// Room of every path buffer of the starters.
#pragma once

#include <cstddef>

constexpr std::size_t kPathRoom = 260;  // MAX_PATH: 259 characters and the terminator
