// What the user is told of a run as a whole: a run refused before any change,
// the question whether to start without a change, and after the undo what it
// left behind and the question about a file another program holds. Each
// change's own texts are its stem's.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/game_run/run_undo.h"

// A descriptor names value in key ("[MOD] Base", "[FILES] ARKO"), which is
// not a plain name inside its folder: the run is refused.
void ShowNameNotPlain(HWND owner, const char* descriptorFile, const char* value, const char* key);

// A path the run needs is longer than the game can use: the run is refused.
void ShowPathTooLong(HWND owner, const char* path);

// "-start" named a descriptor that exists but is no listed mod.
void ShowStartNotListed(HWND owner, const char* descriptor);

// Counts what a long list leaves unnamed ("%1" the number).
std::string MoreNotNamedText();

// Shows what cannot be changed and asks whether to start the game without
// it. True for Yes; No, the default, or a closed box, is false.
bool AskStartWithoutChange(HWND owner, const std::string& what);

// One box for all that an undo left: each file, the system's reason, what it
// means. Nothing when the list is empty.
void ShowLeftOvers(HWND owner, const std::vector<UndoLeftOver>& leftOvers);

// Names a file that cannot be put back yet and why (another program holds
// it, a full disk), and asks whether to try again now; false when the user
// leaves it for the next start.
bool AskAboutHeldFile(HWND owner, const UndoFailure& held);
