#include "core/platform/message_text.h"

std::string FillPlaceholders(const char* pattern, std::initializer_list<const char*> values)
{
    std::string text;
    if (pattern == nullptr)
        return text;
    for (const char* c = pattern; *c != '\0'; ++c) {
        if (*c != '%' || c[1] == '\0') {
            text += *c;
        } else if (c[1] == '%') {
            text += '%';
            ++c;
        } else if (c[1] >= '1' && c[1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(c[1] - '1');
            if (index < values.size() && values.begin()[index] != nullptr)
                text += values.begin()[index];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}
