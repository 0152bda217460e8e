// Which directory entries are mod archives. No Windows header here.
#pragma once

// True when name, an entry's own (long) name, ends in ".mod" in any letter
// case and has something before it. The platform's "*.mod" search also
// returns entries whose short alias ends so ("x.model" as "X~1.MOD"): those
// are not archives.
bool IsModArchiveName(const char* name);
