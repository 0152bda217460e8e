// The program's own texts from its string table, in the user's language.
#pragma once

#include <initializer_list>
#include <string>

// The text of id, converted to the ANSI code page; empty when the string
// table has none.
std::string ResourceText(unsigned id);

// The text of id, or english when the string table has none (the core's own
// tests carry no resources).
std::string ResourceText(unsigned id, const char* english);

// The text of id with each "%1", "%2", ... replaced by the argument of that
// number (texts may order them as their language needs).
std::string ResourceTextWith(unsigned id, std::initializer_list<std::string> arguments);
