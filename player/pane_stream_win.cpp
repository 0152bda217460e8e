#include "player/pane_stream_win.h"

#include <richedit.h>

#include <memory>
#include <new>
#include <string>

#include "core/platform/local_file_win.h"
#include "core/platform/owned_handles.h"
#include "core/platform/path_room.h"
#include "core/platform/text_routines.h"
#include "player/pane_stream.h"
#include "player/rtf_nesting.h"

namespace {

constexpr char kRtfMarker[] = "{\\rtf1";
constexpr char kFileMarker[] = "!<symlink>";
// Far more than a pane shows of a description, pictures included.
constexpr LONGLONG kLargestDescriptionFile = 16 << 20;

// The whole content of a file, in a zero-filled block one byte longer than the
// file. Empty when the file is not an ordinary file on this machine's disks,
// cannot be opened (it is opened without sharing), is empty or larger than a
// description can be, or cannot be read whole.
class FileContent {
public:
    explicit FileContent(const char* path)
    {
        if (path == nullptr)
            return;
        char full[kPathRoom];
        OwnedFile owned = OpenLocalFile(path, 0, full);
        if (!owned)
            return;
        HANDLE file = owned.get();
        LARGE_INTEGER size;
        if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kLargestDescriptionFile) {
            DWORD length = static_cast<DWORD>(size.QuadPart);
            block_.reset(new (std::nothrow) char[length + 1]());
            DWORD read = 0;
            if (block_ && ReadFile(file, block_.get(), length, &read, nullptr) && read == length)
                length_ = static_cast<LONG>(length);
        }
    }
    bool read() const { return length_ > 0; }
    const char* data() const { return block_.get(); }
    LONG length() const { return length_; }

private:
    std::unique_ptr<char[]> block_;
    LONG length_ = 0;
};

// The zero byte that ends every stream is kept by some rich-edit controls as a
// character at the end of a plain text; the pane is to show the text only.
void DropTrailingZeroCharacter(HWND pane)
{
    GETTEXTLENGTHEX measure = {GTL_PRECISE | GTL_NUMCHARS, CP_ACP};
    LONG characters = static_cast<LONG>(SendMessageA(pane, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&measure), 0));
    if (characters <= 0)
        return;
    char last[4] = {'x', '\0'};
    TEXTRANGEA range = {{characters - 1, characters}, last};
    if (SendMessageA(pane, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)) != 1 || last[0] != '\0')
        return;
    SendMessageA(pane, EM_SETSEL, characters - 1, characters);
    SendMessageA(pane, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
    SendMessageA(pane, EM_SETSEL, 0, 0);
}

} // namespace

DWORD CALLBACK ReadStreamChunk(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* count)
{
    std::int32_t delivered = 0;
    DWORD result = TakeStreamChunk(reinterpret_cast<StreamSource*>(cookie), buffer, size, &delivered);
    if (result == 0 && count != nullptr)
        *count = delivered;
    return result;
}

DWORD StreamTextIntoPane(HWND pane, const char* text, int length)
{
    if (pane == nullptr || !IsWindow(pane) || text == nullptr)
        return ERROR_INVALID_PARAMETER;

    UINT format = SF_TEXT;
    StreamSource source = {text, length, 0};
    FileContent file(StartsWith(text, kFileMarker) ? text + sizeof kFileMarker - 1 : nullptr);
    if (StartsWith(text, kRtfMarker)) {
        format = SF_RTF;
    } else if (file.read()) {
        source = {file.data(), file.length(), 0};
        if (StartsWith(file.data(), kRtfMarker))
            format = SF_RTF;
    }
    // Groups nested deeper than the control bears are merged into their
    // parents: their text shows, some of its formatting goes.
    std::string flattened;
    if (format == SF_RTF && RtfNestingDepth(source.data, static_cast<std::size_t>(source.length)) > kDeepestRtfNesting) {
        flattened = FlattenDeepRtf(source.data, static_cast<std::size_t>(source.length));
        source = {flattened.c_str(), static_cast<std::int32_t>(flattened.size()), 0};
    }

    EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&source), ERROR_NO_DATA, ReadStreamChunk};
    SendMessageA(pane, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
    if (format == SF_TEXT)
        DropTrailingZeroCharacter(pane);
    return stream.dwError;
}
