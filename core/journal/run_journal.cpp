/*
 * Turns a RunJournal into line-based text and back, and converts between full paths and the form
 * the journal stores. FormatRunJournal writes a header with the version, one line per recorded
 * item, the lines kept from a later format, and an end line. ParseRunJournal reads the header
 * first, because the version decides how strictly ParseLine counts fields and whether a strange
 * kind is kept or is damage. The same version later tells JournalFilePath how to read a stored
 * path. Nothing here touches the disk; the functions work only on the text and paths they are
 * given.
 */
#include "core/journal/run_journal.h"

#include <charconv>
#include <initializer_list>

#include "core/platform/text_routines.h"

namespace {

// The trailing blank is part of the match when reading; FormatRunJournal cuts it off because its
// line helper puts a blank between fields itself.
constexpr std::string_view kHeader = "ValdunStarter run journal ";
constexpr std::string_view kEnd = "end";
constexpr char kDigits[] = "0123456789abcdef";

// Hex digits keep blanks and line breaks inside a text from splitting a field or a line. "Ab"
// becomes a quote mark followed by 4162, and an empty text becomes the mark alone.
std::string Hex(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2 + 1);
    out += '"';  // marks the field, so an empty text is not an empty field
    // Read as unsigned, since a byte of 0x80 or above could otherwise be negative and index
    // outside kDigits.
    for (unsigned char c : text) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// Takes lower-case digits only, the form Hex writes; -1 marks anything else, upper-case letters
// included.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool Unhex(std::string_view field, std::string& out)
{
    // The mark plus two digits per byte always gives an odd length. This check is also what keeps
    // field[i + 1] below within the field.
    if (field.empty() || field[0] != '"' || field.size() % 2 != 1)
        return false;
    out.clear();
    for (std::size_t i = 1; i < field.size(); i += 2) {
        int high = HexDigit(field[i]);
        int low = HexDigit(field[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
    }
    return true;
}

// The number must fill the whole field: an empty field, trailing characters or a value too large
// for Number all fail, so "12x" is refused rather than read as 12.
template <typename Number>
bool ParseNumber(std::string_view field, Number& out)
{
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
    return error == std::errc() && end == field.data() + field.size();
}

// Splits a line into fields separated by single blanks.
std::vector<std::string_view> Fields(std::string_view line)
{
    // There is always at least one field, so ParseLine may read f[0] even for an empty line. Two
    // blanks in a row give an empty field between them, which upsets the field count.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t blank = line.find(' ', start);
        fields.push_back(line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos)
            return fields;
        start = blank + 1;
    }
}

const char* StepName(DescriptorStep step)
{
    switch (step) {
    case DescriptorStep::BackupPending: return "backup-pending";
    case DescriptorStep::BaseMoving: return "base-moving";
    case DescriptorStep::BaseMoved: return "base-moved";
    case DescriptorStep::CopiedWithoutBackup: return "copied-without-backup";
    case DescriptorStep::Untouched: break;
    }
    return "untouched";
}

// Goes through StepName so that both directions share one set of names. A new step needs a case
// there and an entry in this list, or its journals would be refused on reading.
bool StepFromName(std::string_view name, DescriptorStep& step)
{
    for (DescriptorStep candidate : {DescriptorStep::Untouched, DescriptorStep::BackupPending, DescriptorStep::BaseMoving,
                                     DescriptorStep::BaseMoved, DescriptorStep::CopiedWithoutBackup}) {
        if (name == StepName(candidate)) {
            step = candidate;
            return true;
        }
    }
    return false;
}

// Known kinds of line with their field counts (the kind included). A later
// format may add fields at the end; this one takes what it knows.
bool Counted(const std::vector<std::string_view>& f, std::size_t count, unsigned version)
{
    // With kRunJournalVersion at 2, a "draft" line of three fields passes in a version 3 journal
    // but not in a version 2 one.
    return f.size() == count || (version > kRunJournalVersion && f.size() > count);
}

enum class LineRead { Known, Unknown, Damaged };

// Fills in journal as it goes, so after Damaged it may be half changed. A repeated "override" or
// "draft" line adds another entry, while a repeated line of another known kind overwrites the
// earlier values.
LineRead ParseLine(const std::vector<std::string_view>& f, RunJournal& journal)
{
    const std::string_view kind = f[0];
    const unsigned v = journal.version;
    auto known = [](bool whole) { return whole ? LineRead::Known : LineRead::Damaged; };
    if (kind == "run" && Counted(f, 3, v))
        return known(Unhex(f[1], journal.mod) && Unhex(f[2], journal.base));
    if (kind == "folder" && Counted(f, 3, v))
        return known(ParseNumber(f[1], journal.folder.volume) && ParseNumber(f[2], journal.folder.index));
    if (kind == "starter" && Counted(f, 3, v))
        return known(ParseNumber(f[1], journal.starterProcessId) && ParseNumber(f[2], journal.starterStartTime));
    if (kind == "descriptor" && Counted(f, 4, v))
        return known(StepFromName(f[1], journal.descriptor) && Unhex(f[2], journal.baseFile) &&
                     Unhex(f[3], journal.backupFile));
    if (kind == "base-original" && Counted(f, 3, v))
        return known(ParseNumber(f[1], journal.baseSize) && ParseNumber(f[2], journal.baseWriteTime));
    if (kind == "override" && Counted(f, 5, v)) {
        // Built apart and added only once every field is decoded, so the list never holds a partly
        // read override.
        JournalOverride entry;
        if (f[1] == "game")
            entry.file = SettingsFile::Game;
        else if (f[1] == "addon")
            entry.file = SettingsFile::Addon;
        else
            return LineRead::Damaged;
        if (!Unhex(f[2], entry.section) || !Unhex(f[3], entry.key) || !Unhex(f[4], entry.oldValue))
            return LineRead::Damaged;
        journal.overrides.push_back(std::move(entry));
        return LineRead::Known;
    }
    if (kind == "draft" && Counted(f, 2, v)) {
        std::string draft;
        if (!Unhex(f[1], draft) || draft.empty())
            return LineRead::Damaged;
        journal.drafts.push_back(std::move(draft));
        return LineRead::Known;
    }
    if (kind == "dump-consumed" && Counted(f, 1, v)) {
        journal.dumpConsumed = true;
        return LineRead::Known;
    }
    if (kind == "game" && Counted(f, 4, v)) {
        journal.gameStarting = true;
        return known(Unhex(f[1], journal.gameExecutable) && ParseNumber(f[2], journal.gameProcessId) &&
                     ParseNumber(f[3], journal.gameStartTime));
    }
    // A kind of this format or an earlier one with other fields is damage;
    // any other kind belongs to a later format.
    static constexpr std::string_view kKnownKinds[] = {"run", "folder", "starter", "descriptor", "base-original",
                                                      "override", "draft", "dump-consumed", "game"};
    // Reached by a known kind only when its field count was wrong. A kind handled above but absent
    // from this list would pass as Unknown in a later format's journal instead of as damage.
    for (std::string_view name : kKnownKinds) {
        if (kind == name)
            return LineRead::Damaged;
    }
    // A journal's texts are hex: a control character is damage in any format.
    if (v <= kRunJournalVersion || kind.empty())
        return LineRead::Damaged;
    for (std::string_view field : f) {
        for (char c : field) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return LineRead::Damaged;
        }
    }
    return LineRead::Unknown;
}

} // namespace

