// The run journal's parser on any input, and the round trip of what it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/journal/run_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RunJournal journal;
    if (!ParseRunJournal(std::string_view(reinterpret_cast<const char*>(data), size), journal))
        return 0;
    RunJournal again;
    if (!ParseRunJournal(FormatRunJournal(journal), again) || FormatRunJournal(again) != FormatRunJournal(journal))
        __builtin_trap();
    return 0;
}
