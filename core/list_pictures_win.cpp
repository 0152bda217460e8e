// The pictures of the mod list: the strip of bitmap resource 1, the list's
// own image list, and the dialog icon.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <climits>
#include <map>
#include <string>

#include "core/descriptor_text.h"
#include "core/icon_file.h"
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

// The icon at index of the file path, or null.
HICON IconFromFile(const char* path, int index)
{
    // The platform reads past the end of a damaged icon file.
    if (!IconSourceIsSafe(path))
        return nullptr;
    HICON icon = nullptr;
    UINT taken = ExtractIconExA(path, index, &icon, nullptr, 1);
    // When nothing was taken the handle may hold junk.
    return taken != 0 && taken != UINT_MAX ? icon : nullptr;
}

// The pictures of one list fill. They wait in one bitmap pair and reach
// ListImages in one call: under Wine each picture added on its own copies the
// image list again, which made a long list take minutes. Each strip picture
// and each file icon is made once per fill, however many rows show it.
class PictureBatch {
public:
    bool active() const { return colourDc_ != nullptr; }

    bool begin()
    {
        // Pictures of the list's own size (it follows the screen's scale).
        int height = 0;
        if (g_state.ListImages == nullptr || !ImageList_GetIconSize(g_state.ListImages, &size_, &height))
            return false;
        HDC screen = GetDC(nullptr);
        if (screen == nullptr)
            return false;
        colourDc_ = CreateCompatibleDC(screen);
        maskDc_ = CreateCompatibleDC(screen);
        // The list keeps its pictures in the screen's format (ILC_COLORDDB).
        colour_ = CreateCompatibleBitmap(screen, kBatchPictures * size_, size_);
        mask_ = CreateBitmap(kBatchPictures * size_, size_, 1, 1, nullptr);
        ReleaseDC(nullptr, screen);
        if (colourDc_ == nullptr || maskDc_ == nullptr || colour_ == nullptr || mask_ == nullptr) {
            end();
            return false;
        }
        oldColour_ = SelectObject(colourDc_, colour_);
        oldMask_ = SelectObject(maskDc_, mask_);
        return true;
    }

    // Flushes what waits and releases the bitmaps and the icons made.
    void end()
    {
        flush();
        if (colourDc_ != nullptr) {
            SelectObject(colourDc_, oldColour_);
            DeleteDC(colourDc_);
        }
        if (maskDc_ != nullptr) {
            SelectObject(maskDc_, oldMask_);
            DeleteDC(maskDc_);
        }
        if (colour_ != nullptr)
            DeleteObject(colour_);
        if (mask_ != nullptr)
            DeleteObject(mask_);
        colourDc_ = maskDc_ = nullptr;
        colour_ = mask_ = nullptr;
        for (auto& [key, icon] : icons_) {
            if (icon != nullptr)
                DestroyIcon(icon);
        }
        icons_.clear();
    }

    // The strip picture n as an icon, made once per fill.
    HICON stripIcon(int n)
    {
        return cached("strip " + std::to_string(n), [n] { return StripIcon(n); });
    }

    // The icon at index of the file path, taken once per fill.
    HICON fileIcon(const char* path, int index)
    {
        return cached(std::to_string(index) + ',' + path, [path, index] { return IconFromFile(path, index); });
    }

    // Draws icon into the next place, as the image list would copy it: its
    // colours over black and its mask. A null icon leaves a blank picture.
    void add(HICON icon)
    {
        if (count_ == kBatchPictures)
            flush();
        int x = count_ * size_;
        PatBlt(colourDc_, x, 0, size_, size_, BLACKNESS);
        PatBlt(maskDc_, x, 0, size_, size_, WHITENESS);
        if (icon != nullptr) {
            DrawIconEx(maskDc_, x, 0, icon, size_, size_, 0, nullptr, DI_MASK);
            DrawIconEx(colourDc_, x, 0, icon, size_, size_, 0, nullptr, DI_IMAGE);
        }
        ++count_;
    }

    // Takes back the last picture; false when it has already left the batch.
    bool dropLast()
    {
        if (count_ == 0)
            return false;
        --count_;
        return true;
    }

private:
    // Room for this many pictures side by side in one bitmap.
    static constexpr int kBatchPictures = 256;

    template <typename Make> HICON cached(const std::string& key, Make make)
    {
        auto [place, made] = icons_.try_emplace(key, nullptr);
        if (made)
            place->second = make();
        return place->second;
    }