std::string FormatRunJournal(const RunJournal& journal)
{
    std::string text;
    // The fields are views, often of temporary strings from Hex or std::to_string; those live
    // until the call's full expression ends, so the helper must copy them into text at once and
    // keep none.
    auto line = [&text](std::initializer_list<std::string_view> fields) {
        bool first = true;
        for (std::string_view field : fields) {
            if (!first)
                text += ' ';
            text += field;
            first = false;
        }
        text += '\n';
    };
    // A journal keeps the version it was read in: a later format's lines
    // are read as that format's again, and an earlier one's paths keep
    // their meaning.
    const unsigned version = journal.version == 0 ? kRunJournalVersion : journal.version;
    line({kHeader.substr(0, kHeader.size() - 1), std::to_string(version)});
    if (journal.folder.known())
        line({"folder", std::to_string(journal.folder.volume), std::to_string(journal.folder.index)});
    if (journal.starterProcessId != 0)
        line({"starter", std::to_string(journal.starterProcessId), std::to_string(journal.starterStartTime)});
    line({"run", Hex(journal.mod), Hex(journal.base)});
    line({"descriptor", StepName(journal.descriptor), Hex(journal.baseFile), Hex(journal.backupFile)});
    // A write time of 0 means not recorded, so the size is left out with it.
    if (journal.baseWriteTime != 0)
        line({"base-original", std::to_string(journal.baseSize), std::to_string(journal.baseWriteTime)});
    for (const JournalOverride& entry : journal.overrides) {
        line({"override", entry.file == SettingsFile::Game ? "game" : "addon", Hex(entry.section), Hex(entry.key),
              Hex(entry.oldValue)});
    }
    for (const std::string& draft : journal.drafts)
        line({"draft", Hex(draft)});
    if (journal.dumpConsumed)
        line({"dump-consumed"});
    if (journal.gameStarting) {
        line({"game", Hex(journal.gameExecutable), std::to_string(journal.gameProcessId),
              std::to_string(journal.gameStartTime)});
    }
    for (const std::string& unknown : journal.unknownLines)
        text += unknown + '\n';
    line({kEnd});
    return text;
}

