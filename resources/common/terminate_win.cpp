// A window program has no console to tell of an exception that nothing
// caught: the runtime's default handler would write the exception's
// demangled type name to a standard error that leads nowhere, and brings in
// the demangler (some 36 KB) to do it. This one ends the program the same
// way, without the text.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler()
{
    std::abort();
}

} // namespace __gnu_cxx
