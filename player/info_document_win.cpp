/*
 * Fills a mod record's two pane texts from the [INFO] section of its descriptor. LoadInfoLabels
 * has to run first, as BuildInfoTexts puts the loaded prologue and version label into the
 * document. The strings are enlarged to full room, written as raw buffers and then cut to their
 * length.
 */
#include "player/info_document_win.h"

#include <windows.h>

#include <cstring>

#include "core/platform/profile.h"
#include "core/platform/text_routines.h"
#include "player/info_document.h"
#include "resources/resource_ids.h"

namespace {

constexpr char kDefaultRtfHeader[] =
    "\\ansi\\ansicpg1252\\deflang1033\\deff0{\\fonttbl{\\f0\\fcharset0 MS Shell Dlg;}}\\fs16\\pard\\qc";
constexpr char kDefaultVersionLabel[] = "Version: ";

template <std::size_t Room>
void LoadLabel(HINSTANCE instance, UINT id, char (&label)[Room], const char* fallback)
{
    // A missing or empty string resource yields 0, and the built-in text steps in.
    if (LoadStringA(instance, id, label, static_cast<int>(Room)) <= 0)
        CopyText(label, fallback);
}

// One [INFO] value of a descriptor, read as every descriptor value is read.
struct InfoReader {
    const char* path;
    char value[kInfoValueRoom];
};

const char* ReadInfoValue(const void* context, const char* key)
{
    // Casting const away is allowed because BuildInfoTexts passes a reader that is not const.
    auto* reader = const_cast<InfoReader*>(static_cast<const InfoReader*>(context));
    ReadProfileText(reader->path, "INFO", key, "", reader->value);
    return reader->value;
}

// Built in its full room, kept in what it needs.
void Shrink(std::string& text)
{
    // size() still counts the zero fill, so the length comes from the first zero.
    text.resize(std::strlen(text.c_str()));
    text.shrink_to_fit();
}

} // namespace

void LoadInfoLabels(HINSTANCE instance, InfoLabels& labels)
{
    LoadLabel(instance, IDS_RTF_HEADER, labels.rtfHeader, kDefaultRtfHeader);
    LoadLabel(instance, IDS_VERSION_LABEL, labels.versionLabel, kDefaultVersionLabel);
}

void BuildInfoTexts(ModRecord& record, const InfoLabels& labels, const char* path, const char* fileName)
{
    InfoReader reader = {path, ""};
    // One less than the room, because the string's own terminator takes the last byte.
    record.description.assign(kDescriptionRoom - 1, '\0');
    record.infoText.assign(kInfoTextRoom - 1, '\0');
    InfoTextTargets targets = {record.description.data(), kDescriptionRoom, record.infoText.data(), kInfoTextRoom};
    ComposeInfoTexts(targets, labels.rtfHeader, labels.versionLabel, fileName, ReadInfoValue, &reader);
    Shrink(record.description);
    Shrink(record.infoText);
}
