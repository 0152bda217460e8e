// What the core asks of a front end. Each starter's dialog implements this
// and hands it to StarterMain from its own WinMain; the core never names a
// front end's controls or files.
#pragma once

#include <windows.h>

#include <cstddef>

#include "core/game_run/run_context.h"
#include "core/mod_list/mod_record.h"

// Room of a row label: a title of up to 4095 characters and its frame.
constexpr std::size_t kRowLabelRoom = 4100;

class FrontEnd : public RunFront {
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

    // What the front end makes of the descriptor at path (file name
    // fileName) beyond the core's record: label (room bytes) arrives holding
    // the plain row label, which it may replace, and record keeps whatever
    // else it shows.
    virtual void ReadDescriptorTexts(ModRecord& record, const char* path, const char* fileName, char* label,
                                     std::size_t room) = 0;

protected:
    ~FrontEnd() = default;
};
