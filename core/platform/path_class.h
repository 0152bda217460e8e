// What a path taken from a downloaded file (a mod descriptor) would reach,
// judged from its text alone. A descriptor may name files to read only on
// this machine's own disks, and names (a base descriptor, an archive) only
// inside their folder. No Windows header here.
#pragma once

enum class PathClass {
    Empty,
    Relative,      // "x.ico", "..\x.ico", "\x.ico": taken from the current folder or its drive
    Drive,         // "C:\x.ico", "C:x.ico", "\\?\C:\x.ico": the drive's kind decides (a mapped share)
    Network,       // "\\server\share\x", "//server/x", "\\?\UNC\...", "\\.\UNC\..."
    Device,        // "\\.\pipe\x", "\\?\Volume{...}", "\??\...", "1:\x": the platform's device space
    ReservedName,  // a part named as a device: CON, NUL, AUX, PRN, COM0-9, LPT0-9, CONIN$, CONOUT$
};

PathClass ClassifyPath(const char* path);

// True for the classes that may name a file on this machine's own disks
// (Relative and Drive; a Drive path still needs its drive's kind looked at).
bool MayNameLocalFile(PathClass pathClass);

// The drive letter (upper case) of a Drive path, 0 for any other.
char DriveLetterOf(const char* path);

// True when part (up to its end or the first "\" or "/") is a device name in
// any letter case, also with an extension or trailing blanks ("nul.txt",
// "Com1 ", "lpt1:").
bool IsReservedDeviceName(const char* part);

// True when name names an entry inside one folder and nothing else: not
// empty, no "\", "/" or ":", not made of dots and blanks only ("..", "."), no
// control character, not a device name. Wildcards ("*", "?") are allowed only
// with allowWildcards; '"', '<', '>' and '|' never.
bool IsPlainName(const char* name, bool allowWildcards);
