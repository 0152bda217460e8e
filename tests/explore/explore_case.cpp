/*
 * Makes random test cases from a seed and an index, writes a case as text, reads that text back
 * and offers smaller variants of a case. GenerateCase fills the case in a fixed order (the game,
 * the entries, the mods, the steps), because later stages read what earlier ones set. FormatCase
 * and ParseCase are a pair that relies on Escaped and Unescaped to keep blanks, line ends and '|'
 * out of the words, so a change to one side needs its match on the other. ShrinkCandidates and
 * CaseSize belong together too: each candidate has a lower size than the case it came from.
 */
#include "explore/explore_case.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "support/seeded_random.h"

namespace {

// The override lines in OverridePool aim at these values: GAME.speed and GAME.difficulty exist
// here, GAME.absent does not.
const char kStandardSettings[] = "[GAME]\r\nspeed=3\r\ndifficulty=normal\r\n[USER]\r\nname=Ann\r\n"
                                 "[INTERNAL]\r\ngameAbnormalExit=0\r\n";
const char kAddonSettings[] = "[SOUND]\r\nvolume=7\r\n";

// Archive names as users have them: plain, with blanks, long, non-ASCII, in
// capitals.
std::vector<std::string> ArchiveNamePool()
{
    // "treasure.mod" and "TREASURE.MOD" are one name to AddEntry, so a case holds at most one of
    // them per folder, while a mod's archive list may name either.
    return {"treasure.mod",
            "isles.mod",
            "Northern Isles maps.mod",
            "newmod.mod",
            std::string(120, 'x') + ".mod",
            "\xE9t\xE9 d'or.mod",
            "TREASURE.MOD",
            "sky.mod"};
}

std::vector<std::string> ModNamePool()
{
    // The names must differ from each other without regard to case, since each mod's descriptor is
    // addressed as System\<name>.ini. GenerateCase draws up to three of them without putting any
    // back, so the pool must hold at least three.
    return {"treasure", "isles", "m\xE9re", "skyline", "a"};
}

std::vector<std::string> OverridePool()
{
    // Lines with "SP:" go to a section of their own in DescriptorText and match kAddonSettings.
    // "GAME.speed=" sets an empty value.
    return {"GAME.speed=9", "GAME.difficulty=hard", "GAME.absent=1", "SP:SOUND.volume=0", "GAME.speed="};
}

std::string RtfOfDepth(int depth)
{
    // Depth counts the groups inside the outer one: depth 2 gives "{\rtf1 {\b {\b deep}}". The
    // closing braces match the loop's openings, and the last one closes the outer group.
    std::string text = "{\\rtf1 ";
    for (int i = 0; i < depth; ++i)
        text += "{\\b ";
    text += "deep";
    text += std::string(static_cast<std::size_t>(depth), '}');
    return text + "}";
}

void AddEntry(ExploreCase& c, std::string path, std::string content, SeededRandom& random, bool folder = false)
{
    // Names differ without regard to case, as they do for the file system.
    for (const CaseEntry& other : c.entries) {
        // A path already taken is dropped without a word and the first entry stays, so callers
        // cannot count on their entry being added. Nothing is drawn from random in that case.
        if (LowerAscii(other.path) == LowerAscii(path))
            return;
    }
    CaseEntry entry;
    entry.path = std::move(path);
    entry.folder = folder;
    entry.content = std::move(content);
    // Only files get attributes. FormatCase writes none for a folder, so they would be lost on the
    // way through the text.
    if (!folder) {
        entry.readOnly = random.chance(12);
        entry.hidden = random.chance(8);
    }
    c.entries.push_back(std::move(entry));
}

void GenerateEntries(ExploreCase& c, SeededRandom& random, const std::vector<std::string>& archives)
{
    // Added in every case, so GenerateStep has at least one file to pick for a Hold step.
    AddEntry(c, "System\\ValdunGame.ini", "[FILES]\r\nARKO=\r\n[GAME]\r\nworld=valdun\r\n", random);
    if (random.chance(90))
        AddEntry(c, "System\\Valdun.ini", kStandardSettings, random);
    if (random.chance(75))
        AddEntry(c, "System\\Corvel.ini", kAddonSettings, random);
    // Dumps belong to the second generation only, so c.game must be filled before this function
    // runs.
    if (!c.game.firstGeneration) {
        if (random.chance(80))
            AddEntry(c, "ARKOS.DMP", "the live dump", random);
        if (random.chance(60))
            AddEntry(c, "arkos_valdungame.dmp", "saved dump of valdungame", random);
        // The mods are drawn later, so this saved dump can be there without a mod named treasure
        // in the case.
        if (random.chance(30))
            AddEntry(c, "arkos_" + LowerAscii(ModNamePool()[0]) + ".dmp", "saved dump of treasure", random);
    }
    // One to four tries, not one to four files: a name drawn twice for the same folder is dropped
    // by AddEntry.
    const int parked = 1 + random.below(4);
    for (int i = 0; i < parked; ++i)
        AddEntry(c, "Data\\modarko\\" + random.pick(archives), "parked archive " + std::to_string(i), random);
    const int loose = random.below(3);
    for (int i = 0; i < loose; ++i)
        AddEntry(c, "Data\\" + random.pick(archives), "archive left in Data " + std::to_string(i), random);
    AddEntry(c, "Data\\game.arc", "an archive of the game itself", random);
    // Folders named like archives: an archive unpacked into a folder of its name.
    if (random.chance(20)) {
        const std::string folder = (random.chance(70) ? "Data\\" : "Data\\modarko\\") + random.pick(archives);
        // The size before and after tells whether the folder was added. If a file of that name is
        // already there, the folder is dropped, and a file inside it would then have a file as its
        // parent.
        const std::size_t entries = c.entries.size();
        AddEntry(c, folder, "", random, true);
        if (c.entries.size() > entries)
            AddEntry(c, folder + "\\inside.txt", "unpacked", random);
    }
    // Files named like descriptors, drafts and the starter's own.
    if (random.chance(15))
        AddEntry(c, "System\\ini1A2B.tmp", "the user's own temporary file", random);
    if (random.chance(10))
        AddEntry(c, "System\\vsd7.tmp", "another program's temporary file", random);
    if (random.chance(15))
        AddEntry(c, "System\\notes.ini", "[NOTES]\r\ntext=not a mod\r\n", random);
    if (random.chance(10))
        AddEntry(c, "Data\\readme.mod.txt", "read me", random);
    if (random.chance(10))
        AddEntry(c, "System\\ini.mod", "a file named like an archive in System", random);
    // A journal damaged on the medium or saved again by an editor.
    if (random.chance(6))
        AddEntry(c, "System\\ValdunStarter.run", random.chance(50) ? "VSRUN 2\r\ngarbage" : "\x01\x02\x03", random);
}

CaseMod GenerateMod(SeededRandom& random, const std::string& name, const std::vector<std::string>& archives)
{
    CaseMod mod;
    mod.name = name;
    // A mod based on its own name is one without a base: DescriptorText then writes no Base line.
    mod.base = random.chance(60) ? "ValdunGame" : name;
    const int count = random.below(4);
    for (int i = 0; i < count; ++i) {
        // Of 100 draws about 75 name an archive from the pool, 13 one that no entry provides, and
        // 12 a wildcard. A pool name need not exist in the case either, as entries draw from the
        // same pool on their own. Repeated names are kept.
        const int kind = random.below(100);
        if (kind < 75)
            mod.archives.push_back(random.pick(archives));
        else if (kind < 88)
            mod.archives.push_back("missing" + std::to_string(i) + ".mod");
        else
            mod.archives.push_back(random.chance(50) ? "*.mod" : "is*.mod");
    }
    // Rarely a very long list, whose names match no entry. ShrinkCandidates halves such lists
    // rather than dropping one name at a time.
    if (random.chance(4)) {
        const int missing = random.pick(std::vector<int>{40, 300});
        for (int i = 0; i < missing; ++i)
            mod.archives.push_back("lost" + std::to_string(i) + ".mod");
    }
    const int overrides = random.below(3);
    for (int i = 0; i < overrides; ++i) {
        std::string line = random.pick(OverridePool());
        // A line drawn twice is kept once, so two draws can leave a single override.
        if (std::find(mod.overrides.begin(), mod.overrides.end(), line) == mod.overrides.end())
            mod.overrides.push_back(line);
    }
    if (random.chance(10))
        mod.rtfDepth = random.pick(std::vector<int>{3, 30, 70, 130});
    return mod;
}

CaseStep GenerateStep(SeededRandom& random, const ExploreCase& c)
{
    CaseStep step;
    const int kind = random.below(100);
    // The fallback keeps pick from being asked to choose from an empty list when a case has no
    // mods.
    auto modName = [&] { return c.mods.empty() ? std::string("ValdunGame") : random.pick(c.mods).name; };
    // The bounds add up, so each width is a share of 100: Start 22, Play 12, Answer 18, Close 5,
    // Kill 8, EndGame 7, KillGame 5, Hold 16 and Release the remaining 7. To change one share,
    // move all bounds behind it.
    if (kind < 22) {
        step.kind = StepKind::Start;
        // 60 of 100 name a mod of the case, 20 give the empty text and 20 name ValdunGame.
        step.arg = random.chance(60) ? modName() : (random.chance(50) ? "" : "ValdunGame");
    } else if (kind < 34) {
        step.kind = StepKind::Play;
        step.arg = modName();
    } else if (kind < 52) {
        step.kind = StepKind::Answer;
        step.arg = random.pick(std::vector<std::string>{"first", "last", "escape", "close"});
    } else if (kind < 57) {
        step.kind = StepKind::Close;
    } else if (kind < 65) {
        step.kind = StepKind::Kill;
    } else if (kind < 72) {
        step.kind = StepKind::EndGame;
    } else if (kind < 77) {
        step.kind = StepKind::KillGame;
    } else if (kind < 93) {
        step.kind = StepKind::Hold;
        std::vector<std::string> files;
        for (const CaseEntry& entry : c.entries) {
            if (!entry.folder)
                files.push_back(entry.path);
        }
        // The descriptors are not among the entries, since their text is made from the mods, so
        // they are added here by path.
        for (const CaseMod& mod : c.mods)
            files.push_back("System\\" + mod.name + ".ini");
        step.arg = random.pick(files);
        step.share = random.below(kShareModes);
    } else {
        step.kind = StepKind::Release;
    }
    return step;
}

// The order must be that of StepKind: FormatCase uses the kind as an index into this array, and
// ParseCase turns the position found here back into a kind.
const char* const kStepNames[] = {"start", "play", "answer", "close", "kill", "endgame", "killgame", "hold", "release"};

std::string Escaped(std::string_view text)
{
    std::string out;
    for (unsigned char ch : text) {
        // Blanks and control characters would split words or lines, '|' would split lists and '%'
        // would look like an escape. Everything outside printable ASCII is escaped too, so a case
        // is plain ASCII text: "read me" becomes "read%20me" and the byte 0xE9 becomes "%E9".
        if (ch < 0x21 || ch > 0x7E || ch == '%' || ch == '|') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            out += hex;
        } else {
            out += static_cast<char>(ch);
        }
    }
    // An empty word would vanish between two blanks and shift the words behind it. A real percent
    // sign is written "%25", so "%" alone is free for this.
    return out.empty() ? "%" : out;  // "%" alone: the empty text
}

