// Archive activation: every "*.mod" archive rests in Data\modarko\ between
// runs; a run lets only its mod's archives into Data\. The names are judged
// here without Windows; the moves are in archives_win.cpp.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/mod_list/mod_record.h"

// Parks every "*.mod" archive of gameRoot's Data\ in Data\modarko\ (made when
// missing), then, given a record, moves the first parked match of each name
// of its archive list back into Data\. Only files whose own name ends in
// ".mod" are archives (archives_win.h). Given shortfall, it learns what keeps
// Data\ from holding exactly the mod's archives, each with the system's
// reason.
struct ArchiveShortfall {
    // Names of the record's list that brought no archive into Data
    // (ERROR_FILE_NOT_FOUND when nothing matched).
    std::vector<std::pair<std::string, unsigned long>> archives;
    // Archives that the list does not name and that could not be parked (a
    // program holds them open): the game would load them beside the mod's.
    std::vector<std::pair<std::string, unsigned long>> strays;
};
void ActivateArchives(const char* gameRoot, const ModRecord* record, ArchiveShortfall* shortfall = nullptr);

// True when name, an entry's own (long) name, ends in ".mod" in any letter
// case and has something before it. The platform's "*.mod" search also
// returns entries whose short alias ends so ("x.model" as "X~1.MOD"): those
// are not archives.
bool IsModArchiveName(const char* name);
