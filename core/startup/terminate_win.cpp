// A window program has no console to tell of an exception that nothing
// caught: the runtime's default handler would write the exception's
// demangled type name to a standard error that leads nowhere, and brings in
// the demangler (some 36 KB) to do it. This one ends the program the same
// way, without the text.
//
// The same holds for the standard library's reports of a misuse (a length
// past the largest, an index out of range): nothing in the starters catches
// them, so they end the program as an uncaught exception would, without
// building the message texts that bring in a second string library (some
// 40 KB). Exhausted memory still throws std::bad_alloc, which the starters
// do catch.
#include <cstdlib>
#include <new>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler()
{
    std::abort();
}

} // namespace __gnu_cxx

namespace std {

[[noreturn]] void __throw_bad_alloc()
{
    throw bad_alloc();
}

[[noreturn]] void __throw_bad_array_new_length()
{
    throw bad_array_new_length();
}

[[noreturn]] void __throw_length_error(const char*)
{
    abort();
}

[[noreturn]] void __throw_logic_error(const char*)
{
    abort();
}

[[noreturn]] void __throw_out_of_range_fmt(const char*, ...)
{
    abort();
}

} // namespace std
