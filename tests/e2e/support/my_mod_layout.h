// The installation most game-run tests use: a base descriptor "ValdunGame.ini"
// and the mod "mymod" standing in for it, with archives and overrides.
#pragma once

#include <windows.h>

#include <string>

#include "support/game_run.h"
#include "support/installation.h"
#include "support/starter_process.h"

void SetWriteTime(const GameInstallation& installation, const std::string& relative, const FILETIME& time);
FILETIME WriteTime(const GameInstallation& installation, const std::string& relative);

// mymod lists "a.mod" and "b*.mod"; "a.mod", "b1.mod", "b2.mod", "base.mod"
// are parked and "stray.mod" lies in Data\.
void LayOutMyMod(const GameInstallation& installation);

// Selects mymod and clicks play; returns the stand-in's report.
StandInReport PlayMyMod(const GameInstallation& installation, StarterProcess& starter);

// Archives, descriptors and overridden settings as LayOutMyMod left them.
void ExpectInstallationAsBefore(const GameInstallation& installation);
