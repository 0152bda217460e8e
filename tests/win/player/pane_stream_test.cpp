// Loading texts into a real rich-edit pane, as the player dialog does.
#include "player/pane_stream_win.h"

#include <gtest/gtest.h>

#include <richedit.h>

#include <cstring>
#include <string>

#include "temp_folder.h"

namespace {

// riched32.dll registers the "RICHEDIT" window class, so this must run before the pane is created.
// Full system paths keep the library search path out of it. The function returns void because
// ASSERT macros need that.
void LoadRichEditLibraries()
{
    char directory[MAX_PATH];
    UINT length = GetSystemDirectoryA(directory, MAX_PATH);
    ASSERT_GT(length, 0u);
    for (const char* name : {"\\riched32.dll", "\\riched20.dll"})
        ASSERT_NE(LoadLibraryA((std::string(directory, length) + name).c_str()), nullptr) << name;
}

class PaneStream : public testing::Test {
protected:
    // The temporary folder becomes the current one, so that relative names after the symlink
    // marker lead to files the test wrote.
    void SetUp() override
    {
        LoadRichEditLibraries();
        GetCurrentDirectoryA(MAX_PATH, previousDirectory_);
        SetCurrentDirectoryA(folder_.path().c_str());
        pane_ = CreateWindowExA(0, "RICHEDIT", "", WS_POPUP | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0, 0, 300,
                                200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(pane_, nullptr);
        // As in the dialog, which gives every control its font: the pane's
        // own default font is bold.
        SendMessageA(pane_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    }
    // Windows will not remove a folder that is some process's current one. The old folder is
    // therefore set again here, before folder_ is destroyed with the fixture. The pane may be null
    // if SetUp stopped early.
    void TearDown() override
    {
        if (pane_ != nullptr)
            DestroyWindow(pane_);
        SetCurrentDirectoryA(previousDirectory_);
    }

    // Hands over the length without the closing zero. The result is a Windows error code, 0 on
    // success.
    DWORD stream(const std::string& text) { return StreamTextIntoPane(pane_, text.c_str(), static_cast<int>(text.size())); }

    // The pane's text as a user would copy it, line ends as "\r\n".
    std::string shown() const
    {
        char text[8192] = {};
        int length = GetWindowTextA(pane_, text, sizeof text);
        return std::string(text, length > 0 ? length : 0);
    }
    // Every character the pane holds, counted by the pane itself (a line end
    // as two): a stray zero character would count here though WM_GETTEXT
    // stops at it.
    LONG characterCount() const
    {
        GETTEXTLENGTHEX measure = {GTL_PRECISE | GTL_NUMCHARS, CP_ACP};
        return static_cast<LONG>(SendMessageA(pane_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&measure), 0));
    }
    // Selects one character and asks for the selection's format. Bold counts only if the mask says
    // the attribute is valid and the effect bit is set. The selection then returns to the start,
    // so a check leaves nothing marked.
    bool boldAt(LONG position) const
    {
        SendMessageA(pane_, EM_SETSEL, position, position + 1);
        CHARFORMATA format = {};
        format.cbSize = sizeof format;
        SendMessageA(pane_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        SendMessageA(pane_, EM_SETSEL, 0, 0);
        return (format.dwMask & CFM_BOLD) != 0 && (format.dwEffects & CFE_BOLD) != 0;
    }
    // The text shown, without the paragraph end that an RTF document leaves.
    std::string shownWithoutFinalBreak() const
    {
        std::string text = shown();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

    TempFolder folder_;
    HWND pane_ = nullptr;

private:
    char previousDirectory_[MAX_PATH] = {};
};

TEST_F(PaneStream, PlainTextShowsExactlyTheText)
{
    // Loaded first to show that a second load replaces the text and does not add to it.
    stream("old content that must go");
    const std::string text = "Iron Coast: a campaign\r\nwith two lines.";
    stream(text);
    EXPECT_EQ(shown(), text);
    // Equal counts rule out a stray zero at the end, which the text comparison alone would miss.
    EXPECT_EQ(characterCount(), LONG(text.size()));
}

TEST_F(PaneStream, RtfIsShownFormatted)
{
    EXPECT_EQ(stream("{\\rtf1\\ansi Plain {\\b bold} end.}"), 0u);
    EXPECT_EQ(shownWithoutFinalBreak(), "Plain bold end.");
    EXPECT_FALSE(boldAt(0));
    // "Plain " fills positions 0 to 5, so 6 is the first letter of "bold".
    EXPECT_TRUE(boldAt(6));
}

// RTF is recognised only by its lower-case marker. Position 20 is the letter of the bold control
// word, which would not be visible at all had the text been read as RTF.
TEST_F(PaneStream, CapitalRtfMarkerIsPlainText)
{
    const std::string text = "{\\RTF1\\ansi Plain {\\b bold} end.}";
    stream(text);
    EXPECT_EQ(shown(), text);
    EXPECT_FALSE(boldAt(20));
}

// An empty text is valid input that clears the pane, unlike a null pointer, which is refused and
// leaves the pane as it was.
TEST_F(PaneStream, EmptyTextEmptiesThePane)
{
    stream("something");
    stream("");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(characterCount(), 0);
}

TEST_F(PaneStream, SymlinkToRtfFileShowsTheFileFormatted)
{
    folder_.write("about.rtf", "{\\rtf1\\ansi From {\\b the} file.}");
    stream("!<symlink>about.rtf");
    EXPECT_EQ(shownWithoutFinalBreak(), "From the file.");
    // "From " takes positions 0 to 4, so the bold word starts at 5.
    EXPECT_TRUE(boldAt(5));

    stream("!<symlink>" + (folder_ / "about.rtf"));  // a full path works too
    EXPECT_EQ(shownWithoutFinalBreak(), "From the file.");
}

TEST_F(PaneStream, SymlinkToTextFileShowsTheFileAsPlainTextReadAfreshEachTime)
{
    folder_.write("about.txt", "First words\r\nof the mod.");
    stream("!<symlink>about.txt");
    EXPECT_EQ(shown(), "First words\r\nof the mod.");
    EXPECT_EQ(characterCount(), LONG(std::strlen("First words\r\nof the mod.")));

    // The same .txt name now holds RTF and is shown formatted: the contents decide, not the
    // extension. The old words would still show if the first reading had been kept.
    folder_.write("about.txt", "{\\rtf1 Changed.}");
    stream("!<symlink>about.txt");
    EXPECT_EQ(shownWithoutFinalBreak(), "Changed.");
}

TEST_F(PaneStream, UnusableSymlinkFileShowsTheTextItself)
{
    folder_.write("empty.txt", "");
    folder_.write("held.txt", "held open elsewhere");
    // This handle allows other readers, but an open that does not itself share reading fails while
    // it exists. The test expects the held file to count as unusable for that reason.
    HANDLE held = CreateFileA((folder_ / "held.txt").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // A missing, empty or held file and a marker with no name all end alike: the pane shows the
    // given text, marker included.
    for (const char* text : {"!<symlink>missing.txt", "!<symlink>empty.txt", "!<symlink>held.txt", "!<symlink>"}) {
        stream(text);
        EXPECT_EQ(shown(), text);
        EXPECT_EQ(characterCount(), LONG(std::strlen(text))) << text;
    }
    // Closed before the folder goes, since the handle does not share deletion and would keep the
    // file in place.
    CloseHandle(held);
}

TEST_F(PaneStream, BlankAfterTheMarkerBelongsToTheFileName)
{
    folder_.write("about.txt", "without blank");
    // Only "about.txt" exists so far. Trimming the blank would find it, so seeing the text itself
    // proves that the name was taken as written.
    stream("!<symlink> about.txt");
    EXPECT_EQ(shown(), "!<symlink> about.txt");

    folder_.write(" about.txt", "with blank");
    stream("!<symlink> about.txt");
    EXPECT_EQ(shown(), "with blank");
}

TEST_F(PaneStream, MissingPaneOrTextIs87AndChangesNothing)
{
    stream("kept");
    EXPECT_EQ(StreamTextIntoPane(nullptr, "text", 4), DWORD(ERROR_INVALID_PARAMETER));
    // A handle to a destroyed window is not null but no longer names a window, so a null check
    // alone would let it through.
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    EXPECT_EQ(StreamTextIntoPane(gone, "text", 4), DWORD(ERROR_INVALID_PARAMETER));
    // The length is 0 as for an empty text, so the null pointer by itself must cause the refusal.
    EXPECT_EQ(StreamTextIntoPane(pane_, nullptr, 0), DWORD(ERROR_INVALID_PARAMETER));
    // The refused calls must return before the old contents are touched.
    EXPECT_EQ(shown(), "kept");
}

} // namespace
