// Text work on mod descriptors that needs no Windows: the archive list,
// override lines, list picture values and row labels.
#pragma once

#include <cstddef>

// Room with which descriptor values are read: at most 4095 characters.
constexpr std::size_t kDescriptorValueReadRoom = 4096;

// Cuts a trailing ".ini" (any letter case) off a [MOD] Base value, which
// names the descriptor without it: "ValdunGame.ini" means "ValdunGame".
void DropIniExtension(char* base);

// Splits an ARKO value into terminated archive names, one after the other,
// ended by an empty name. Two spaces separate names; a single space belongs
// to the name. Fills all of list (room bytes, at least 2).
void SplitArchiveList(const char* value, char* list, std::size_t room);

// Copies source (cut to room - 1 characters) into line and cuts it into
// section, key and value: a zero replaces the first "=" and the first "."
// before it. key and value point into line; value is empty without "=".
// False when section or key is empty (the line is no override).
bool CutOverrideLine(const char* source, char* line, std::size_t room, const char** key, const char** value);

enum class IconSource { None, Strip, File };

struct IconChoice {
    IconSource source;
    int stripPicture;        // Strip: 1 to 29 (out-of-range numbers give 1)
    std::size_t pathLength;  // File: the path is the value's first pathLength characters
    int index;               // File: position of the icon, or the negated resource id
};

constexpr int kStripPictureCount = 30;
constexpr int kGenericStripPicture = 1;

// Reads an [INFO] Icon value: a strip number, or a file path with an optional
// ",index" (",-id" for a resource id). Huge numbers saturate.
IconChoice ParseIconValue(const char* value);

// Decodes the title escapes (backslash, apostrophe, two hex digits) in place.
// An escape of 00 ends the text there; other backslashes stay as they are.
void DecodeTitleEscapes(char* text);

// The plain row label, the one the developer starter shows: " " + fileName,
// and " -> " + base + ".ini" when base differs from name (both lower case).
// False when cut to room.
bool BuildDeveloperLabel(char* label, std::size_t room, const char* fileName, const char* name, const char* base);

// Finishes the player build's row label, which holds " " and the title read
// from the descriptor: decodes the title, or uses fileName when it is empty.
void FinishPlayerLabel(char* label, std::size_t room, const char* fileName);