bool Unescaped(std::string_view text, std::string& out)
{
    out.clear();
    if (text == "%")
        return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // An escape needs two more characters. In "a%4" the '%' is at 1 and 1 + 2 reaches the size
        // of 3, so the text is refused.
        if (i + 2 >= text.size())
            return false;
        unsigned value = 0;
        for (std::size_t k = i + 1; k <= i + 2; ++k) {
            const char h = text[k];
            // Each digit adds four bits: "%E9" gives 14, then 14 * 16 + 9 = 233. Only capital
            // digits are taken, as Escaped writes them.
            value <<= 4;
            if (h >= '0' && h <= '9')
                value |= static_cast<unsigned>(h - '0');
            else if (h >= 'A' && h <= 'F')
                value |= static_cast<unsigned>(h - 'A' + 10);
            else
                return false;
        }
        out += static_cast<char>(value);
        i += 2;
    }
    return true;
}

std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            end = line.size();
        // Blanks in a row give no empty words, so ParseCase may look at the first character of any
        // word.
        if (end > start)
            words.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string JoinEscaped(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : "|") + Escaped(item);
    return joined.empty() ? "-" : joined;
}

bool SplitEscaped(const std::string& word, std::vector<std::string>& items)
{
    items.clear();
    if (word == "-")
        return true;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = word.find('|', start);
        std::string item;
        // A piece without characters is read as an empty text, so "a||b" gives three items.
        if (!Unescaped(std::string_view(word).substr(start, end == std::string::npos ? std::string::npos : end - start),
                       item))
            return false;
        items.push_back(item);
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

} // namespace

