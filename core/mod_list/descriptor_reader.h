// What a front end reads of a descriptor for its own rows, beyond the core's
// record. The list scan hands each descriptor it takes to one.
#pragma once

#include <cstddef>

struct ModRecord;

// Room of a row label: a title of up to 4095 characters and its frame.
constexpr std::size_t kRowLabelRoom = 4100;

class DescriptorReader {
public:
    // What the front end makes of the descriptor at path (file name
    // fileName) beyond the core's record: label (room bytes) arrives holding
    // the plain row label, which it may replace, and record keeps whatever
    // else it shows.
    virtual void ReadDescriptorTexts(ModRecord& record, const char* path, const char* fileName, char* label,
                                     std::size_t room) = 0;

protected:
    ~DescriptorReader() = default;
};
