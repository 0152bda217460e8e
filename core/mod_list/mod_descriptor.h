// One mod descriptor read into a ModRecord and added to the mod list.
#pragma once

struct ModRecord;

// Parses one candidate descriptor and adds its picture and row. False when
// the file is no mod descriptor (nothing is then allocated or added).
bool ParseModDescriptor(const char* path);

// Frees a record that ParseModDescriptor made, with its override lines.
void FreeModRecord(ModRecord* record);
