// What a game run, its undo and the recovery are given: the facts found at
// start-up, the front end's part in a run, the run's flags, the dialog and its
// mod list.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

#include "core/dialog/dialog_lock.h"
#include "core/mod_list/descriptor_reader.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/path_room.h"

// Found once at start-up, read by whatever runs the game or lists the mods.
struct StartFacts {
    char SystemDir[kPathRoom];  // the starter's directory, with a trailing backslash
    char GameRoot[kPathRoom];   // its parent, with a trailing backslash
    char PreselectedDescriptor[kPathRoom];
    bool FirstGeneration;  // "Valdun2.exe" is absent
};

// What a run asks of the front end.
class RunFront {
public:
    // Disabled in this order during a run, enabled in the reverse one.
    virtual std::span<const LockedControl> LockedControls() = 0;

    // Whether the run starts the editor rather than the game.
    virtual bool StartsEditor() = 0;
    // Appends the front end's part of the game's command line (room bytes).
    virtual void ExtendCommandLine(HWND dialog, char* commandLine, std::size_t room) = 0;

protected:
    ~RunFront() = default;
};

struct RunFlags {
    bool AutoStart;
    bool CloseAfterRun;
    // The wait of a run dispatches the dialog's messages, so a click or a key
    // can ask for another run inside one: this turns it away.
    bool LaunchBusy;
    bool RecoveryPending;  // an interrupted run's game still runs: no list yet
};

struct RunContext {
    const StartFacts& facts;
    RunFront& front;
    DescriptorReader& reader;  // the front end's, for the list read again
    RunFlags& flags;
    HWND dialog;  // null before the dialog exists or when it could not be made
    ModList& list;
};
