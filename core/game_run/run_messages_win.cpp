/*
 * Words the messages for a run that cannot go as its mod says, and keeps no state between calls.
 * The refusals are shown at once with an error icon and hand nothing back. The other texts are
 * returned as strings, so that a caller can pass one to AskStartWithoutChange, whose answer tells
 * whether to go on.
 */
#include "core/game_run/run_messages_win.h"

#include "core/platform/labelled_box.h"
#include "core/platform/message_text.h"
#include "core/platform/resource_text.h"
#include "core/platform/system_message.h"
#include "resources/resource_ids.h"

void ShowNameNotPlain(HWND owner, const char* descriptorFile, const char* value, const char* key)
{
    // The values fill the placeholders by position: "a.mod", "..\b.dat" and "[FILES] ARKO" give:
    // a.mod names "..\b.dat" in [FILES] ARKO.
    const std::string text = FillPlaceholders(
        ResourceText(IDS_NAME_NOT_PLAIN, "%1 names \"%2\" in %3. That is not a plain file name: it holds a folder, a "
                                    "drive or a device name, and a mod may name only files in their own folder "
                                    "there.\n\nThe game was not started."),
        {descriptorFile, value, key});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}

void ShowPathTooLong(HWND owner, const char* path)
{
    // Windows' MAX_PATH of 260 counts the terminating null, which leaves 259 characters for the
    // path itself.
    const std::string text = FillPlaceholders(
        ResourceText(IDS_PATH_TOO_LONG, "This path is longer than the 259 characters the game can use:\n%1\n\nThe game "
                                   "was not started. Install the game in a folder with a shorter path, or give the "
                                   "mod a shorter name."),
        {path});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}

std::string DescriptorNotInPlaceText(const char* baseDescriptor, DWORD error)
{
    // The temporary string behind c_str() lives until this whole expression ends, so
    // FillPlaceholders reads a valid pointer. A pointer stored in an earlier statement would
    // dangle.
    return FillPlaceholders(ResourceText(IDS_DESCRIPTOR_NOT_IN_PLACE, "The mod's descriptor cannot stand in for %1:\n%2"),
                            {baseDescriptor, SystemReason(error).c_str()});
}

// ApplyOverrides leaves its reason in the last error, so the caller has to fetch it before another
// call replaces it.
std::string OverridesNotWrittenText(const char* settingsFile, DWORD error)
{
    return FillPlaceholders(ResourceText(IDS_OVERRIDES_NOT_WRITTEN, "The mod's settings cannot be written into %1:\n%2"),
                            {settingsFile, SystemReason(error).c_str()});
}

// Takes no error code: an archive found in neither folder has no system reason to show.
std::string ArchiveMissingText(const char* archive)
{
    return FillPlaceholders(
        ResourceText(IDS_ARCHIVE_MISSING, "The archive %1 that the mod needs is neither in Data nor in Data\\modarko."),
        {archive});
}

std::string ArchiveNotActivatedText(const char* archive, DWORD error)
{
    return FillPlaceholders(
        ResourceText(IDS_ARCHIVE_NOT_ACTIVATED, "The archive %1 that the mod needs cannot be brought into Data:\n%2"),
        {archive, SystemReason(error).c_str()});
}

std::string MoreNotNamedText()
{
    return ResourceText(IDS_MORE_NOT_NAMED, "... and %1 more.");
}

// Here an archive too many stays in Data, so the text tells the effect on the game before the
// reason.
std::string ArchiveNotParkedText(const char* archive, DWORD error)
{
    return FillPlaceholders(ResourceText(IDS_ARCHIVE_NOT_PARKED, "The archive %1, which the mod does not name, cannot "
                                                                 "be moved out of Data into Data\\modarko, so the "
                                                                 "game would load it beside the mod's:\n%2"),
                            {archive, SystemReason(error).c_str()});
}

bool AskStartWithoutChange(HWND owner, const std::string& what)
{
    const std::string question = ResourceText(
        IDS_START_WITHOUT_CHANGE, "Start the game without this change?\n\nStart without it: the game starts, but the "
                                  "mod does not run as its maker wrote it.\nDon't start: nothing is started, and the "
                                  "game's files are put back.");
    // Only IDYES starts the game; any other result counts as a refusal. MB_DEFBUTTON2 puts the
    // default on No, so a hasty Enter starts nothing.
    return ShowLabelledBox(owner, what + "\n\n" + question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2,
                           {{IDYES, ResourceText(IDS_BUTTON_START_WITHOUT, "Start without it")},
                            {IDNO, ResourceText(IDS_BUTTON_DO_NOT_START, "Don't start")}}) == IDYES;
}

void ShowStartNotListed(HWND owner, const char* descriptor)
{
    const std::string text = FillPlaceholders(
        ResourceText(IDS_START_NOT_LISTED, "%1 is not in the list of mods (a mod descriptor needs the key ARKO in its "
                                      "section [FILES] and a file name without blanks), so nothing was started."),
        {descriptor});
    ShowOwnMessage(owner, text, MB_OK | MB_ICONERROR);
}
