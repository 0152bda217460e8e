#include "core/mod_list/list_pictures.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <climits>
#include <map>
#include <string>

#include "core/dialog/screen_scale.h"
#include "core/mod_list/descriptor_text.h"
#include "core/mod_list/icon_file.h"
#include "core/mod_list/mod_list.h"
#include "core/platform/installation_files.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/profile.h"
#include "resources/resource_ids.h"

namespace {

constexpr COLORREF kTransparentColour = RGB(255, 0, 255);

// ImageList_LoadImageA keeps only 16 colours of the 8-bit strip under Wine;
// a true-colour list filled from the loaded bitmap shows every colour and
// the transparency on Windows and under Wine alike.
HIMAGELIST LoadIconStrip(HINSTANCE instance, int pictureSize)
{
    const int resource = pictureSize == 64 ? IDB_LARGE_ICON_STRIP : IDB_ICON_STRIP;
    const OwnedBitmap strip(static_cast<HBITMAP>(
        LoadImageA(instance, MAKEINTRESOURCEA(resource), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR)));
    if (!strip)
        return nullptr;
    OwnedImageList list(ImageList_Create(pictureSize, pictureSize, ILC_COLOR24 | ILC_MASK, kStripPictureCount,
                                         kStripPictureCount));
    if (list && ImageList_AddMasked(list.get(), strip.get(), kTransparentColour) == -1)
        return nullptr;
    return list.release();
}

HICON StripIcon(HIMAGELIST strip, int picture)
{
    if (strip == nullptr)
        return nullptr;
    return ImageList_GetIcon(strip, picture, ILD_TRANSPARENT);
}

// The icon at index of the file path, or null.
HICON IconFromFile(const char* path, int index)
{
    // The platform reads past the end of a damaged icon file, and would look
    // for a bare name along its search path.
    char full[kPathRoom];
    if (!IconSourceIsSafe(path, full))
        return nullptr;
    HICON icon = nullptr;
    UINT taken = ExtractIconExA(full, index, &icon, nullptr, 1);
    // When nothing was taken the handle may hold junk.
    return taken != 0 && taken != UINT_MAX ? icon : nullptr;
}

// The pictures of one list fill. They wait in one bitmap pair and reach
// ListImages in one call: under Wine each picture added on its own copies the
// image list again, which made a long list take minutes. Each strip picture
// and each file icon is made once per fill, however many rows show it.
class PictureBatch {
public:
    bool active() const { return static_cast<bool>(colourDc_); }

    bool begin(const ModList& list)
    {
        // Pictures of the list's own size (it follows the screen's scale).
        int height = 0;
        if (list.ListImages == nullptr || !ImageList_GetIconSize(list.ListImages, &size_, &height))
            return false;
        images_ = list.ListImages;
        strip_ = list.IconStrip;
        {
            const WindowDc screen(nullptr);
            if (screen.get() == nullptr)
                return false;
            colourDc_.reset(CreateCompatibleDC(screen.get()));
            maskDc_.reset(CreateCompatibleDC(screen.get()));
            // The list keeps its pictures in the screen's format (ILC_COLORDDB).
            colour_.reset(CreateCompatibleBitmap(screen.get(), kBatchPictures * size_, size_));
            mask_.reset(CreateBitmap(kBatchPictures * size_, size_, 1, 1, nullptr));
        }
        if (!colourDc_ || !maskDc_ || !colour_ || !mask_) {
            end();
            return false;
        }
        oldColour_ = SelectObject(colourDc_.get(), colour_.get());
        oldMask_ = SelectObject(maskDc_.get(), mask_.get());
        return true;
    }

    // Flushes what waits and releases the bitmaps and the icons made.
    void end()
    {
        flush();
        // The bitmaps leave their device contexts before either goes.
        if (colourDc_)
            SelectObject(colourDc_.get(), oldColour_);
        if (maskDc_)
            SelectObject(maskDc_.get(), oldMask_);
        colourDc_.reset();
        maskDc_.reset();
        colour_.reset();
        mask_.reset();
        icons_.clear();
    }

