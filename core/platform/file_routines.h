// File routines of the game run: existence, copies that keep all three times,
// and moves that replace their destination.
#pragma once

#include "core/platform/text_routines.h"

// Nonzero when at least one directory entry matches path (* and ? allowed).
int FileExists(const char* path);

// Copies source over destination and gives the copy the source's creation,
// last-access and last-write times. Nonzero when all of that succeeded.
int CopyFileKeepTimes(const char* source, const char* destination);

// Copies source over destination in one step: the copy, with the source's
// times, goes to a draft beside destination that then replaces it, so that
// destination is never seen cut. Nonzero on success; on failure destination
// is as it was and no draft is left.
int CopyFileWhole(const char* source, const char* destination);
// Removes a draft that a copy cut short left beside destination.
void RemoveCopyDraft(const char* destination);
// The draft's name: destination + ".new". False when it does not fit.
bool NameCopyDraft(char (&draft)[kPathRoom], const char* destination);

// Moves source to destination, replacing it. 0 when the source is missing;
// 1 when both name the same file ignoring letter case; otherwise nonzero on
// success. A failed move leaves both files as they were. After a failure the
// last error says why.
int MoveFileReplacing(const char* source, const char* destination);

// False when the file exists but cannot be read now (last error says why).
bool CanReadFile(const char* path);

// Sharing and lock violations: another program holds the file for now.
bool IsHeldFileError(unsigned long error);
// Those, or a denied access, which is how the platform refuses to replace or
// delete a file that another program has open (and a protected folder).
bool MayBeHeldFileError(unsigned long error);

// Clears the read-only attribute of a file the starter made itself and will
// replace or delete later (a copy inherits it from its source).
void MakeWritable(const char* path);
