// One mod descriptor read into a ModRecord and added to the mod list.
#pragma once

// Parses one candidate descriptor and adds its picture and row. False when
// the file is no mod descriptor (nothing is then allocated or added).
bool ParseModDescriptor(const char* path);
