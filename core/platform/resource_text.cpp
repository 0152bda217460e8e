/*
 * Fills numbered placeholders in a single pass over the text, never rescanning what it inserted.
 */
#include "core/platform/resource_text.h"

#include <vector>

std::string FillPlaceholders(const std::string& text, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> values(arguments);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%2" takes values[1]; with only one value it gives nothing, but its two characters are
        // still skipped.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t number = static_cast<std::size_t>(text[i + 1] - '1');
            if (number < values.size())
                out += values[number];
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}