// Only A to Z change. Bytes above 0x7F stay as they are whatever the locale, so accented letters
// that differ in case count as different.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& ch : lower) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return lower;
}

bool WildcardMatch(std::string_view pattern, std::string_view name)
{
    const std::string p = LowerAscii(pattern);
    const std::string n = LowerAscii(name);
    // star is the position of the last '*' passed, and resume the place in the name where the text
    // behind that '*' was last tried. On a mismatch the '*' takes one more character and the match
    // goes on from there. "is*.mod" against "isles.mod": '.' fails at 'l', 'e' and 's' in turn,
    // the '*' takes "les", and ".mod" fits the rest.
    std::size_t pi = 0, ni = 0, star = std::string::npos, resume = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            resume = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++resume;
        } else {
            return false;
        }
    }
    // With the name used up, only stars may be left over, as they also match nothing.
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

std::string ArchiveListValue(const std::vector<std::string>& names)
{
    std::string value;
    // Two blanks part the names, because a name can hold single blanks itself, such as "Northern
    // Isles maps.mod".
    for (const std::string& name : names)
        value += (value.empty() ? "" : "  ") + name;
    return value;
}

std::string DescriptorText(const CaseMod& mod)
{
    std::string text = "[FILES]\r\nARKO=" + ArchiveListValue(mod.archives) + "\r\n";
    // Compared without regard to case, so a base that differs from the name only in capitals is
    // left out as well.
    if (LowerAscii(mod.base) != LowerAscii(mod.name))
        text += "[MOD]\r\nBase=" + mod.base + "\r\n";
    text += "[INFO]\r\nTitle=" + mod.name + "\r\n";
    if (mod.rtfDepth > 0)
        text += "Description=" + RtfOfDepth(mod.rtfDepth) + "\r\n";
    // The override lines are sorted into two texts first, so that each section is written once, in
    // the order of its lines, and only if it has any. "SP:SOUND.volume=0" loses its first 3
    // characters and lands under OVERRIDES_SP.
    std::string game, addon;
    for (const std::string& line : mod.overrides) {
        if (line.rfind("SP:", 0) == 0)
            addon += line.substr(3) + "\r\n";
        else
            game += line + "\r\n";
    }
    if (!game.empty())
        text += "[OVERRIDES]\r\n" + game;
    if (!addon.empty())
        text += "[OVERRIDES_SP]\r\n" + addon;
    return text;
}

