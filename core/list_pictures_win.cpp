// The pictures of the mod list: the strip of bitmap resource 1, the list's
// own image list, and the dialog icon.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <climits>

#include "core/descriptor_text.h"
#include "core/mod_list.h"
#include "core/mod_list_rows.h"
#include "core/profile.h"
#include "core/screen_scale.h"
#include "core/starter_state.h"
#include "core/window_dpi.h"
#include "resources/resource_ids.h"

namespace {

constexpr COLORREF kTransparentColour = RGB(255, 0, 255);

// ImageList_LoadImageA keeps only 16 colours of the 8-bit strip under Wine;
// a true-colour list filled from the loaded bitmap shows every colour and
// the transparency on Windows and under Wine alike.
HIMAGELIST LoadIconStrip(int pictureSize)
{
    int resource = pictureSize == 64 ? IDB_LARGE_ICON_STRIP : IDB_ICON_STRIP;
    HANDLE strip = LoadImageA(g_state.ModuleInstance, MAKEINTRESOURCEA(resource), IMAGE_BITMAP, 0, 0,
                              LR_DEFAULTCOLOR);
    if (strip == nullptr)
        return nullptr;
    HIMAGELIST list = ImageList_Create(pictureSize, pictureSize, ILC_COLOR24 | ILC_MASK, kStripPictureCount,
                                       kStripPictureCount);
    if (list != nullptr && ImageList_AddMasked(list, static_cast<HBITMAP>(strip), kTransparentColour) == -1) {
        ImageList_Destroy(list);
        list = nullptr;
    }
    DeleteObject(strip);
    return list;
}

HICON StripIcon(int picture)
{
    if (g_state.IconStrip == nullptr)
        return nullptr;
    return ImageList_GetIcon(g_state.IconStrip, picture, ILD_TRANSPARENT);
}

// The icon an [INFO] Icon value names, or null. value is cut in place.
HICON IconFromValue(char* value)
{
    IconChoice choice = ParseIconValue(value);
    if (choice.source == IconSource::Strip)
        return StripIcon(choice.stripPicture);
    if (choice.source != IconSource::File)
        return nullptr;
    value[choice.pathLength] = '\0';
    HICON icon = nullptr;
    UINT taken = ExtractIconExA(value, choice.index, &icon, nullptr, 1);
    // When nothing was taken the handle may hold junk.
    return taken != 0 && taken != UINT_MAX ? icon : nullptr;
}

} // namespace

void CreateIconLists()
{
    // The pictures drawn for the screen's scale; the 32-pixel ones when the
    // larger cannot be had.
    int pictureSize = ListPictureSize(WindowDpi(g_state.DialogWindow));
    g_state.IconStrip = LoadIconStrip(pictureSize);
    if (g_state.IconStrip == nullptr && pictureSize != 32) {
        pictureSize = 32;
        g_state.IconStrip = LoadIconStrip(pictureSize);
    }
    g_state.ListImages = ImageList_Create(pictureSize, pictureSize, ILC_MASK | ILC_COLORDDB, 0, 1);
}

void SetDialogIcon(HWND dialog)
{
    HICON big = nullptr;
    HICON small = nullptr;
    if (g_state.FirstGeneration != 0 && g_state.IconStrip != nullptr) {
        big = small = StripIcon(0);
    } else {
        // The icon group's own small image looks better than a shrunk big one.
        big = static_cast<HICON>(LoadImageA(g_state.ModuleInstance, MAKEINTRESOURCEA(IDI_STARTER), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_SHARED));
        small = static_cast<HICON>(LoadImageA(g_state.ModuleInstance, MAKEINTRESOURCEA(IDI_STARTER), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                              LR_SHARED));
    }
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void AppendDescriptorPicture(const char* path, const char* fileName)
{
    if (g_state.ListImages == nullptr)
        return;
    char* value = g_state.ParseScratch;
    value[0] = '\0';
    ReadProfileText(path, "INFO", "Icon", "", value, kDescriptorValueReadRoom);

    HICON icon = nullptr;
    if (g_state.FirstGeneration != 0 && g_state.IconStrip != nullptr && lstrcmpiA(fileName, kGameDescriptor) == 0)
        icon = StripIcon(0);
    else
        icon = IconFromValue(value);
    if (icon == nullptr && g_state.FirstGeneration != 0)
        icon = StripIcon(kGenericStripPicture);
    bool shared = false;
    if (icon == nullptr) {
        icon = LoadIconA(nullptr, IDI_APPLICATION);
        shared = true;
    }

    int count = ImageList_GetImageCount(g_state.ListImages);
    if (icon == nullptr || ImageList_ReplaceIcon(g_state.ListImages, -1, icon) == -1)
        ImageList_SetImageCount(g_state.ListImages, count + 1);  // a blank keeps pictures and rows paired
    if (icon != nullptr && !shared)
        DestroyIcon(icon);
}

void RemoveLastPicture()
{
    if (g_state.ListImages != nullptr)
        ImageList_Remove(g_state.ListImages, ImageList_GetImageCount(g_state.ListImages) - 1);
}
