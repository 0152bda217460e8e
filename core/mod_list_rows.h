// The steps of a descriptor parse that belong to the mod list: its picture
// and its row. Picture i always belongs to row i.
#pragma once

#include "core/mod_record.h"

// Between these two, pictures wait and reach ListImages together (at the end
// at the latest), and each distinct icon is made only once.
void BeginPictureBatch();
void EndPictureBatch();

// Appends exactly one picture to ListImages for the descriptor at path.
void AppendDescriptorPicture(const char* path, const char* fileName);

// Takes back the last picture when its row could not be added.
void RemoveLastPicture();

// Appends the row of record with label, selected when fileName is
// PreselectedDescriptor. False when the list refused the row.
bool AppendModRow(ModRecord* record, const char* fileName, const char* label);
