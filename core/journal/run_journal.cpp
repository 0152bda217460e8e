#include "core/journal/run_journal.h"

#include <charconv>
#include <initializer_list>

namespace {

constexpr std::string_view kHeader = "ValdunStarter run journal 1";
constexpr std::string_view kEnd = "end";
constexpr char kDigits[] = "0123456789abcdef";

std::string Hex(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2 + 1);
    out += '"';  // marks the field, so an empty text is not an empty field
    for (unsigned char c : text) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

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

template <typename Number>
bool ParseNumber(std::string_view field, Number& out)
{
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
    return error == std::errc() && end == field.data() + field.size();
}

// Splits a line into fields separated by single blanks.
std::vector<std::string_view> Fields(std::string_view line)
{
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

bool ParseLine(const std::vector<std::string_view>& f, RunJournal& journal)
{
    std::string_view kind = f[0];
    if (kind == "run" && f.size() == 3)
        return Unhex(f[1], journal.mod) && Unhex(f[2], journal.base);
    if (kind == "descriptor" && f.size() == 4)
        return StepFromName(f[1], journal.descriptor) && Unhex(f[2], journal.baseFile) &&
               Unhex(f[3], journal.backupFile);
    if (kind == "override" && f.size() == 5) {
        JournalOverride entry;
        if (f[1] == "game")
            entry.file = SettingsFile::Game;
        else if (f[1] == "addon")
            entry.file = SettingsFile::Addon;
        else
            return false;
        if (!Unhex(f[2], entry.section) || !Unhex(f[3], entry.key) || !Unhex(f[4], entry.oldValue))
            return false;
        journal.overrides.push_back(std::move(entry));
        return true;
    }
    if (kind == "dump-consumed" && f.size() == 1) {
        journal.dumpConsumed = true;
        return true;
    }
    if (kind == "game" && f.size() == 4) {
        journal.gameStarting = true;
        return Unhex(f[1], journal.gameExecutable) && ParseNumber(f[2], journal.gameProcessId) &&
               ParseNumber(f[3], journal.gameStartTime);
    }
    return false;
}

} // namespace

std::string FormatRunJournal(const RunJournal& journal)
{
    std::string text;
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
    line({kHeader});
    line({"run", Hex(journal.mod), Hex(journal.base)});
    line({"descriptor", StepName(journal.descriptor), Hex(journal.baseFile), Hex(journal.backupFile)});
    for (const JournalOverride& entry : journal.overrides) {
        line({"override", entry.file == SettingsFile::Game ? "game" : "addon", Hex(entry.section), Hex(entry.key),
              Hex(entry.oldValue)});
    }
    if (journal.dumpConsumed)
        line({"dump-consumed"});
    if (journal.gameStarting) {
        line({"game", Hex(journal.gameExecutable), std::to_string(journal.gameProcessId),
              std::to_string(journal.gameStartTime)});
    }
    line({kEnd});
    return text;
}

bool ParseRunJournal(std::string_view text, RunJournal& journal)
{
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
            if (line != kHeader)
                return false;
            first = false;
            continue;
        }
        if (line == kEnd)
            return text.empty();
        if (!ParseLine(Fields(line), journal))
            return false;
    }
    return false;
}
