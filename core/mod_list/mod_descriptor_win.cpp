/*
 * Reads a descriptor through the profile routines into a new ModRecord and hands it to the list
 * control. The file name and ARKO checks come first, then name, base, archives and texts, and last
 * the picture, the override lists and the row. ParseModDescriptor owns the record until
 * AppendModRow succeeds and frees it on each failure before that; afterwards the row holds it
 * until the list is cleared.
 */
#include "core/mod_list/mod_descriptor.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/mod_list/descriptor_text.h"
#include "core/mod_list/list_pictures.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/file_routines.h"
#include "core/platform/profile.h"
#include "core/platform/text_routines.h"

namespace {

constexpr std::size_t kSectionRoom = 32767;

// Cuts one override line into entry, in a line of just its length. False when
// the line is no override or there is no memory for it.
bool CutOverrideInto(OverrideEntry& entry, const char* source)
{
    try {
        entry.line.resize(strnlen(source, kOverrideLineRoom - 1));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return CutOverrideLine(source, entry.line.data(), entry.line.size() + 1, &entry.key, &entry.value);
}

// The archive list of an ARKO value, each name with its terminating zero.
std::string ArchiveList(const char* value)
{
    char list[kArchiveListRoom];
    SplitArchiveList(value, list, sizeof list);
    std::size_t length = 0;
    // For "a", zero, "b", zero, zero the length goes 0, 2, 4 and stops at the empty name, so four
    // characters are kept.
    while (length < sizeof list && list[length] != '\0')
        length += strnlen(list + length, sizeof list - length) + 1;
    // A last name that fills the buffer without a terminator takes length to 4101; the minimum
    // holds the copy to the 4100 bytes there are.
    return std::string(list, std::min(length, sizeof list));
}

// Builds the override list of one section, in file order.
OverrideEntry* ReadOverrideList(const char* path, const char* section)
{
    std::unique_ptr<char[]> lines(new (std::nothrow) char[kSectionRoom]());
    if (!lines || ReadProfileSection(path, section, lines.get(), kSectionRoom) == 0)
        return nullptr;

    OverrideEntry* first = nullptr;
    // tail addresses the pointer the next entry goes into: first the head, then the next field of
    // the last entry.
    OverrideEntry** tail = &first;
    for (const char* line = lines.get(); *line != '\0'; line += std::strlen(line) + 1) {
        std::unique_ptr<OverrideEntry> entry(new (std::nothrow) OverrideEntry{});
        // A line that cannot be used is dropped alone: unique_ptr frees its entry and tail stays
        // put, so the chain has no gap.
        if (!entry || !CutOverrideInto(*entry, line))
            continue;
        *tail = entry.release();
        tail = &(*tail)->next;
    }
    return first;
}

void FreeOverrideList(OverrideEntry* entry)
{
    while (entry != nullptr) {
        OverrideEntry* next = entry->next;
        delete entry;
        entry = next;
    }
}

} // namespace

bool ParseModDescriptor(const ModList& list, const char* descriptorPath, const char* preselected,
                        DescriptorReader& reader)
{
    if (descriptorPath == nullptr)
        return false;
    const char* path = descriptorPath;
    const char* fileName = FileNamePart(path);
    if (std::strchr(fileName, ' ') != nullptr || !FileExists(path))
        return false;

    char arko[kDescriptorValueReadRoom] = {};
    // Only the marker itself refuses the file; an empty value goes on as an empty archive list.
    ReadProfileText(path, "FILES", "ARKO", InvalidMarker, arko, sizeof arko);
    if (std::strcmp(arko, InvalidMarker) == 0)
        return false;

    ModRecord* record = new (std::nothrow) ModRecord{};
    if (record == nullptr)
        return false;

    std::size_t fileNameLength = std::strlen(fileName);
    CopyText(record->name, fileName);
    // "mymod.ini" has 9 characters, so the zero lands at index 5 and leaves "mymod"; a name of
    // four or fewer becomes empty.
    record->name[fileNameLength > 4 ? fileNameLength - 4 : 0] = '\0';
    CharLowerA(record->name);
    // A descriptor that cannot be read now is not taken for one without a
    // base: its run would play the wrong descriptor.
    std::string base;
    if (ReadProfileValueWhole(path, "MOD", "Base", base)) {
        CopyText(record->base, base.c_str());
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        // A plain delete is enough until the override lists are read; after that FreeModRecord
        // must free them too.
        delete record;
        return false;
    }
    DropIniExtension(record->base);
    if (record->base[0] == '\0')
        CopyText(record->base, record->name);
    CharLowerA(record->base);

    char label[kRowLabelRoom];
    try {
        record->archives = ArchiveList(arko);
        BuildDeveloperLabel(label, sizeof label, fileName, record->name, record->base);
        reader.ReadDescriptorTexts(*record, path, fileName, label, sizeof label);
    } catch (const std::bad_alloc&) {
        delete record;
        return false;
    }
    // Added only once the texts are made, so a refused row is the one failure that has to take the
    // picture back.
    AppendDescriptorPicture(list, path, fileName);
    record->overrides = ReadOverrideList(path, "OVERRIDES");
    record->addonOverrides = ReadOverrideList(path, "OVERRIDES_SP");

    if (!AppendModRow(list, record, fileName, label, preselected)) {
        RemoveLastPicture(list);  // pictures and rows stay paired
        FreeModRecord(record);
        return false;
    }
    return true;
}

void FreeModRecord(ModRecord* record)
{
    if (record == nullptr)
        return;
    FreeOverrideList(record->overrides);
    FreeOverrideList(record->addonOverrides);
    delete record;
}
