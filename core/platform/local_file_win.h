// Files that a downloaded mod descriptor names to be read (its picture, its
// description), opened only when they are ordinary files on this machine's
// own disks, so that no name in it reaches another computer or a device, or
// leaves the dialog waiting.
#pragma once

#include <windows.h>

#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"

// The full path of path when it may name a local file: a relative path (taken
// from the current folder, which may itself lie on a share), or a drive path
// on a local drive or on the current folder's own drive. False for network
// paths, device paths and device names, other network drives, and a full path
// that does not fit.
bool LocalFilePath(const char* path, char (&full)[kPathRoom]);

// Opens path for reading (share as CreateFileA takes it) when LocalFilePath
// allows it and what it opens is an ordinary file on a disk: not a pipe, a
// device or a folder. Empty otherwise, the last error saying why. full gets
// the path opened.
OwnedFile OpenLocalFile(const char* path, DWORD share, char (&full)[kPathRoom]);
