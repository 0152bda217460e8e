/*
 * Composes the description as a plain copy and the information text as one RTF group, fetching
 * values through the caller's reader. A cut piece does not end the work; it only turns the result
 * false.
 */
#include "player/info_document.h"

#include "core/platform/text_routines.h"

namespace {

const char* OrDefault(const char* value, const char* fallback)
{
    return value[0] != '\0' ? value : fallback;
}

} // namespace

bool ComposeInfoTexts(const InfoTextTargets& targets, const char* rtfHeader, const char* versionLabel,
                      const char* fileName, InfoValueReader read, const void* context)
{
    bool whole = CopyText(targets.description, targets.descriptionRoom,
                          OrDefault(read(context, "Description"), kNoneText));

    char* info = targets.infoText;
    std::size_t room = targets.infoTextRoom;
    auto append = [&](std::initializer_list<const char*> texts) {
        if (AppendStringList(info, room, texts) == nullptr)
            whole = false;
    };

    // Starts the text afresh, so it has to precede the appends.
    if (JoinStringList(info, room, {"{\\rtf1", rtfHeader, "\\par\n\\par\n", nullptr}) == nullptr)
        whole = false;
    append({"\\b ", OrDefault(read(context, "Title"), fileName), "\\par\\b0\n", nullptr});
    append({versionLabel, OrDefault(read(context, "Version"), kNoneText), "\\par\n\\par\n", nullptr});
    // Appended before "Webpage" is read, since the next read may overwrite this text.
    const char* authors = read(context, "Authors");
    if (authors[0] != '\0')
        append({"\\b ", authors, "\\par\\b0\n", nullptr});
    const char* webpage = read(context, "Webpage");
    if (webpage[0] != '\0')
        append({webpage, "\\par\n", nullptr});
    // Closes the group opened with the prologue; a text cut before this stays open.
    append({"\\par\n}\n", nullptr});
    return whole;
}
