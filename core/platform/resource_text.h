// The program's own texts from its string table, in the user's language.
#pragma once

#include <initializer_list>
#include <string>

// text with each "%1", "%2", ... replaced by the argument of that number;
// a number without an argument stands for nothing (no Windows header: the
// lookup of a text is in resource_text_win.cpp).
std::string FillPlaceholders(const std::string& text, std::initializer_list<std::string> arguments);

// The text of id; empty when the string table has none.
std::string ResourceText(unsigned id);

// The text of id with each "%1", "%2", ... replaced by the argument of that
// number (texts may order them as their language needs).
std::string ResourceTextWith(unsigned id, std::initializer_list<std::string> arguments);
