// Which starter this translation unit is compiled into. The build sets
// STARTER_PLAYER_BUILD to 1 for ValdunStarter and to 0 for ValdunStarter_mod.
#pragma once

#ifndef STARTER_PLAYER_BUILD
#error "STARTER_PLAYER_BUILD must be defined by the build"
#endif

inline constexpr bool kPlayerBuild = STARTER_PLAYER_BUILD != 0;
inline constexpr bool kDeveloperBuild = !kPlayerBuild;
