// Reads one mod descriptor into a ModRecord and adds its row to the mod list.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "core/descriptor_text.h"
#include "core/file_routines.h"
#include "core/mod_list.h"
#include "core/mod_list_rows.h"
#include "core/profile.h"
#include "core/starter_state.h"
#include "core/text_routines.h"
#if STARTER_PLAYER_BUILD
#include "player/info_texts.h"
#endif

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
    while (length < sizeof list && list[length] != '\0')
        length += strnlen(list + length, sizeof list - length) + 1;
    return std::string(list, std::min(length, sizeof list));
}

// Builds the override list of one section, in file order.
OverrideEntry* ReadOverrideList(const char* path, const char* section)
{
    std::unique_ptr<char[]> lines(new (std::nothrow) char[kSectionRoom]());
    if (!lines || ReadProfileSection(path, section, lines.get(), kSectionRoom) == 0)
        return nullptr;

    OverrideEntry* first = nullptr;
    OverrideEntry** tail = &first;
    for (const char* line = lines.get(); *line != '\0'; line += std::strlen(line) + 1) {
        std::unique_ptr<OverrideEntry> entry(new (std::nothrow) OverrideEntry{});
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

// The row label in ParseScratch.
void BuildRowLabel(const ModRecord& record, const char* path, const char* fileName)
{
    char* label = g_state.ParseScratch;
#if STARTER_PLAYER_BUILD
    (void)record;
    label[0] = ' ';
    ReadProfileText(path, "INFO", "Title", fileName, label + 1, kDescriptorValueReadRoom);
    FinishPlayerLabel(label, sizeof g_state.ParseScratch, fileName);
#else
    (void)path;
    BuildDeveloperLabel(label, sizeof g_state.ParseScratch, fileName, record.name, record.base);
#endif
}

} // namespace

bool ParseModDescriptor(const char* descriptorPath)
{
    // Our own copy: the caller's text may be a scratch that the steps below
    // (the player's information texts) use as well.
    char path[kPathRoom];
    if (descriptorPath == nullptr || !CopyText(path, descriptorPath))
        return false;
    const char* fileName = FileNamePart(path);
    if (std::strchr(fileName, ' ') != nullptr || !FileExists(path))
        return false;

    char* scratch = g_state.ParseScratch;
    std::memset(scratch, 0, sizeof g_state.ParseScratch);
    ReadProfileText(path, "FILES", "ARKO", InvalidMarker, scratch, kDescriptorValueReadRoom);
    if (std::strcmp(scratch, InvalidMarker) == 0)
        return false;

    ModRecord* record = new (std::nothrow) ModRecord{};
    if (record == nullptr)
        return false;

    std::size_t fileNameLength = std::strlen(fileName);
    CopyText(record->name, fileName);
    record->name[fileNameLength > 4 ? fileNameLength - 4 : 0] = '\0';
    CharLowerA(record->name);
    if (ReadProfileText(path, "MOD", "Base", record->name, record->base) == 0)
        CopyText(record->base, record->name);
    CharLowerA(record->base);

    try {
        record->archives = ArchiveList(scratch);
#if STARTER_PLAYER_BUILD
        BuildInfoTexts(*record, path, fileName);
#endif
    } catch (const std::bad_alloc&) {
        delete record;
        return false;
    }
    AppendDescriptorPicture(path, fileName);
    BuildRowLabel(*record, path, fileName);
    record->overrides = ReadOverrideList(path, "OVERRIDES");
    record->addonOverrides = ReadOverrideList(path, "OVERRIDES_SP");

    if (!AppendModRow(record, fileName)) {
        RemoveLastPicture();  // pictures and rows stay paired
        FreeOverrideList(record->overrides);
        FreeOverrideList(record->addonOverrides);
        delete record;
        return false;
    }
    return true;
}
