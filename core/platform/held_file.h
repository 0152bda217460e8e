// Files that another program holds for a moment (a virus scanner, an indexer,
// a backup program): which failures say so, and how long and how often a
// step is tried again meanwhile. Every step that waits for such a file waits
// by these rules.
#pragma once

#include <functional>

// Sharing and lock violations: another program holds the file for now.
bool IsHeldFileError(unsigned long error);
// Those, or a denied access, which is how the platform refuses to replace or
// delete a file that another program has open (and a protected folder).
bool MayBeHeldFileError(unsigned long error);

// How long a series of tries lasts, from its first, and the pause between two.
struct HeldFileWait {
    unsigned long totalMs;
    unsigned long pauseMs;
};

// A move that replaces its destination (an archive among many, a base
// descriptor set aside): a moment each.
inline constexpr HeldFileWait kHeldMoveWait{180, 20};
// A step of the journal: it is small, and a scanner lets go of it soon.
inline constexpr HeldFileWait kHeldJournalWait{2000, 50};
// Passes of the undo before the user is asked: long enough for a scanner
// or an indexer to let go of a game file.
inline constexpr HeldFileWait kHeldUndoWait{3000, 100};
// One try, no waiting.
inline constexpr HeldFileWait kNoHeldWait{0, 0};

// The clock of one series of tries.
class HeldFileRetry {
public:
    explicit HeldFileRetry(const HeldFileWait& wait);

    // True while the series' time is not up.
    bool TimeLeft() const;
    // The pause to make before the next try.
    unsigned long PauseMs() const;
    // Begins the series anew (the user asked to try again).
    void Restart();

private:
    HeldFileWait wait_;
    unsigned long start_;
};

// Which failures of a step may mean that its file is held.
enum class HeldErrors {
    Violations,          // sharing and lock violations (IsHeldFileError)
    ViolationsOrDenied,  // those, or a denied access (MayBeHeldFileError)
};

// Takes step, and again after a pause while it fails with one of held and
// wait's time is not up. False, with the last failure's reason in error and
// as the last error, when it did not succeed.
bool TryWhileHeld(const std::function<bool()>& step, const HeldFileWait& wait, HeldErrors held, unsigned long& error);
