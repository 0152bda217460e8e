#include "player/link_target_win.h"

#include <shellapi.h>

#include "player/link_target.h"

namespace {

constexpr LONG kLinkLengthLimit = 2048;
constexpr std::size_t kTargetRoom = 4100;

} // namespace

bool OpenClickedLink(HWND dialog, const ENLINK& link)
{
    LONG length = link.chrg.cpMax - link.chrg.cpMin;
    if (link.msg != WM_LBUTTONDOWN || length < 0 || length >= kLinkLengthLimit)
        return false;

    // Each character of the range takes at most two bytes in the ANSI code
    // page, so the target has room for the whole link.
    static_assert(2 * kLinkLengthLimit < kTargetRoom);
    char target[kTargetRoom] = "";
    TEXTRANGEA range = {link.chrg, target};
    SendMessageA(link.nmhdr.hwndFrom, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    if (!PrepareLinkToOpen(target, sizeof target))
        return false;
    auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(dialog, "open", target, nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}