ExploreCase GenerateCase(std::uint64_t seed, std::uint64_t index)
{
    // Both numbers are multiplied before they are joined, so neighbouring seeds and indexes start
    // far apart. The + 1 keeps index 0 from adding nothing. All choices come from this one
    // generator in sequence, so adding, removing or moving a draw changes what a seed gives from
    // there on.
    SeededRandom random(seed * 0x100000001B3ull ^ (index + 1) * 0x9E3779B97F4A7C15ull);
    ExploreCase c;
    c.seed = seed;
    c.developer = random.chance(25);
    c.game.firstGeneration = random.chance(25);
    c.game.endsAtOnce = random.chance(55);
    // 70 of 100 give 0; the rest is split evenly between 1 and -1.
    c.game.abnormalExit = random.chance(70) ? 0 : (random.chance(50) ? 1 : -1);
    c.game.writesSettings = random.chance(50);
    // For a first-generation game the chance is not drawn at all, which matches GenerateEntries
    // giving it no dumps.
    c.game.rewritesDump = !c.game.firstGeneration && random.chance(40);

    std::vector<std::string> archives = ArchiveNamePool();
    GenerateEntries(c, random, archives);
    std::vector<std::string> names = ModNamePool();
    const int mods = 1 + random.below(3);
    for (int i = 0; i < mods; ++i) {
        const std::string name = names[static_cast<std::size_t>(random.below(static_cast<int>(names.size())))];
        // The name is taken out of the pool, so no two mods of a case share one. It was copied
        // above because erasing would change a reference into the vector.
        names.erase(std::find(names.begin(), names.end(), name));
        c.mods.push_back(GenerateMod(random, name, archives));
    }
    const int steps = 1 + random.below(6);
    // Steps come last: they choose from the finished lists of mods and entries.
    for (int i = 0; i < steps; ++i)
        c.steps.push_back(GenerateStep(random, c));
    return c;
}

