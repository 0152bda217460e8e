// Bounded text routines shared by both starters. They never write past the
// room of their buffer and always leave it terminated.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

// Copies the first text into buffer, then appends the others, stopping at the
// first null entry. Returns buffer, or null when buffer or the first text is
// null (nothing written) or when the result had to be cut to fit room.
char* JoinStringList(char* buffer, std::size_t room, std::initializer_list<const char*> texts);

// Appends the texts, stopping at the first null entry, to the terminated text
// already in buffer. Returns buffer, or null when buffer is null or when the
// result had to be cut to fit room.
char* AppendStringList(char* buffer, std::size_t room, std::initializer_list<const char*> texts);

template <std::size_t Room, typename... More>
char* JoinStrings(char (&buffer)[Room], const char* first, More... more)
{
    return JoinStringList(buffer, Room, {first, more...});
}

template <std::size_t Room, typename... More>
char* AppendStrings(char (&buffer)[Room], More... more)
{
    return AppendStringList(buffer, Room, {more...});
}

// Finds pattern in text, trying start positions 0..lastStart (a negative or
// too large lastStart means the whole text). Case-sensitive. Returns the
// position of the first match, or null.
const char* FindText(const char* text, const char* pattern, long lastStart = -1);

// True when text begins with prefix (exact bytes).
bool StartsWith(const char* text, const char* prefix);

// True when text ends with suffix, ignoring the letter case of ASCII letters.
bool EndsWithNoCase(const char* text, const char* suffix);

// Copies at most room - 1 bytes of source and terminates. Returns false when
// source had to be cut.
bool CopyText(char* buffer, std::size_t room, const char* source);

template <std::size_t Room>
bool CopyText(char (&buffer)[Room], const char* source)
{
    return CopyText(buffer, Room, source);
}

// The file-name part of path: what follows its last "\", "/" or ":", as the
// platform reads a path ("C:x" names "x" in drive C's current folder,
// "\\server\share\x" names "x"). Empty when path ends in one of them
// ("dir\"); path itself when it has none.
const char* FileNamePart(const char* path);
std::string_view FileNamePart(std::string_view path);
