// Archive activation: every "*.mod" archive rests in Data\modarko\ between
// runs; a run lets only its mod's archives into Data\.
#pragma once

#include "core/mod_record.h"

// Parks every "*.mod" archive of gameRoot's Data\ in Data\modarko\ (made when
// missing), then, given a record, moves the first parked match of each name
// of its archive list back into Data\. Only entries whose own name ends in
// ".mod" are archives. Nothing is reported.
void ActivateArchives(const char* gameRoot, const ModRecord* record);