// One line per item, with a fixed number of words for all but steps. A mod isles with one override
// reads "mod isles ValdunGame rtf=0 - GAME.speed=9", where "-" is the empty archive list.
// ParseCase tells lines by their first word and checks the count, so a new field has to be added
// in both places.
std::string FormatCase(const ExploreCase& c)
{
    std::string text = "case " + std::to_string(c.seed) + (c.developer ? " developer" : " player") + "\n";
    text += std::string("game ") + (c.game.firstGeneration ? "first" : "second") +
            (c.game.endsAtOnce ? " now" : " window") + " abnormal=" + std::to_string(c.game.abnormalExit) +
            " writes=" + (c.game.writesSettings ? "1" : "0") + " dump=" + (c.game.rewritesDump ? "1" : "0") + "\n";
    for (const CaseEntry& entry : c.entries) {
        text += std::string(entry.folder ? "folder " : "file ") + Escaped(entry.path);
        // An entry that is read-only but not hidden is written "r-", as in "file
        // Data\readme.mod.txt r- read%20me". The flags always take two characters, which ParseCase
        // insists on.
        if (!entry.folder) {
            text += std::string(" ") + (entry.readOnly ? "r" : "-") + (entry.hidden ? "h" : "-") + " " +
                    Escaped(entry.content);
        }
        text += "\n";
    }
    for (const CaseMod& mod : c.mods) {
        text += "mod " + Escaped(mod.name) + " " + Escaped(mod.base) + " rtf=" + std::to_string(mod.rtfDepth) + " " +
                JoinEscaped(mod.archives) + " " + JoinEscaped(mod.overrides) + "\n";
    }
    for (const CaseStep& step : c.steps) {
        text += std::string("step ") + kStepNames[static_cast<int>(step.kind)];
        // These four kinds carry an argument. An empty one is written "%", so the share of a Hold
        // stays the fourth word.
        if (step.kind == StepKind::Start || step.kind == StepKind::Play || step.kind == StepKind::Answer ||
            step.kind == StepKind::Hold)
            text += " " + Escaped(step.arg);
        if (step.kind == StepKind::Hold)
            text += " " + std::to_string(step.share);
        text += "\n";
    }
    return text;
}

