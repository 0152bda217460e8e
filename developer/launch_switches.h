// The developer build's additions to the game's command line, built from a
// snapshot of the dialog's option controls. Platform-free.
#pragma once

#include <cstddef>

// A switch checkbox and the option it adds when checked.
struct SwitchBox {
    int id;
    const char* option;
};

// The eight checkboxes in the order their options are appended; the message
// level goes between the first kSwitchesBeforeLevel and the rest.
inline constexpr std::size_t kSwitchCount = 8;
inline constexpr std::size_t kSwitchesBeforeLevel = 4;
extern const SwitchBox kSwitchBoxes[kSwitchCount];

// The parameters edit accepts at most this many characters, and at most this
// many are stored.
inline constexpr int kParametersLimit = 4096;

// The positions of the level trackbar run from 0 to this.
inline constexpr int kLastLevelPosition = 4;

// The message level of a trackbar position ("" for none): the text of the
// level label and of the "-zlog:" switch. Only the low 16 bits count.
const char* LogLevelText(unsigned long position);

struct LaunchOptionStates {
    bool checked[kSwitchCount] = {};  // in kSwitchBoxes order
    unsigned long levelPosition = 0;  // as the trackbar reports it
    const char* parameters = nullptr; // the parameters edit's text, or null
    bool closeAfterRun = false;       // the run that "-start" asked for
};

// Appends the additions, each after one space, to the terminated text in
// line (room bytes with its terminator); the parameters go in as far as they
// fit and the rest is dropped. Returns true when a message level was added,
// which asks for the message viewer.
bool AppendLaunchOptions(char* line, std::size_t room, const LaunchOptionStates& states);
