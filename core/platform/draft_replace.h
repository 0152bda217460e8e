// Changing a file through a draft: the new contents go to a file of a name no
// user file has, beside the one they replace, are put on disk, and only then
// replace it in one step. A crash at any moment leaves the old file or the new
// one whole, never a cut or empty one. No Windows header here: the steps are
// given by the caller (file_routines_win.cpp on disk, a test's record).
#pragma once

#include <string>

class DraftSteps {
public:
    virtual ~DraftSteps() = default;
    // Makes a new, empty draft of a unique name beside the file, known to
    // whoever records the run before it exists.
    virtual bool Make(std::string& draft) = 0;
    // Writes the new contents into the draft.
    virtual bool Fill(const std::string& draft) = 0;
    // Puts the draft's data on disk.
    virtual bool Flush(const std::string& draft) = 0;
    // Replaces the file with the draft in one step.
    virtual bool Replace(const std::string& draft) = 0;
    // Removes a draft that did not replace the file; keeps the reason of the
    // failure that came before.
    virtual void Discard(const std::string& draft) = 0;
    // The draft's name is no longer in use.
    virtual void Forget(const std::string& draft) = 0;
};

// Takes the steps in order; false, with the file as it was and no draft left,
// when one fails.
bool ReplaceThroughDraft(DraftSteps& steps);