bool ParseCase(std::string_view text, ExploreCase& c)
{
    // The case is emptied first, so nothing of an earlier one remains. After a false return it
    // holds the lines read up to the bad one and should not be used.
    c = ExploreCase{};
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::vector<std::string> w = Words(line);
        // Blank lines and lines beginning with '#' are passed over, so a saved case can carry
        // notes. Any other line that fits no form below makes the whole text fail.
        if (w.empty() || w[0][0] == '#')
            continue;
        if (w[0] == "case" && w.size() == 3) {
            c.seed = std::strtoull(w[1].c_str(), nullptr, 10);
            c.developer = w[2] == "developer";
        } else if (w[0] == "game" && w.size() == 6) {
            c.game.firstGeneration = w[1] == "first";
            c.game.endsAtOnce = w[2] == "now";
            // The number starts behind the '=', so "abnormal=-1" gives -1.
            c.game.abnormalExit = std::atoi(w[3].c_str() + w[3].find('=') + 1);
            c.game.writesSettings = w[4] == "writes=1";
            c.game.rewritesDump = w[5] == "dump=1";
        } else if (w[0] == "folder" && w.size() == 2) {
            CaseEntry entry;
            entry.folder = true;
            if (!Unescaped(w[1], entry.path))
                return false;
            c.entries.push_back(entry);
        } else if (w[0] == "file" && w.size() == 4 && w[2].size() == 2) {
            CaseEntry entry;
            entry.readOnly = w[2][0] == 'r';
            entry.hidden = w[2][1] == 'h';
            if (!Unescaped(w[1], entry.path) || !Unescaped(w[3], entry.content))
                return false;
            c.entries.push_back(entry);
        } else if (w[0] == "mod" && w.size() == 6 && w[3].rfind("rtf=", 0) == 0) {
            CaseMod mod;
            mod.rtfDepth = std::atoi(w[3].c_str() + 4);
            if (!Unescaped(w[1], mod.name) || !Unescaped(w[2], mod.base) || !SplitEscaped(w[4], mod.archives) ||
                !SplitEscaped(w[5], mod.overrides))
                return false;
            c.mods.push_back(mod);
        } else if (w[0] == "step" && w.size() >= 2) {
            CaseStep step;
            auto name = std::find(std::begin(kStepNames), std::end(kStepNames), w[1]);
            if (name == std::end(kStepNames))
                return false;
            step.kind = static_cast<StepKind>(name - std::begin(kStepNames));
            // The argument may be missing in the text; the step then keeps its default.
            if (w.size() >= 3 && !Unescaped(w[2], step.arg))
                return false;
            if (w.size() >= 4)
                step.share = std::atoi(w[3].c_str()) % kShareModes;
            c.steps.push_back(step);
        } else {
            return false;
        }
    }
    return true;
}

std::size_t CaseSize(const ExploreCase& c)
{
    // A step weighs most, then entries and mods, then single traits. One step, one read-only entry
    // and one mod with a base of its own and one archive give 4 + 2 + 2 + 1 + 1 + 1 = 11. What
    // ShrinkCandidates can take away has to count here, or a smaller case would not show as
    // smaller.
    std::size_t size = c.steps.size() * 4 + c.entries.size() * 2 + c.mods.size() * 2;
    for (const CaseMod& mod : c.mods)
        size += mod.archives.size() + mod.overrides.size() + (mod.rtfDepth > 0 ? 1 : 0) + (mod.base != mod.name ? 1 : 0);
    for (const CaseEntry& entry : c.entries)
        size += (entry.readOnly ? 1 : 0) + (entry.hidden ? 1 : 0);
    size += (c.game.writesSettings ? 1 : 0) + (c.game.rewritesDump ? 1 : 0) + (c.game.abnormalExit != 0 ? 1 : 0) +
            (c.developer ? 1 : 0);
    return size;
}

