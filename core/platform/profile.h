// Access to settings files (descriptors, "Valdun.ini", "Corvel.ini") through
// the platform's profile service. Every call names the file by its full path;
// section and key names match regardless of letter case.
#pragma once

#include <cstddef>
#include <string>

// Reads a value into buffer (room bytes). A missing key gives the default; a
// longer value is cut to room - 1 characters. Returns the count copied; an
// existing empty value returns 0.
std::size_t ReadProfileText(const char* path, const char* section, const char* key,
                            const char* fallback, char* buffer, std::size_t room);

template <std::size_t Room>
std::size_t ReadProfileText(const char* path, const char* section, const char* key,
                            const char* fallback, char (&buffer)[Room])
{
    return ReadProfileText(path, section, key, fallback, buffer, Room);
}

// Reads a value whole, however long it is. False when the key or the file is
// missing (the last error is then ERROR_FILE_NOT_FOUND) or when the file
// cannot be read (the last error says why).
bool ReadProfileValueWhole(const char* path, const char* section, const char* key, std::string& value);

// Reads every line of a section ("key=value", each terminated, one more
// terminator at the end) into buffer. Returns the count copied, 0 for a missing
// or empty section.
std::size_t ReadProfileSection(const char* path, const char* section, char* buffer, std::size_t room);

// Reads a decimal value; the default when the key or the file is missing.
// False, with the last error set, when the file is there but cannot be read
// (the platform's service then gives the default without a word).
bool ReadProfileNumber(const char* path, const char* section, const char* key, int fallback, int& value);

// Writes a value, creating file, section or key as needed. An existing file is
// replaced in one step by a changed copy, never left cut. True on success; a
// read-only file is refused.
bool WriteProfileText(const char* path, const char* section, const char* key, const char* value);

// Puts every earlier write to path on disk.
void FlushProfile(const char* path);
