/*
 * Plays a power cut on real files. CutPower computes two states from the same record, one after
 * the chosen cut and one with nothing lost, and has WriteEntry rewrite only the paths where they
 * differ. FreshPowerFolder has to be called before the recorded run, since it empties the folder
 * that CutPower reads.
 */
#include "faults/power_cut_win.h"

#include <windows.h>

#include <vector>

#include "faults/fault_installation.h"
#include "support/installation.h"

namespace {

// FILETIME takes the low 32 bits first: 0x100000002 becomes {2, 1}.
FILETIME Time(std::uint64_t number)
{
    return {static_cast<DWORD>(number), static_cast<DWORD>(number >> 32)};
}

bool WriteEntry(const DiskEntry& entry, std::string& why)
{
    const char* path = entry.path.c_str();
    const DWORD present = GetFileAttributesA(path);
    // A read-only file can be neither deleted nor overwritten with CREATE_ALWAYS, so its
    // attributes are cleared first.
    if (present != INVALID_FILE_ATTRIBUTES && (present & FILE_ATTRIBUTE_DIRECTORY) == 0)
        SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    // A path that is already missing counts as removed.
    if (!entry.exists) {
        const bool gone = present == INVALID_FILE_ATTRIBUTES ||
                          ((present & FILE_ATTRIBUTE_DIRECTORY) != 0 ? RemoveTree(entry.path) : DeleteFileA(path) != 0);
        if (!gone)
            why = "cannot remove " + entry.path + " (error " + std::to_string(GetLastError()) + ")";
        return gone;
    }
    if (entry.directory) {
        if (present == INVALID_FILE_ATTRIBUTES && !CreateDirectoryA(path, nullptr)) {
            why = "cannot make the folder " + entry.path;
            return false;
        }
        return true;
    }
    if (present != INVALID_FILE_ATTRIBUTES && (present & FILE_ATTRIBUTE_DIRECTORY) != 0)
        RemoveTree(entry.path);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool wrote = file != INVALID_HANDLE_VALUE &&
                       WriteFile(file, entry.content.data(), static_cast<DWORD>(entry.content.size()), &written,
                                 nullptr) &&
                       written == entry.content.size();
    const FILETIME modified = Time(entry.written);
    const FILETIME accessed = Time(entry.accessed);
    // Set after the write and through the same handle, since writing would move the modified time
    // again. The creation time gets the modified one.
    const bool timed = wrote && SetFileTime(file, &modified, &accessed, &modified);
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    // Attributes come last, by path, once the handle is closed; 0 is passed as
    // FILE_ATTRIBUTE_NORMAL, the value for none.
    if (!timed || !SetFileAttributesA(path, entry.attributes != 0 ? entry.attributes : FILE_ATTRIBUTE_NORMAL)) {
        why = "cannot rewrite " + entry.path + " (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    return true;
}

// The path is left out: both states take their spelling from one record.
bool Same(const DiskEntry& a, const DiskEntry& b)
{
    return a.exists == b.exists && a.directory == b.directory && a.content == b.content &&
           a.attributes == b.attributes && a.written == b.written && a.accessed == b.accessed;
}

} // namespace

std::string FreshPowerFolder(const std::string& installationRoot)
{
    // The root must end with its backslash, which is cut off here: "C:\g\" gives "C:\g.power\".
    const std::string folder = installationRoot.substr(0, installationRoot.size() - 1) + ".power\\";
    RemoveTree(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

bool CutPower(const std::string& powerFolder, const CutChoice& choice, int& changed, std::string& why)
{
    const std::string record = ReadText(powerFolder + "record.txt");
    // Without the cut in its record, the case would prove nothing.
    if (("\n" + record).find("\ncut\n") == std::string::npos) {
        why = "the seam recorded no power cut";
        return false;
    }
    auto blob = [&](const std::string& name) { return ReadText(powerFolder + name); };
    DiskState cut;
    DiskState left;
    if (!StateAfterCut(record, blob, choice, cut, why) ||
        !StateAfterCut(record, blob, {choice.media, kNothingLost, choice.call}, left, why))
        return false;
    // Folders are made before the files in them, and emptied before they go:
    // paths in order make folders first, in reverse remove their files first.
    changed = 0;
    // Pointers into cut, which must not change until the removals are done.
    std::vector<const DiskEntry*> removals;
    for (const auto& [key, entry] : cut) {
        // at() finds each key, because both states name the same paths.
        if (Same(entry, left.at(key)))
            continue;
        ++changed;
        if (!entry.exists)
            removals.insert(removals.begin(), &entry);
        else if (!WriteEntry(entry, why))
            return false;
    }
    for (const DiskEntry* entry : removals) {
        if (!WriteEntry(*entry, why))
            return false;
    }
    return true;
}