// Each candidate is a copy of c with one thing less, the big cuts first and the single traits
// last. c itself is not changed and is not among them, and a case with nothing left to take away
// gives an empty list.
std::vector<ExploreCase> ShrinkCandidates(const ExploreCase& c)
{
    std::vector<ExploreCase> out;
    // Steps from the end first: later steps are the likeliest to be noise.
    for (std::size_t i = c.steps.size(); i-- > 0;) {
        ExploreCase smaller = c;
        smaller.steps.erase(smaller.steps.begin() + static_cast<std::ptrdiff_t>(i));
        out.push_back(smaller);
    }
    for (std::size_t i = 0; i < c.mods.size(); ++i) {
        ExploreCase smaller = c;
        // Steps that name the mod keep their argument, so a candidate may start a mod that is no
        // longer there.
        smaller.mods.erase(smaller.mods.begin() + static_cast<std::ptrdiff_t>(i));
        out.push_back(smaller);
    }
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        ExploreCase smaller = c;
        const std::string path = c.entries[i].path;
        // A folder goes with what lies in it.
        std::erase_if(smaller.entries, [&](const CaseEntry& e) {
            // The backslash limits the match to what lies inside: removing the folder
            // "Data\sky.mod" takes "Data\sky.mod\inside.txt" along, but not a file
            // "Data\sky.mod.txt".
            return e.path == path || (c.entries[i].folder && e.path.rfind(path + "\\", 0) == 0);
        });
        out.push_back(smaller);
    }
    for (std::size_t m = 0; m < c.mods.size(); ++m) {
        const CaseMod& mod = c.mods[m];
        if (mod.archives.size() > 8) {
            ExploreCase smaller = c;
            // Keeps the first half: 300 names come down to 150, 75, 37, 18, 9 and 4 in six rounds.
            // From 8 on the loop below offers each name singly, so a long list does not make
            // hundreds of candidates.
            smaller.mods[m].archives.resize(mod.archives.size() / 2);
            out.push_back(smaller);
        }
        for (std::size_t i = 0; i < mod.archives.size() && mod.archives.size() <= 8; ++i) {
            ExploreCase smaller = c;
            smaller.mods[m].archives.erase(smaller.mods[m].archives.begin() + static_cast<std::ptrdiff_t>(i));
            out.push_back(smaller);
        }
        for (std::size_t i = 0; i < mod.overrides.size(); ++i) {
            ExploreCase smaller = c;
            smaller.mods[m].overrides.erase(smaller.mods[m].overrides.begin() + static_cast<std::ptrdiff_t>(i));
            out.push_back(smaller);
        }
        if (mod.rtfDepth > 0) {
            ExploreCase smaller = c;
            smaller.mods[m].rtfDepth = 0;
            out.push_back(smaller);
        }
        if (mod.base != mod.name) {
            ExploreCase smaller = c;
            // Compared and set exactly as CaseSize counts it, so this takes one off the size.
            smaller.mods[m].base = mod.name;
            out.push_back(smaller);
        }
    }
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        if (c.entries[i].readOnly || c.entries[i].hidden) {
            // Both attributes go in one candidate, so a file that needs just one of them to show
            // the behaviour keeps both.
            ExploreCase smaller = c;
            smaller.entries[i].readOnly = false;
            smaller.entries[i].hidden = false;
            out.push_back(smaller);
        }
    }
    // Adds a copy of c after change has altered it. The conditions below let through only traits
    // that are set; otherwise the copy would equal c and shrinking could go round without end.
    // firstGeneration and endsAtOnce are left alone, as neither value counts as the smaller one in
    // CaseSize.
    auto simpler = [&](auto change) {
        ExploreCase smaller = c;
        change(smaller);
        out.push_back(smaller);
    };
    if (c.game.writesSettings)
        simpler([](ExploreCase& s) { s.game.writesSettings = false; });
    if (c.game.rewritesDump)
        simpler([](ExploreCase& s) { s.game.rewritesDump = false; });
    if (c.game.abnormalExit != 0)
        simpler([](ExploreCase& s) { s.game.abnormalExit = 0; });
    if (c.developer)
        simpler([](ExploreCase& s) { s.developer = false; });
    return out;
}
