/*
 * Builds text in fixed buffers and searches, compares and splits terminated text. Both list
 * routines settle where writing starts and leave the rest to AppendFrom, which passes text after
 * text to AppendBounded; CopyText calls AppendBounded directly. What does not fit is cut, and the
 * null or false that reports it travels back up.
 */
#include "core/platform/text_routines.h"

#include <cstring>

namespace {

// Appends source at *end, keeping one byte for the terminator. Returns false
// when source did not fit whole.
bool AppendBounded(char* buffer, std::size_t room, std::size_t& end, const char* source)
{
    while (*source != '\0') {
        // Tested only while source has more, so an exact fit is no cut: with room 4, "abc" fits,
        // while "abcd" leaves "abc" and gives false. The caller must pass end below room.
        if (end + 1 >= room) {
            buffer[end] = '\0';
            return false;
        }
        buffer[end++] = *source++;
    }
    buffer[end] = '\0';
    return true;
}

char* AppendFrom(char* buffer, std::size_t room, std::size_t end,
                 std::initializer_list<const char*>::iterator from,
                 std::initializer_list<const char*>::iterator to)
{
    // AppendBounded moves end on, so the next text overwrites the last terminator. A null entry
    // ends the list as a success.
    for (auto it = from; it != to && *it != nullptr; ++it) {
        if (!AppendBounded(buffer, room, end, *it))
            return nullptr;
    }
    return buffer;
}

} // namespace

char* JoinStringList(char* buffer, std::size_t room, std::initializer_list<const char*> texts)
{
    if (buffer == nullptr || room == 0 || texts.size() == 0 || *texts.begin() == nullptr)
        return nullptr;
    // Emptied before the texts are read, so none of them may lie in buffer.
    buffer[0] = '\0';
    return AppendFrom(buffer, room, 0, texts.begin(), texts.end());
}

char* AppendStringList(char* buffer, std::size_t room, std::initializer_list<const char*> texts)
{
    if (buffer == nullptr || room == 0)
        return nullptr;
    std::size_t end = strnlen(buffer, room);
    if (end == room) {
        // No terminator inside the room: the text already fills it.
        buffer[room - 1] = '\0';
        return nullptr;
    }
    return AppendFrom(buffer, room, end, texts.begin(), texts.end());
}

const char* FindText(const char* text, const char* pattern, long lastStart)
{
    if (text == nullptr || pattern == nullptr)
        return nullptr;
    std::size_t patternLength = std::strlen(pattern);
    if (patternLength == 0)
        return text;
    std::size_t textLength = std::strlen(text);
    if (patternLength > textLength)
        return nullptr;
    // The last start at which the pattern still fits, which keeps memcmp inside text: "cd" in
    // "abcde" gives 5 - 2 = 3.
    std::size_t span = textLength - patternLength;
    std::size_t last = (lastStart < 0 || static_cast<std::size_t>(lastStart) > span)
                           ? span
                           : static_cast<std::size_t>(lastStart);
    for (std::size_t start = 0; start <= last; ++start) {
        if (std::memcmp(text + start, pattern, patternLength) == 0)
            return text + start;
    }
    return nullptr;
}

bool StartsWith(const char* text, const char* prefix)
{
    return text != nullptr && prefix != nullptr &&
           std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool CopyText(char* buffer, std::size_t room, const char* source)
{
    if (buffer == nullptr || room == 0)
        return false;
    std::size_t end = 0;
    buffer[0] = '\0';
    // A null source leaves an empty text and counts as copied whole.
    return source == nullptr || AppendBounded(buffer, room, end, source);
}

bool EndsWithNoCase(const char* text, const char* suffix)
{
    if (text == nullptr || suffix == nullptr)
        return false;
    const std::size_t length = std::strlen(text);
    const std::size_t suffixLength = std::strlen(suffix);
    if (suffixLength > length)
        return false;
    const char* tail = text + length - suffixLength;
    for (std::size_t i = 0; i < suffixLength; ++i) {
        char a = tail[i];
        char b = suffix[i];
        // Only A to Z are folded, whatever the locale; other bytes must match exactly.
        if (a >= 'A' && a <= 'Z')
            a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<char>(b - 'A' + 'a');
        if (a != b)
            return false;
    }
    return true;
}

std::string_view FileNamePart(std::string_view path)
{
    const std::size_t separator = path.find_last_of("\\/:");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

const char* FileNamePart(const char* path)
{
    const std::string_view whole(path);
    // The part is the tail of path, so the difference in length is its offset: "C:\a.txt" has 8
    // characters and "a.txt" 5, giving path + 3.
    return path + (whole.size() - FileNamePart(whole).size());
}