    // The strip picture n as an icon, made once per fill.
    HICON stripIcon(int n)
    {
        return cached("strip " + std::to_string(n), [this, n] { return StripIcon(strip_, n); });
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
        PatBlt(colourDc_.get(), x, 0, size_, size_, BLACKNESS);
        PatBlt(maskDc_.get(), x, 0, size_, size_, WHITENESS);
        if (icon != nullptr) {
            DrawIconEx(maskDc_.get(), x, 0, icon, size_, size_, 0, nullptr, DI_MASK);
            DrawIconEx(colourDc_.get(), x, 0, icon, size_, size_, 0, nullptr, DI_IMAGE);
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
        auto [place, made] = icons_.try_emplace(key);
        if (made)
            place->second.reset(make());
        return place->second.get();
    }

    // Adds the waiting pictures to the list's images in one call. A bitmap
    // holds as many pictures as it is wide, so a partly filled batch goes
    // through a copy of exactly its width.
    void flush()
    {
        if (count_ == 0 || images_ == nullptr) {
            count_ = 0;
            return;
        }
        int before = ImageList_GetImageCount(images_);
        if (count_ == kBatchPictures) {
            addToList(colour_.get(), mask_.get());
        } else {
            const OwnedBitmap colour = CopyPart(colourDc_.get(), count_);
            const OwnedBitmap mask = CopyPart(maskDc_.get(), count_);
            if (colour && mask)
                addToList(colour.get(), mask.get());
        }
        // Blanks keep pictures and rows paired when the list refused them.
        if (ImageList_GetImageCount(images_) != before + count_)
            ImageList_SetImageCount(images_, before + count_);
        count_ = 0;
    }

    void addToList(HBITMAP colour, HBITMAP mask)
    {
        // A bitmap selected into a device context cannot be read by the list.
        SelectObject(colourDc_.get(), oldColour_);
        SelectObject(maskDc_.get(), oldMask_);
        ImageList_Add(images_, colour, mask);
        SelectObject(colourDc_.get(), colour_.get());
        SelectObject(maskDc_.get(), mask_.get());
    }

    // The first count pictures of the bitmap selected into from, or none.
    OwnedBitmap CopyPart(HDC from, int count) const
    {
        const OwnedMemoryDc to(CreateCompatibleDC(from));
        if (!to)
            return {};
        OwnedBitmap part(CreateCompatibleBitmap(from, count * size_, size_));
        if (part) {
            HGDIOBJ old = SelectObject(to.get(), part.get());
            BitBlt(to.get(), 0, 0, count * size_, size_, from, 0, 0, SRCCOPY);
            SelectObject(to.get(), old);
        }
        return part;
    }

    OwnedMemoryDc colourDc_;
    OwnedMemoryDc maskDc_;
    OwnedBitmap colour_;
    OwnedBitmap mask_;
    HGDIOBJ oldColour_ = nullptr;
    HGDIOBJ oldMask_ = nullptr;
    // The list's images, which the pictures reach, and its strip.
    HIMAGELIST images_ = nullptr;
    HIMAGELIST strip_ = nullptr;
    int size_ = 0;  // pixels a side
    int count_ = 0;
    std::map<std::string, OwnedIcon> icons_;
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

void CreateIconLists(ModList& list, HINSTANCE instance, int dpi)
{
    // The pictures drawn for the screen's scale; the 32-pixel ones when the
    // larger cannot be had.
    int pictureSize = ListPictureSize(dpi);
    list.IconStrip = LoadIconStrip(instance, pictureSize);
    if (list.IconStrip == nullptr && pictureSize != 32) {
        pictureSize = 32;
        list.IconStrip = LoadIconStrip(instance, pictureSize);
    }
    list.ListImages = ImageList_Create(pictureSize, pictureSize, ILC_MASK | ILC_COLORDDB, 0, 1);
}

void SetDialogIcon(HWND dialog, const ModList& list, HINSTANCE instance)
{
    HICON big = nullptr;
    HICON small = nullptr;
    if (list.FirstGeneration && list.IconStrip != nullptr) {
        big = small = StripIcon(list.IconStrip, 0);
    } else {
        // The icon group's own small image looks better than a shrunk big one.
        big = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_STARTER), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), LR_SHARED));
        small = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_STARTER), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                              LR_SHARED));
    }
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void BeginPictureBatch(const ModList& list)
{
    g_fillRunning = g_batch.active() || g_batch.begin(list);
}

void EndPictureBatch()
{
    g_fillRunning = false;
    g_batch.end();
}

void AppendDescriptorPicture(const ModList& list, const char* path, const char* fileName)
{
    if (list.ListImages == nullptr)
        return;
    // Outside a list fill each picture goes to the list at once.
    bool single = !g_fillRunning;
    if (single && !g_batch.begin(list)) {
        ImageList_SetImageCount(list.ListImages, ImageList_GetImageCount(list.ListImages) + 1);
        return;
    }

    char value[kDescriptorValueReadRoom] = "";
    ReadProfileText(path, "INFO", "Icon", "", value);

    HICON icon = nullptr;
    if (list.FirstGeneration && list.IconStrip != nullptr && lstrcmpiA(fileName, kGameDescriptor) == 0)
        icon = g_batch.stripIcon(0);
    else
        icon = IconFromValue(value);
    if (icon == nullptr && list.FirstGeneration)
        icon = g_batch.stripIcon(kGenericStripPicture);
    if (icon == nullptr)
        icon = LoadIconA(nullptr, IDI_APPLICATION);  // shared: never destroyed
    g_batch.add(icon);
    if (single)
        g_batch.end();
}

void RemoveLastPicture(const ModList& list)
{
    if (list.ListImages != nullptr && !g_batch.dropLast())
        ImageList_Remove(list.ListImages, ImageList_GetImageCount(list.ListImages) - 1);
}
