// Filling the starter's own message texts. No Windows header here.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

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

// How many items a box names before it only counts the rest: a box of a
// thousand lines is taller than any screen.
constexpr std::size_t kItemsNamed = 8;

// The first kItemsNamed items, each after separator but the first; when
// there are more, separator and morePattern with "%1" the number left out.
std::string NameAFew(const std::vector<std::string>& items, const char* separator, const char* morePattern);
