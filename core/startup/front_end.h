// What the core asks of a front end. Each starter's dialog implements this
// and hands it to StarterMain from its own WinMain; the core never names a
// front end's controls or files.
#pragma once

#include <windows.h>

#include <cstddef>

#include "core/game_run/run_context.h"
#include "core/mod_list/descriptor_reader.h"

class FrontEnd : public RunFront, public DescriptorReader {
public:
    // The procedure of dialog template 1 and the thread keyboard hook.
    virtual DLGPROC DialogProcedure() = 0;
    virtual HOOKPROC KeyboardHook() = 0;

    // Before the dialog is created: what the front end loads for itself, and
    // whether the start's own run ("-start" with "-terrax") is for the editor.
    virtual void Start(HINSTANCE instance, bool editorRequested) = 0;
    // The dialog has been created minimised or maximised (by the shortcut's
    // show command): the front end decides how it appears.
    virtual void ShowFirstTime(HWND dialog) = 0;

protected:
    ~FrontEnd() = default;
};