bool ParseRunJournal(std::string_view text, RunJournal& journal)
{
    // Starts from a clean journal, so nothing of the caller's old contents mixes in. When the
    // result is false, journal holds only what was read up to the failure and must not be used.
    journal = RunJournal{};
    bool first = true;
    while (!text.empty()) {
        std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos)
            return false;  // every line, the end line too, is terminated
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first) {
            // The prefix is compared first: substr would throw on a line shorter than the header.
            // Version 0 is refused because FormatRunJournal would take it as unset and write the
            // current version.
            if (line.substr(0, kHeader.size()) != kHeader ||
                !ParseNumber(line.substr(kHeader.size()), journal.version) || journal.version == 0)
                return false;
            first = false;
            continue;
        }
        // Anything after the end line makes the journal invalid, even a further empty line.
        if (line == kEnd)
            return text.empty();
        switch (ParseLine(Fields(line), journal)) {
        case LineRead::Known:
            break;
        case LineRead::Unknown:
            journal.unknownLines.emplace_back(line);
            break;
        case LineRead::Damaged:
            return false;
        }
    }
    // The text ran out before an end line, as with a file cut between two lines or an empty one.
    return false;
}

namespace {

// Folds ASCII letters only; other bytes must match exactly in the path comparison.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

} // namespace

std::string JournalFilePath(const RunJournal& journal, std::string_view stored, const char* gameRoot,
                            const char* systemDir)
{
    if (stored.empty())
        return {};
    if (journal.version < 2)
        return std::string(systemDir) + std::string(FileNamePart(stored));
    const bool full = (stored.size() > 1 && stored[1] == ':') || IsSeparator(stored[0]);
    // No separator is added, so gameRoot must end with one: "C:\Game\" and "System\a.ini" give
    // "C:\Game\System\a.ini".
    return full ? std::string(stored) : std::string(gameRoot) + std::string(stored);
}

std::string JournalRelativePath(std::string_view path, const char* gameRoot)
{
    const std::string_view root(gameRoot);
    // A root without its final separator would also match a sibling folder: "C:\Game" is a prefix
    // of "C:\Games\a.ini" and would leave "s\a.ini". A path no longer than the root is returned
    // unchanged.
    if (root.empty() || path.size() <= root.size())
        return std::string(path);
    for (std::size_t i = 0; i < root.size(); ++i) {
        if (Lower(path[i]) != Lower(root[i]) && !(IsSeparator(path[i]) && IsSeparator(root[i])))
            return std::string(path);
    }
    return std::string(path.substr(root.size()));
}

std::string GameFolderOf(const char* systemDir)
{
    std::string_view folder(systemDir);
    // The closing separators go first, so that the name cut off below is the folder's own and not
    // the empty text behind the last separator.
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.remove_suffix(1);
    const std::string_view name = FileNamePart(folder);
    return std::string(folder.substr(0, folder.size() - name.size()));
}
