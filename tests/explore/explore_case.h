// One random case of the explorer: an installation as users have it, a stand-in
// game's behaviour and the steps a user takes, made from a seed; its text form
// (printed for a failing case, read back by --replay) and the smaller cases
// that shrinking tries. No Windows header here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One file or folder of the installation, relative to the game folder.
struct CaseEntry {
    std::string path;
    bool folder = false;
    bool readOnly = false;
    bool hidden = false;
    std::string content;
};

// A mod descriptor "System\<name>.ini".
struct CaseMod {
    std::string name;
    std::string base;                    // "ValdunGame", or the mod's own name
    std::vector<std::string> archives;   // ARKO names (may be wildcards or missing)
    std::vector<std::string> overrides;  // "GAME.speed=9" ([OVERRIDES]), "SP:SOUND.volume=0" ([OVERRIDES_SP])
    int rtfDepth = 0;                    // groups nested in an RTF description; 0: none
};

struct CaseGame {
    bool firstGeneration = false;
    bool endsAtOnce = true;  // else it runs until told to stop or killed
    int abnormalExit = 0;    // what it leaves in [INTERNAL] gameAbnormalExit; -1: nothing
    bool writesSettings = false;  // [USER] name=Bob into Valdun.ini at its end
    bool rewritesDump = false;    // ARKOS.DMP rewritten at its end
};

enum class StepKind {
    Start,     // a starter: arg empty opens it, else "-start -game:<arg>"
    Play,      // select the row of mod arg in the open starter and press Play
    Answer,    // the open starter's box: arg first, last, escape (a real key), close
    Close,     // close the open starter's dialog: its close button, or Escape during a run
    Kill,      // end the open starter on the spot
    EndGame,   // the game ends normally
    KillGame,  // the game is ended on the spot
    Hold,      // another program opens file arg with sharing share
    Release,   // it lets go of every file
};

// Sharing modes of a held file: none, read, read+write, read+write+delete.
inline constexpr int kShareModes = 4;

struct CaseStep {
    StepKind kind = StepKind::Start;
    std::string arg;
    int share = 0;
};

struct ExploreCase {
    std::uint64_t seed = 0;
    bool developer = false;
    CaseGame game;
    std::vector<CaseEntry> entries;
    std::vector<CaseMod> mods;
    std::vector<CaseStep> steps;
};

// The case number index of the run from seed: the same every time.
ExploreCase GenerateCase(std::uint64_t seed, std::uint64_t index);

// The text form: one line per entry, mod and step; bytes outside printable
// ASCII (and '%') as %XX. ParseCase reads it back; false on a malformed line.
std::string FormatCase(const ExploreCase& c);
bool ParseCase(std::string_view text, ExploreCase& c);

// Cases one simplification smaller (a step, an entry, a mod, an archive name
// or an override fewer; a simpler game or description), most promising first.
std::vector<ExploreCase> ShrinkCandidates(const ExploreCase& c);
// A measure of size that every candidate makes smaller.
std::size_t CaseSize(const ExploreCase& c);

// The text of the descriptor of mod (what the starter reads).
std::string DescriptorText(const CaseMod& mod);
// The value of ARKO for names: two blanks between names.
std::string ArchiveListValue(const std::vector<std::string>& names);

// Whether name matches pattern ('*' and '?'), without regard to ASCII case.
bool WildcardMatch(std::string_view pattern, std::string_view name);
// Lower case of ASCII letters.
std::string LowerAscii(std::string_view text);
