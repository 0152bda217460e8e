// A power cut played on a real installation: the starter's record of its
// changes (STARTER_POWER_DIR), read back, and the installation rewritten into
// the state the seed chooses (faults/power_cut.h).
#pragma once

#include <string>

#include "faults/power_cut.h"

// The folder beside the installation where the seam records (emptied).
std::string FreshPowerFolder(const std::string& installationRoot);

// Rewrites every file and folder the record names whose state after the cut
// differs from the disk as the starter left it. False (with why) when the
// record cannot be read or a file cannot be rewritten; changed counts the
// paths rewritten.
bool CutPower(const std::string& powerFolder, const CutChoice& choice, int& changed, std::string& why);
