// Filling the starter's own message texts. No Windows header here.
#pragma once

#include <initializer_list>
#include <string>

// pattern with "%1" .. "%9" replaced by the values in order ("%%" gives one
// "%"); a number without a value, or a null value, gives nothing.
std::string FillPlaceholders(const char* pattern, std::initializer_list<const char*> values);

inline std::string FillPlaceholders(const std::string& pattern, std::initializer_list<const char*> values)
{
    return FillPlaceholders(pattern.c_str(), values);
}
