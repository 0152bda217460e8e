// File routines of the game run: existence, copies that keep all three times,
// and moves that replace their destination.
#pragma once

#include <functional>
#include <initializer_list>

#include "core/platform/path_room.h"

// Nonzero when at least one directory entry matches path (* and ? allowed);
// otherwise the last error says whether nothing matched or the look failed.
int FileExists(const char* path);

// Copies source over destination and gives the copy the source's creation,
// last-access and last-write times. Nonzero when all of that succeeded. With
// replace false, an existing destination is left alone (ERROR_FILE_EXISTS).
int CopyFileKeepTimes(const char* source, const char* destination, bool replace = true);

// Copies source over destination in one step: the copy, with the source's
// times, goes to a draft beside destination (draft_replace.h), is put on disk,
// then replaces it, so that destination is never seen cut. Nonzero on
// success; on failure destination is as it was and no draft is left.
int CopyFileWhole(const char* source, const char* destination);

// Changes destination through a draft beside it: fill writes the new
// contents into the draft (given its path), which is put on disk and then
// replaces destination in one step. The draft watch in force learns of the
// draft before it exists. False, with destination as it was and the last
// error set, when a step fails.
bool ChangeThroughDraft(const char* destination, const std::function<bool(const char* draft)>& fill);

// Makes a new, empty file in folder (with a trailing separator) named as
// the platform's temporary files are: prefix, four hex digits, ".tmp". Its
// name goes to record first, which may refuse it (false); a name that exists
// is never taken. False, with the last error set, when none could be made.
bool MakeUniqueFile(const char* folder, const char* prefix, char (&path)[kPathRoom],
                    const std::function<bool(const char* path)>& record);

// Puts the data written to path on disk.
bool FlushFileToDisk(const char* path);

// Moves source to destination, replacing it; a destination held by another
// program is tried again for a moment (kHeldMoveWait). 0 when the source is
// missing; 1 when both name the same file ignoring letter case; otherwise
// nonzero on success. A failed move leaves both files as they were. After a
// failure the last error says why (ERROR_ALREADY_EXISTS: a folder stands at
// destination).
int MoveFileReplacing(const char* source, const char* destination);

// False when the file exists but cannot be read now (last error says why).
bool CanReadFile(const char* path);

// The file or its folder is not there.
bool IsAbsentFileError(unsigned long error);

// After a file step failed with error on paths: true when waiting may help
// (a file held by another program, a full disk, a folder not found that is
// there again); false when no retry can change it (a read-only file, no right
// to write, a folder where a file should be, a name that does not exist or
// cannot be spelt).
bool FailureMayPassLater(unsigned long error, std::initializer_list<const char*> paths);

// Clears the read-only attribute of a file the starter made itself and will
// replace or delete later (a copy inherits it from its source).
void MakeWritable(const char* path);
