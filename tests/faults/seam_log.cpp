/*
 * Reads the log of file calls and checks the order of the calls against three rules. ParseSeamLog
 * turns the text into calls, and BrokenRules walks them once, tracking whether the journal is in
 * place, which files the run made and which written files still lack a flush. A call is judged
 * against the state that earlier calls left, and only then, if it succeeded, does it change that
 * state. File names are compared without regard to case.
 */
#include "faults/seam_log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

// Empty fields are kept, so positions hold: "a\t\tb" gives three fields. An empty line gives one
// empty field, so the result is never empty.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Only case is folded; two paths with different separators stay different keys. The unsigned char
// matters, as tolower is undefined for negative values.
std::string PathKey(const std::string& path)
{
    std::string key = path;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

namespace {

std::string Key(const std::string& path)
{
    return PathKey(path);
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The size check comes first: without it the subtraction would wrap around for a text shorter
    // than the tail.
    return text.size() >= tail.size() && Key(text.substr(text.size() - tail.size())) == Key(tail);
}

// A file's name (after its last '\\') against a name with at most one '*'.
bool NameMatches(const std::string& path, const std::string& pattern)
{
    // Without a backslash, npos + 1 is 0 and the whole path is the name.
    const std::string name = Key(path.substr(path.find_last_of('\\') + 1));
    const std::string wanted = Key(pattern);
    const auto star = wanted.find('*');
    if (star == std::string::npos)
        return name == wanted;
    const std::string head = wanted.substr(0, star);
    const std::string tail = wanted.substr(star + 1);
    // The length check keeps head and tail from sharing characters: "ab*ba" does not match "aba",
    // though both ends fit.
    return name.size() >= head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
           name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsMove(const SeamCall& call)
{
    return call.call == "MoveFileA" || call.call == "MoveFileExA";
}

bool Creates(const SeamCall& call)
{
    return call.call == "CreateFileA" && call.detail.find("create") != std::string::npos;
}

// Calls that change what a file holds, or whether and where it exists.
bool Changes(const SeamCall& call)
{
    static const std::set<std::string> kChanging = {
        "CopyFileA", "MoveFileA", "MoveFileExA", "DeleteFileA", "CreateDirectoryA", "SetFileAttributesA",
        "SetFileTime", "WriteFile", "GetTempFileNameA",
    };
    // The log uses this one call for writes and for flushes, told apart by the detail; a flush
    // changes nothing.
    if (call.call == "WritePrivateProfileStringA")
        return call.detail != "flush";
    // rfind with position 0 tests for a prefix. Opening a file for writing counts as a change even
    // before any byte is written.
    return kChanging.count(call.call) != 0 || Creates(call) ||
           (call.call == "CreateFileA" && call.detail.rfind("write", 0) == 0);
}

// The files a call changes: its own, and for copies and moves the destination.
std::vector<std::string> ChangedFiles(const SeamCall& call)
{
    // The source of a copy is only read, so the destination alone counts; a move changes both
    // ends.
    if (call.call == "CopyFileA")
        return {call.detail};
    if (IsMove(call))
        return {call.path, call.detail};
    if (call.call == "GetTempFileNameA") {
        // Its result ("ok C:\x\ini1.tmp") is the file it made.
        const auto space = call.result.find(' ');
        // A result without a space gives an empty name, which matches no journal name and so
        // counts as some other file.
        return {space == std::string::npos ? std::string() : call.result.substr(space + 1)};
    }
    return {call.path};
}

} // namespace

std::vector<SeamCall> ParseSeamLog(const std::string& text)
{
    std::vector<SeamCall> calls;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> fields = SplitTabs(line);
        if (fields.size() < 5)
            continue;  // a line cut by the end of the process
        SeamCall call;
        call.number = std::strtol(fields[0].c_str(), nullptr, 10);
        call.call = fields[1];
        call.path = fields[2];
        call.detail = fields[3];
        call.result = fields[4];
        calls.push_back(call);
    }
    return calls;
}

// The text must start with "call " and the number: BrokenRules sorts its messages by the number
// found there.
std::string DescribeCall(const SeamCall& call)
{
    std::string text = "call " + std::to_string(call.number) + " " + call.call + " " + call.path;
    if (call.call == "CopyFileA" || IsMove(call))
        text += " -> " + call.detail;
    else if (!call.detail.empty())
        text += " (" + call.detail + ")";
    return text;
}

std::vector<std::string> BrokenRules(const std::vector<SeamCall>& calls, const std::string& journalName,
                                     const std::vector<std::string>& ownNames)
{
    enum Rule { JournalFirst, FlushedDrafts, OwnDeletes, kRules };
    std::vector<std::string> firstBreak(kRules);
    // Keeps the first breach of each rule and drops the later ones.
    auto breaks = [&](Rule rule, const std::string& text) {
        if (firstBreak[rule].empty())
            firstBreak[rule] = text;
    };

    const std::string journalDraftName = journalName + ".new";
    // The backslash makes the whole name count: with a journal called j.txt, "C:\g\old_j.txt" is
    // not the journal.
    auto isJournal = [&](const std::string& path) { return EndsWith(path, "\\" + journalName); };
    auto isJournalDraft = [&](const std::string& path) { return EndsWith(path, "\\" + journalDraftName); };

    bool journalOnDisk = false;
    bool journalRemoved = false;
    std::set<std::string> made;          // files this process made and still has
    std::map<std::string, bool> unsafe;  // written files -> not flushed since their last write

    for (const SeamCall& call : calls) {
        const std::string path = Key(call.path);
        const std::string other = Key(call.detail);

        // Rule: the journal is on disk before the change it records.
        if (Changes(call)) {
            // The journal and its draft may change at any time, or writing the journal would
            // itself break the rule. One other file among those changed is enough to lose the
            // exemption.
            bool ownFiles = true;
            for (const std::string& file : ChangedFiles(call))
                ownFiles = ownFiles && (isJournal(file) || isJournalDraft(file));
            if (!ownFiles && !journalOnDisk)
                breaks(JournalFirst, DescribeCall(call) + ": changes a file " +
                                         (journalRemoved ? "after the journal was removed"
                                                         : "before the journal is on disk"));
        }

        // Rule: a written file is flushed before it takes another's place.
        if (IsMove(call)) {
            // A file this run never wrote has no entry and passes.
            auto written = unsafe.find(path);
            if (written != unsafe.end() && written->second)
                breaks(FlushedDrafts,
                       DescribeCall(call) + ": puts a file in place that was not flushed after it was written");
        }

        // Rule: only what the process made is deleted.
        const bool ownName = isJournalDraft(call.path) ||
                             std::any_of(ownNames.begin(), ownNames.end(),
                                         [&](const std::string& name) { return NameMatches(call.path, name); });
        if (call.call == "DeleteFileA" && made.count(path) == 0 && !ownName)
            breaks(OwnDeletes, DescribeCall(call) + ": deletes a file this run did not make");

        // After the rules, so a failed attempt is still judged, but it leaves the tracked state
        // alone.
        if (!call.ok())
            continue;
        // A change of times needs a flush as a write does. For a copy it is the destination that
        // needs one.
        if (call.call == "WriteFile" || (call.call == "WritePrivateProfileStringA" && call.detail != "flush") ||
            call.call == "SetFileTime")
            unsafe[path] = true;
        else if (call.call == "CopyFileA")
            unsafe[other] = true;
        else if (call.call == "FlushFileBuffers" ||
                 (call.call == "WritePrivateProfileStringA" && call.detail == "flush"))
            unsafe[path] = false;

        if (Creates(call))
            made.insert(path);
        else if (call.call == "CopyFileA")
            made.insert(other);
        else if (call.call == "GetTempFileNameA")
            made.insert(Key(ChangedFiles(call).front()));
        else if (call.call == "DeleteFileA")
            made.erase(path);
        if (IsMove(call)) {
            // What moves away is no longer this process's file there; its new
            // place is the process's when what moved was.
            const bool wasMade = made.erase(path) != 0;
            if (wasMade)
                made.insert(other);
            else
                made.erase(other);
            // The missing flush travels with the file to its new name. Adding to a map leaves its
            // iterators valid, so written can still be erased afterwards.
            auto written = unsafe.find(path);
            if (written != unsafe.end()) {
                unsafe[other] = written->second;
                unsafe.erase(written);
            }
            // The journal counts as on disk once a move has put it under its name; whether the
            // draft was flushed before is left to the flush rule.
            if (isJournal(call.detail))
                journalOnDisk = true;
        }
        // From here on, changing any other file breaks the first rule again until a journal is
        // moved into place.
        if (call.call == "DeleteFileA" && isJournal(call.path)) {
            journalOnDisk = false;
            journalRemoved = true;
        }
    }
    // In the order the calls broke them.
    std::vector<std::string> broken;
    for (const std::string& text : firstBreak) {
        if (!text.empty())
            broken.push_back(text);
    }
    // + 5 skips "call ", so the numbers are compared as numbers: call 12 comes before call 103,
    // which a comparison of the texts would reverse.
    std::sort(broken.begin(), broken.end(), [](const std::string& a, const std::string& b) {
        return std::strtol(a.c_str() + 5, nullptr, 10) < std::strtol(b.c_str() + 5, nullptr, 10);
    });
    return broken;
}
