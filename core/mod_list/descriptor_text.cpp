/*
 * Turns raw descriptor text into archive names, override parts, icon choices and row labels,
 * working in buffers the caller supplies and allocating nothing itself. Cuts are made by writing
 * zeros into the text, so the key and value of an override stay good only as long as its line
 * buffer. An icon choice carries a length instead, because its input is left unchanged. No state
 * is kept between calls.
 */
#include "core/mod_list/descriptor_text.h"

#include <climits>
#include <cstring>

#include "core/platform/text_routines.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decimal value of digits [first, last); saturates at INT_MAX.
int DecimalValue(const char* first, const char* last)
{
    long long value = 0;
    for (const char* c = first; c < last; ++c) {
        value = value * 10 + (*c - '0');
        // Checked after each digit, so value stays below about ten times INT_MAX and the long long
        // cannot overflow.
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

} // namespace

void SplitArchiveList(const char* value, char* list, std::size_t room)
{
    std::memset(list, 0, room);
    // Two zeros stay free at the end: one ends the last name, one the list.
    std::size_t out = 0;
    // Unsigned arithmetic: a room below 2 would wrap to a huge limit.
    const std::size_t last = room - 2;
    for (const char* c = value; *c != '\0' && out < last; ++c) {
        if (c[0] == ' ' && c[1] == ' ') {
            list[out++] = '\0';
            ++c;  // the pair is used up; a third space starts the next name
            continue;
        }
        list[out++] = *c;
    }
}

bool CutOverrideLine(const char* source, char* line, std::size_t room, const char** key, const char** value)
{
    CopyText(line, room, source);
    char* equals = std::strchr(line, '=');
    if (equals != nullptr)
        *equals = '\0';
    *value = equals != nullptr ? equals + 1 : line + std::strlen(line);
    // Searched after the cut at "=", so a dot in the value is not found: "Sec.Key=1.5" gives
    // "Sec", "Key" and "1.5".
    char* dot = std::strchr(line, '.');
    if (dot != nullptr)
        *dot = '\0';
    *key = dot != nullptr ? dot + 1 : line + std::strlen(line);
    return line[0] != '\0' && (*key)[0] != '\0';
}

IconChoice ParseIconValue(const char* value)
{
    IconChoice choice = {IconSource::None, 0, 0, 0};
    const std::size_t length = std::strlen(value);
    if (length == 0)
        return choice;

    const char* end = value + length;
    const char* digits = end;
    while (digits > value && IsDigit(digits[-1]))
        --digits;
    // Digits alone mean a strip picture: "7" gives 7, while "0" and "30" give the generic one.
    if (digits == value) {
        int number = DecimalValue(value, end);
        choice.source = IconSource::Strip;
        choice.stripPicture = number >= 1 && number < kStripPictureCount ? number : kGenericStripPicture;
        return choice;
    }

    choice.source = IconSource::File;
    choice.pathLength = length;
    const char* mark = digits - 1;
    if (mark == value)
        return choice;
    bool negative = *mark == '-';
    if (negative)
        --mark;
    // "x.dll,-12" gives path length 5 and index -12. Without a comma before the number, as in
    // "pic-3", the whole value stays the path.
    if (*mark == ',' && mark != value) {
        choice.pathLength = static_cast<std::size_t>(mark - value);
        int index = DecimalValue(digits, end);
        choice.index = negative ? -index : index;
    }
    return choice;
}

void DecodeTitleEscapes(char* text)
{
    const char* in = text;
    char* out = text;
    for (;;) {
        int high = -1;
        int low = -1;
        if (in[0] == '\\' && in[1] == '\'') {
            high = HexValue(in[2]);
            // Read only after a valid first digit, so a text ending inside an escape is never read
            // past its zero.
            if (high >= 0)
                low = HexValue(in[3]);
        }
        if (low >= 0) {
            *out = static_cast<char>(high * 16 + low);
            in += 4;
        } else {
            *out = *in++;
        }
        // Tests the byte written, so a decoded 00 stops here as the real terminator does.
        if (*out++ == '\0')
            return;
    }
}

bool BuildDeveloperLabel(char* label, std::size_t room, const char* fileName, const char* name, const char* base)
{
    if (std::strcmp(name, base) == 0)
        return JoinStringList(label, room, {" ", fileName, nullptr}) != nullptr;
    return JoinStringList(label, room, {" ", fileName, " -> ", base, ".ini", nullptr}) != nullptr;
}

void FinishPlayerLabel(char* label, std::size_t room, const char* fileName)
{
    if (room < 2)
        return;
    if (label[1] == '\0')
        CopyText(label + 1, room - 1, fileName);
    else
        DecodeTitleEscapes(label + 1);
}

void DropIniExtension(char* base)
{
    static constexpr char kExtension[] = ".ini";
    if (EndsWithNoCase(base, kExtension))
        base[std::strlen(base) - (sizeof kExtension - 1)] = '\0';
}
