#include "player/link_opening.h"

#include <shellapi.h>

#include "core/starter_state.h"
#include "player/link_target.h"

namespace {

constexpr LONG kLinkLengthLimit = 2048;

} // namespace

bool OpenClickedLink(HWND dialog, const ENLINK& link)
{
    LONG length = link.chrg.cpMax - link.chrg.cpMin;
    if (link.msg != WM_LBUTTONDOWN || length < 0 || length >= kLinkLengthLimit)
        return false;

    // Each character of the range takes at most two bytes in the ANSI code
    // page, so the scratch has room for the whole link.
    static_assert(2 * kLinkLengthLimit < sizeof g_state.DialogScratch);
    char* target = g_state.DialogScratch;
    target[0] = '\0';
    TEXTRANGEA range = {link.chrg, target};
    SendMessageA(link.nmhdr.hwndFrom, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    if (!PrepareLinkToOpen(target, sizeof g_state.DialogScratch))
        return false;
    auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(dialog, "open", target, nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}
