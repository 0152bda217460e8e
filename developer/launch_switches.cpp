/*
 * Turns a snapshot of option states into text at the end of a command line. AppendLaunchOptions
 * writes the switches in table order with the level between two groups of them, and puts the free
 * parameters last.
 */
#include "developer/launch_switches.h"

#include "core/platform/text_routines.h"
#include "resources/resource_ids.h"

// Row i belongs to states.checked[i]. The first four rows go before the level, so moving a row can
// carry its option across it.
const SwitchBox kSwitchBoxes[kSwitchCount] = {
    {IDC_REPARSE, "-zreparse"},
    {IDC_WINDOW_MODE, "-zwindow"},
    {IDC_NO_MUSIC, "-znomusic"},
    {IDC_NO_SOUND, "-znosound"},
    {IDC_CONVERT_TEXTURES, "-ztexconvert"},
    {IDC_CONVERT_DATA, "-zautoconvertdata"},
    {IDC_CONVERT_ALL, "-zconvertall"},
    {IDC_PHYSICAL_FIRST, "-arkos:physicalfirst"},
};

const char* LogLevelText(unsigned long position)
{
    static const char* const kLevels[kLastLevelPosition + 1] = {"", "4", "5", "8", "10"};
    // 0x10002 counts as position 2 and gives "5"; position 7 lies past the table and gives an
    // empty text.
    unsigned long low = position & 0xFFFF;
    return low <= kLastLevelPosition ? kLevels[low] : "";
}

namespace {

void AppendSwitches(char* line, std::size_t room, const LaunchOptionStates& states,
                    std::size_t first, std::size_t last)
{
    for (std::size_t i = first; i < last; ++i) {
        if (states.checked[i])
            AppendStringList(line, room, {" ", kSwitchBoxes[i].option, nullptr});
    }
}

} // namespace

bool AppendLaunchOptions(char* line, std::size_t room, const LaunchOptionStates& states)
{
    AppendSwitches(line, room, states, 0, kSwitchesBeforeLevel);
    const char* level = LogLevelText(states.levelPosition);
    // Position 0 has an empty text, so it adds no switch; position 3 adds " -zlog:8,s".
    bool levelAdded = *level != '\0';
    if (levelAdded)
        AppendStringList(line, room, {" -zlog:", level, ",s", nullptr});
    AppendSwitches(line, room, states, kSwitchesBeforeLevel, kSwitchCount);
    // A cut parameters text is meant: the rest is dropped.
    if (!states.closeAfterRun && states.parameters != nullptr && *states.parameters != '\0')
        AppendStringList(line, room, {" ", states.parameters, nullptr});
    return levelAdded;
}
