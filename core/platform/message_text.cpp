/*
 * Builds message texts in one pass over a pattern, so a "%1" inside an inserted value stays as it
 * is. NameAFew uses the same filling for its count of items left out.
 */
#include "core/platform/message_text.h"

#include <algorithm>
#include <vector>

std::string FillPlaceholders(const char* pattern, const char* const* values, std::size_t count)
{
    std::string text;
    if (pattern == nullptr)
        return text;
    for (const char* c = pattern; *c != '\0'; ++c) {
        // A "%" that ends the pattern stands for itself.
        if (*c != '%' || c[1] == '\0') {
            text += *c;
        } else if (c[1] == '%') {
            text += '%';
            ++c;
        } else if (c[1] >= '1' && c[1] <= '9') {
            // "%1" is index 0. A number without a value adds nothing, but its two characters are
            // still skipped.
            const std::size_t index = static_cast<std::size_t>(c[1] - '1');
            if (index < count && values[index] != nullptr)
                text += values[index];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

std::string FillPlaceholders(const std::string& pattern, std::initializer_list<std::string> values)
{
    // These pointers borrow from values, which outlives the call below.
    std::vector<const char*> texts;
    texts.reserve(values.size());
    for (const std::string& value : values)
        texts.push_back(value.c_str());
    return FillPlaceholders(pattern.c_str(), texts.data(), texts.size());
}

std::string NameAFew(const std::vector<std::string>& items, const char* separator, const char* morePattern)
{
    std::string text;
    const std::size_t named = std::min(items.size(), kItemsNamed);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += separator;
        text += items[i];
    }
    // With 11 items, 8 are named and "%1" becomes 3.
    if (named < items.size())
        text += separator + FillPlaceholders(morePattern, {std::to_string(items.size() - named)});
    return text;
}