    // Adds the waiting pictures to ListImages in one call. A bitmap holds as
    // many pictures as it is wide, so a partly filled batch goes through a
    // copy of exactly its width.
    void flush()
    {
        if (count_ == 0 || g_state.ListImages == nullptr) {
            count_ = 0;
            return;
        }
        int before = ImageList_GetImageCount(g_state.ListImages);
        if (count_ == kBatchPictures) {
            addToList(colour_, mask_);
        } else {
            HBITMAP colour = CopyPart(colourDc_, count_);
            HBITMAP mask = CopyPart(maskDc_, count_);
            if (colour != nullptr && mask != nullptr)
                addToList(colour, mask);
            if (colour != nullptr)
                DeleteObject(colour);
            if (mask != nullptr)
                DeleteObject(mask);
        }
        // Blanks keep pictures and rows paired when the list refused them.
        if (ImageList_GetImageCount(g_state.ListImages) != before + count_)
            ImageList_SetImageCount(g_state.ListImages, before + count_);
        count_ = 0;
    }

    void addToList(HBITMAP colour, HBITMAP mask)
    {
        // A bitmap selected into a device context cannot be read by the list.
        SelectObject(colourDc_, oldColour_);
        SelectObject(maskDc_, oldMask_);
        ImageList_Add(g_state.ListImages, colour, mask);
        SelectObject(colourDc_, colour_);
        SelectObject(maskDc_, mask_);
    }

    // The first count pictures of the bitmap selected into from, or null.
    HBITMAP CopyPart(HDC from, int count) const
    {
        HDC to = CreateCompatibleDC(from);
        if (to == nullptr)
            return nullptr;
        HBITMAP part = CreateCompatibleBitmap(from, count * size_, size_);
        if (part != nullptr) {
            HGDIOBJ old = SelectObject(to, part);
            BitBlt(to, 0, 0, count * size_, size_, from, 0, 0, SRCCOPY);
            SelectObject(to, old);
        }
        DeleteDC(to);
        return part;
    }

    int size_ = 0;  // pixels a side
    HDC colourDc_ = nullptr;
    HDC maskDc_ = nullptr;
    HBITMAP colour_ = nullptr;
    HBITMAP mask_ = nullptr;
    HGDIOBJ oldColour_ = nullptr;
    HGDIOBJ oldMask_ = nullptr;
    int count_ = 0;
    std::map<std::string, HICON> icons_;
};

PictureBatch g_batch;
bool g_fillRunning = false;

// The icon an [INFO] Icon value names, or null. value is cut in place.
HICON IconFromValue(char* value)
{
    IconChoice choice = ParseIconValue(value);
    if (choice.source == IconSource::Strip)
        return g_batch.stripIcon(choice.stripPicture);
    if (choice.source != IconSource::File)
        return nullptr;
    value[choice.pathLength] = '\0';
    return g_batch.fileIcon(value, choice.index);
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

void BeginPictureBatch()
{
    g_fillRunning = g_batch.active() || g_batch.begin();
}

void EndPictureBatch()
{
    g_fillRunning = false;
    g_batch.end();
}

void AppendDescriptorPicture(const char* path, const char* fileName)
{
    if (g_state.ListImages == nullptr)
        return;
    // Outside a list fill each picture goes to the list at once.
    bool single = !g_fillRunning;
    if (single && !g_batch.begin()) {
        ImageList_SetImageCount(g_state.ListImages, ImageList_GetImageCount(g_state.ListImages) + 1);
        return;
    }

    char* value = g_state.ParseScratch;
    value[0] = '\0';
    ReadProfileText(path, "INFO", "Icon", "", value, kDescriptorValueReadRoom);

    HICON icon = nullptr;
    if (g_state.FirstGeneration != 0 && g_state.IconStrip != nullptr && lstrcmpiA(fileName, kGameDescriptor) == 0)
        icon = g_batch.stripIcon(0);
    else
        icon = IconFromValue(value);
    if (icon == nullptr && g_state.FirstGeneration != 0)
        icon = g_batch.stripIcon(kGenericStripPicture);
    if (icon == nullptr)
        icon = LoadIconA(nullptr, IDI_APPLICATION);  // shared: never destroyed
    g_batch.add(icon);
    if (single)
        g_batch.end();
}

void RemoveLastPicture()
{
    if (g_state.ListImages != nullptr && !g_batch.dropLast())
        ImageList_Remove(g_state.ListImages, ImageList_GetImageCount(g_state.ListImages) - 1);
}
