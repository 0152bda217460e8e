// One mod descriptor read into a ModRecord and added to the mod list.
#pragma once

class DescriptorReader;
struct ModList;
struct ModRecord;

// Parses one candidate descriptor and adds its picture and row to list, the
// row selected when the file is preselected, its texts as reader makes them.
// False when the file is no mod descriptor (nothing is then allocated or
// added).
bool ParseModDescriptor(const ModList& list, const char* path, const char* preselected, DescriptorReader& reader);

// Frees a record that ParseModDescriptor made, with its override lines.
void FreeModRecord(ModRecord* record);
