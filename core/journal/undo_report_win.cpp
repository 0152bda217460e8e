/*
 * Words what an undo could not put back and shows it to the user. The text functions supply the
 * meaning stored with each leftover; ShowLeftOvers joins these into one box that only informs,
 * while AskAboutHeldFile asks whether to try again.
 */
#include "core/journal/undo_report.h"

#include <utility>

#include "core/game_run/run_messages_win.h"
#include "core/platform/held_file.h"
#include "core/platform/labelled_box.h"
#include "core/platform/message_text.h"
#include "core/platform/resource_text.h"
#include "core/platform/system_message.h"
#include "resources/resource_ids.h"

std::string OverrideLeftText(const JournalOverride& entry, const std::string& currentValue)
{
    // The section is kept as the descriptor's override line gives it, which
    // may hold more after its end.
    return ResourceTextWith(IDS_UNDO_LEFT_OVERRIDE,
                            {entry.section.c_str(), entry.key, currentValue, entry.oldValue});
}

std::string DescriptorLeftText(DescriptorLeft left, const std::string& backup)
{
    // Only Lost has its own message; None, which the undo passes when a failure will not pass with
    // time, gets the other one.
    return ResourceTextWith(left == DescriptorLeft::Lost ? IDS_UNDO_LOST_DESCRIPTOR : IDS_UNDO_LEFT_DESCRIPTOR,
                            {backup});
}

std::string ArchiveLeftText()
{
    return ResourceText(IDS_UNDO_LEFT_ARCHIVE);
}

void ShowLeftOvers(HWND owner, const std::vector<UndoLeftOver>& leftOvers)
{
    if (leftOvers.empty())
        return;
    std::vector<std::string> items;
    for (const UndoLeftOver& item : leftOvers) {
        // Each item is the file, then the system's reason, then the meaning, on lines of their
        // own. An empty part adds no line: a journal that could not be removed comes without a
        // meaning.
        std::string text = item.file;
        if (const std::string reason = SystemReason(item.error); !reason.empty())
            text += "\n" + reason;
        if (!item.meaning.empty())
            text += "\n" + item.meaning;
        items.push_back(std::move(text));
    }
    const std::string text = ResourceText(IDS_UNDO_LEFT_HEADER) + "\n\n" +
                             NameAFew(items, "\n\n", MoreNotNamedText().c_str()) + "\n\n" +
                             ResourceText(IDS_UNDO_LEFT_FOOTER);
    ShowLabelledBox(owner, text, MB_OK | MB_ICONWARNING, {});
}

bool AskAboutHeldFile(HWND owner, const UndoFailure& held)
{
    // Only a sharing or lock violation is another program's doing; a full
    // disk or a drive away has its own reason.
    const std::string text = ResourceTextWith(IsHeldFileError(held.error) ? IDS_UNDO_HELD : IDS_UNDO_NOT_YET,
                                              {held.file, SystemReason(held.error)});
    // Any answer but Retry counts as leaving it: FinishUndo then returns false and the journal
    // stays for the next start.
    return ShowLabelledBox(owner, text, MB_RETRYCANCEL | MB_ICONWARNING,
                           {{IDRETRY, ResourceText(IDS_BUTTON_TRY_AGAIN)},
                            {IDCANCEL, ResourceText(IDS_BUTTON_LEAVE_FOR_NOW)}}) == IDRETRY;
}
