/*
 * Compares snapshots of an installation taken before and after a case and returns one line of text
 * for each forbidden difference. A pass over the earlier snapshot finds what was lost or changed,
 * then a pass over the later one finds what is new. Archives are matched by name wherever they
 * lie, settings files by value, and the remaining files by bytes and write time. Two indexes keyed
 * by lowercased archive name are built first, because the passes look things up in them.
 */
#include "explore/rest_state_win.h"

#include <map>
#include <vector>

#include "explore/explore_case.h"

namespace {

// The bare extension is no name, and a backslash means the file lies deeper than the folder that
// was stripped.
bool IsArchiveName(const std::string& name)
{
    return name.size() > 4 && LowerAscii(name.substr(name.size() - 4)) == ".mod" &&
           name.find('\\') == std::string::npos;
}

// Only dumps directly in the root count: "ARKOS.DMP" does, "System\x.dmp" does not.
bool IsDump(const std::string& path)
{
    const std::string lower = LowerAscii(path);
    return lower.find('\\') == std::string::npos && lower.size() > 4 && lower.substr(lower.size() - 4) == ".dmp";
}

bool IsSettingsFile(const std::string& path)
{
    const std::string lower = LowerAscii(path);
    return lower == "system\\valdun.ini" || lower == "system\\corvel.ini";
}

// A damaged journal that the user chose to keep aside: the starter renames
// it beside itself ("ValdunStarter.run.damaged", "-2", ...), bytes unchanged.
bool IsJournalKeptAside(const std::string& path)
{
    return LowerAscii(path).rfind("system\\valdunstarter.run.damaged", 0) == 0;
}

} // namespace

std::string ArchiveOf(const std::string& path)
{
    // Case is ignored in the folder, but the name is returned as spelled, so callers lowercase it
    // before using it as a key. "Data\modarko\x.mod" cannot pass as an archive of "Data\", since
    // the rest, "modarko\x.mod", holds a backslash.
    for (const char* folder : {"Data\\modarko\\", "Data\\"}) {
        const std::string prefix = folder;
        if (LowerAscii(path).rfind(LowerAscii(prefix), 0) == 0 && IsArchiveName(path.substr(prefix.size())))
            return path.substr(prefix.size());
    }
    return "";
}

std::string RestDifferences(const TreeSnapshot& before, const TreeSnapshot& after, bool gameRan, bool gameWrote)
{
    std::string differences;
    auto add = [&](const std::string& line) { differences += line + "\n"; };

    // Archives by name: where either copy lies, and its content.
    std::map<std::string, std::vector<const FileState*>> archivesAfter;
    for (const auto& [path, state] : after) {
        const std::string name = ArchiveOf(path);
        if (!name.empty() && !state.directory)
            archivesAfter[LowerAscii(name)].push_back(&state);
    }
    // A copy counts as kept only if bytes and write time both match, so an archive rewritten with
    // the same bytes is still reported. An unknown name gets an empty list here and so yields
    // false.
    auto archiveKept = [&](const std::string& name, const FileState& state) {
        for (const FileState* kept : archivesAfter[LowerAscii(name)]) {
            if (kept->content == state.content && CompareFileTime(&kept->written, &state.written) == 0)
                return true;
        }
        return false;
    };
    std::map<std::string, const FileState*> newestBefore;
    for (const auto& [path, state] : before) {
        const std::string name = ArchiveOf(path);
        if (name.empty() || state.directory)
            continue;
        // A reference into the map: a name seen for the first time starts as null and is filled
        // through it. On equal times the first copy met stays. With Data\x.mod written at 10:00
        // and Data\modarko\x.mod at 10:05, only the second has to survive.
        const FileState*& newest = newestBefore[LowerAscii(name)];
        if (newest == nullptr || CompareFileTime(&state.written, &newest->written) > 0)
            newest = &state;
    }

    for (const auto& [path, state] : before) {
        auto found = after.find(path);
        const std::string name = ArchiveOf(path);
        if (state.directory) {
            // A file that took the folder's place counts as a loss too.
            if (found == after.end() || !found->second.directory)
                add("lost: the folder " + path + " is gone from its place");
            continue;
        }
        if (!name.empty()) {
            // The pointer comparison singles out the newest copy, so an older one of the same name
            // may vanish or change unreported.
            if (!archiveKept(name, state) && newestBefore[LowerAscii(name)] == &state)
                add("lost: the archive " + path + " (the newest copy of its name) is gone or changed");
            continue;
        }
        if (IsDump(path))
            continue;  // a cache the game rebuilds
        // A vanished journal is excused only by a kept-aside file that is new and has the same
        // bytes. One that existed before the case proves nothing, hence the count check.
        if (found == after.end() && LowerAscii(path) == "system\\valdunstarter.run") {
            bool keptAside = false;
            for (const auto& [keptPath, kept] : after)
                keptAside = keptAside || (IsJournalKeptAside(keptPath) && before.count(keptPath) == 0 &&
                                          kept.content == state.content);
            if (keptAside)
                continue;
        }
        if (found == after.end()) {
            add("lost: " + path + " is gone");
            continue;
        }
        if (IsSettingsFile(path)) {
            auto old = SettingsValues(state.content);
            auto now = SettingsValues(found->second.content);
            for (const auto& [key, value] : old) {
                if (key == "internal|gameabnormalexit")
                    continue;
                const bool gameValue = gameWrote && key == "user|name" && LowerAscii(path) == "system\\valdun.ini";
                auto seen = now.find(key);
                const std::string seenValue = seen == now.end() ? "<absent>" : seen->second;
                // With gameValue set, both "Bob" and the old value pass. If the old name was "Al",
                // then "Bob" and "Al" are accepted, while "Eve" or "<absent>" is reported. Other
                // keys must equal their old value.
                if (seenValue != (gameValue ? "Bob" : value) && !(gameValue && seenValue == value))
                    add("changed: " + path + " " + key + "=" + seenValue + " (was " + value + ")");
            }
            for (const auto& [key, value] : now) {
                if (old.count(key) == 0 && key != "internal|gameabnormalexit" && !(gameWrote && key == "user|name"))
                    add("added: " + path + " " + key + "=" + value);
            }
            continue;
        }
        // The time is looked at only when the bytes agree, so a file gives one line at most.
        if (found->second.content != state.content)
            add("changed: " + path);
        else if (CompareFileTime(&found->second.written, &state.written) != 0)
            add("changed: the write time of " + path);
    }
    for (const auto& [path, state] : after) {
        if (before.count(path) != 0 || IsDump(path))
            continue;
        if (LowerAscii(path) == "data\\modarko" && state.directory)
            continue;
        auto journal = before.find("System\\ValdunStarter.run");
        if (IsJournalKeptAside(path) && journal != before.end() && journal->second.content == state.content)
            continue;
        const std::string name = ArchiveOf(path);
        // An archive that moved between the two folders has a new path but a known name. Whether
        // its newest copy survived was settled in the first pass.
        if (!name.empty() && newestBefore.count(LowerAscii(name)) != 0)
            continue;
        if (LowerAscii(path) == "system\\valdun.ini" && gameRan) {
            // The game writes its own keys, into a new file if need be.
            bool gameKeys = true;
            for (const auto& [key, value] : SettingsValues(state.content))
                gameKeys = gameKeys && (key == "internal|gameabnormalexit" || (gameWrote && key == "user|name"));
            if (gameKeys)
                continue;
        }
        add("new: " + path + " was not there before and the game did not make it");
    }
    return differences;
}
