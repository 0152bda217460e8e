// Filling the starter's own message texts. No Windows header here.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

// pattern with "%1" .. "%9" replaced by the values in order ("%%" gives one
// "%"); a number without a value, or a null value, gives nothing. A value is
// never read as a pattern itself.
std::string FillPlaceholders(const char* pattern, const char* const* values, std::size_t count);

inline std::string FillPlaceholders(const char* pattern, std::initializer_list<const char*> values)
{
    return FillPlaceholders(pattern, values.begin(), values.size());
}
inline std::string FillPlaceholders(const std::string& pattern, std::initializer_list<const char*> values)
{
    return FillPlaceholders(pattern.c_str(), values.begin(), values.size());
}
std::string FillPlaceholders(const std::string& pattern, std::initializer_list<std::string> values);
