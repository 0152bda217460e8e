// Every file of a folder tree with its content and times, to tell whether an
// installation is exactly as it was.
#pragma once

#include <windows.h>

#include <map>
#include <set>
#include <string>

struct FileState {
    std::string content;
    FILETIME written{};
    FILETIME accessed{};
    bool directory = false;
};

using TreeSnapshot = std::map<std::string, FileState>;  // relative path -> state

TreeSnapshot TakeSnapshot(const std::string& root);

// A settings file's text by value: section|key -> value, section and key in
// lower case.
std::map<std::string, std::string> SettingsValues(const std::string& text);

// What differs between two snapshots, one line per file; empty when equal.
// Files in contentOnly are compared by content alone (settings files get new
// times whenever a value is written back).
std::string CompareSnapshots(const TreeSnapshot& before, const TreeSnapshot& after,
                             const std::set<std::string>& contentOnly = {});
