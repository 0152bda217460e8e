// The log that the test build's file seam writes (one line a call: number,
// call, file, second file or detail, result), read back, and the rules that
// the file calls of a game run must keep.
#pragma once

#include <string>
#include <vector>

struct SeamCall {
    long number = 0;
    std::string call;    // "MoveFileExA"
    std::string path;    // the file (for calls on a handle, the path it was opened with)
    std::string detail;  // the second file, or what the call was asked ("write create-always", "GAME|speed")
    std::string result;  // "ok", "fail 32", "injected sharing", with what the call found after it
    bool ok() const { return result.rfind("ok", 0) == 0; }
};

std::vector<SeamCall> ParseSeamLog(const std::string& text);

// A line's fields, split at its tabs.
std::vector<std::string> SplitTabs(const std::string& line);
// A path as the platform compares it: without regard to letter case.
std::string PathKey(const std::string& path);

// "call 12 MoveFileExA C:\x\Valdun.ini.new -> C:\x\Valdun.ini"
std::string DescribeCall(const SeamCall& call);

// For each rule of a run that a call breaks, the first call that breaks it,
// with the rule, in the order of the calls; empty when every call keeps them:
//  - the journal (journalName, in any folder) is on disk before the first
//    change to another file, and no change follows its removal;
//  - a file the process wrote (a draft, the journal's own draft) is flushed
//    after its last write before a move puts it in another file's place;
//  - only files the process made are deleted: made by a create, a copy, a
//    temporary name, or moved from a file it made, and not moved away since;
//    or files that only the starter makes, by their names (ownNames: a name
//    with one '*', such as the journal's draft or the saved dumps).
std::vector<std::string> BrokenRules(const std::vector<SeamCall>& calls, const std::string& journalName,
                                     const std::vector<std::string>& ownNames = {});
