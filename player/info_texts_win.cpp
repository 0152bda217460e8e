#include "player/info_texts.h"

#include "core/profile.h"
#include "core/starter_state.h"
#include "player/info_document.h"

namespace {

// Reads one [INFO] value of the descriptor at context through ParseScratch,
// as every descriptor value is read.
const char* ReadInfoValue(const void* context, const char* key)
{
    ReadProfileText(static_cast<const char*>(context), "INFO", key, "", g_state.ParseScratch, kInfoValueRoom);
    return g_state.ParseScratch;
}

} // namespace

void BuildInfoTexts(ModRecord& record, const char* path, const char* fileName)
{
    static_assert(kInfoValueRoom <= sizeof g_state.ParseScratch);
    // Built in full rooms, kept in what they need.
    static char description[kDescriptionRoom];
    static char infoText[kInfoTextRoom];
    InfoTextTargets targets = {description, sizeof description, infoText, sizeof infoText};
    ComposeInfoTexts(targets, g_state.RtfHeader, g_state.VersionLabel, fileName, ReadInfoValue, path);
    record.description = description;
    record.infoText = infoText;
}
