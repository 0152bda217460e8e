#include "player/rtf_nesting.h"

#include <algorithm>
#include <cstring>

namespace {

// Walks the text as the control's reader takes it apart and tells each
// piece's depth: visit(begin, count, depth, brace) for each character or
// escape, a brace with the depth of the group it opens or closes.
template <typename Visit> int WalkGroups(const char* text, std::size_t length, Visit visit)
{
    if (text == nullptr)
        return 0;
    length = strnlen(text, length);
    int depth = 0;
    int deepest = 0;
    std::size_t at = 0;
    while (at < length) {
        const char c = text[at];
        if (c == '{') {
            deepest = std::max(deepest, ++depth);
            visit(at, 1, depth, true);
            ++at;
        } else if (c == '}') {
            visit(at, 1, depth, true);
            depth = std::max(0, depth - 1);
            ++at;
        } else {
            // A backslash takes the character after it along (so "\{" is no
            // brace), and "\'" the two hexadecimal digits after that.
            std::size_t end = at + 1;
            if (c == '\\' && end < length)
                end = std::min(length, end + (text[end] == '\'' ? 3 : 1));
            visit(at, end - at, depth, false);
            at = end;
        }
    }
    return deepest;
}

} // namespace

int RtfNestingDepth(const char* text, std::size_t length)
{
    return WalkGroups(text, length, [](std::size_t, std::size_t, int, bool) {});
}

std::string FlattenDeepRtf(const char* text, std::size_t length)
{
    std::string flat;
    WalkGroups(text, length, [&](std::size_t at, std::size_t count, int depth, bool brace) {
        if (!brace || depth <= kDeepestRtfNesting)
            flat.append(text + at, count);
    });
    return flat;
}
