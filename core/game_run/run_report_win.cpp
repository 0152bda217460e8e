/*
 * Tells the user how a run went as a whole, from a refusal before any change to what its undo left
 * behind. The functions change no files and keep no state: they turn their arguments into one box,
 * and the two that ask return the answer for the caller to act on. What the undo sorted into its
 * outcome arrives here as UndoLeftOver items, told together, or as a single UndoFailure, asked
 * about.
 */
#include "core/game_run/run_report.h"

#include <utility>

#include "core/platform/held_file.h"
#include "core/platform/labelled_box.h"
#include "core/platform/message_text.h"
#include "core/platform/resource_text.h"
#include "core/platform/system_message.h"
#include "resources/resource_ids.h"

// Only reports: the caller has to find the bad name and stop the run itself.
void ShowNameNotPlain(HWND owner, const char* descriptorFile, const char* value, const char* key)
{
    const std::string text = FillPlaceholders(
        ResourceText(IDS_NAME_NOT_PLAIN, "%1 names \"%2\" in %3. That is not a plain file name: it holds a folder, a "
                                    "drive or a device name, and a mod may name only files in their own folder "
                                    "there.\n\nThe game was not started."),
        {descriptorFile, value, key});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}

void ShowPathTooLong(HWND owner, const char* path)
{
    const std::string text = FillPlaceholders(
        ResourceText(IDS_PATH_TOO_LONG, "This path is longer than the 259 characters the game can use:\n%1\n\nThe game "
                                   "was not started. Install the game in a folder with a shorter path, or give the "
                                   "mod a shorter name."),
        {path});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}

void ShowStartNotListed(HWND owner, const char* descriptor)
{
    const std::string text = FillPlaceholders(
        ResourceText(IDS_START_NOT_LISTED, "%1 is not in the list of mods (a mod descriptor needs the key ARKO in its "
                                      "section [FILES] and a file name without blanks), so nothing was started."),
        {descriptor});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}

std::string MoreNotNamedText()
{
    // Returned with %1 still unfilled, since the number is known only where a list is cut short.
    return ResourceText(IDS_MORE_NOT_NAMED, "... and %1 more.");
}

bool AskStartWithoutChange(HWND owner, const std::string& what)
{
    const std::string question = ResourceText(
        IDS_START_WITHOUT_CHANGE, "Start the game without this change?\n\nStart without it: the game starts, but the "
                                  "mod does not run as its maker wrote it.\nDon't start: nothing is started, and the "
                                  "game's files are put back.");
    // The text in what is joined on after its own placeholders were filled, so it must arrive
    // complete.
    return ShowLabelledBox(owner, what + "\n\n" + question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2,
                           {{IDYES, ResourceText(IDS_BUTTON_START_WITHOUT, "Start without it")},
                            {IDNO, ResourceText(IDS_BUTTON_DO_NOT_START, "Don't start")}}) == IDYES;
}

void ShowLeftOvers(HWND owner, const std::vector<UndoLeftOver>& leftOvers)
{
    if (leftOvers.empty())
        return;
    std::vector<std::string> items;
    for (const UndoLeftOver& item : leftOvers) {
        std::string text = item.file;
        // A missing reason or meaning adds no line, so no gap opens inside an item: "a.ini" with
        // "Access is denied." and no meaning becomes just those two lines.
        if (const std::string reason = SystemReason(item.error); !reason.empty())
            text += "\n" + reason;
        if (!item.meaning.empty())
            text += "\n" + item.meaning;
        items.push_back(std::move(text));
    }
    // Items are set apart by a blank line, while the lines within one are joined by a single
    // break, which shows where the next file begins.
    const std::string text = ResourceText(IDS_UNDO_LEFT_HEADER) + "\n\n" +
                             NameAFew(items, "\n\n", MoreNotNamedText().c_str()) + "\n\n" +
                             ResourceText(IDS_UNDO_LEFT_FOOTER);
    ShowLabelledBox(owner, text, MB_OK | MB_ICONWARNING, {});
}

// Both wordings get the same values, %1 the file and %2 the reason. ERROR_SHARING_VIOLATION picks
// IDS_UNDO_HELD, ERROR_DISK_FULL picks IDS_UNDO_NOT_YET.
bool AskAboutHeldFile(HWND owner, const UndoFailure& held)
{
    // Only a sharing or lock violation is another program's doing; a full
    // disk or a drive away has its own reason.
    const std::string text = ResourceTextWith(IsHeldFileError(held.error) ? IDS_UNDO_HELD : IDS_UNDO_NOT_YET,
                                              {held.file, SystemReason(held.error)});
    // Nothing is retried here: true only tells the caller to try again, and any result but IDRETRY
    // leaves the file for later.
    return ShowLabelledBox(owner, text, MB_RETRYCANCEL | MB_ICONWARNING,
                           {{IDRETRY, ResourceText(IDS_BUTTON_TRY_AGAIN)},
                            {IDCANCEL, ResourceText(IDS_BUTTON_LEAVE_FOR_NOW)}}) == IDRETRY;
}
