// A downloaded descriptor that names, as its picture and as its description,
// a file on another computer, a device or a FIFO that never answers: the row
// shows the fallback picture, the description pane its own text, and the
// player's dialog answers at once when the row is selected. Serial: the
// pictures are read from the screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/list_pictures.h"
#include "support/list_view.h"
#include "support/player_window.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

// Makes a FIFO at path (without blanks) through the host's own mkfifo, which
// Wine's "start /unix" runs. False when it could not (not under Wine, or no FIFO came).
bool MakeFifo(const std::string& path)
{
    const std::string hostPath = UnixPathOf(path);
    if (hostPath.empty() || !StartOnHost("/usr/bin/mkfifo", hostPath))
        return false;
    // Wine gives no attributes for a FIFO (error 87); the folder lists it.
    return WaitUntil(
        [&] {
            WIN32_FIND_DATAA entry;
            HANDLE found = FindFirstFileA(path.c_str(), &entry);
            if (found == INVALID_HANDLE_VALUE)
                return false;
            FindClose(found);
            return true;
        },
        10000);
}

// True when the dialog handles a message within the time a user would wait.
bool Answers(HWND dialog)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(dialog, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, 2000, &result) != 0;
}

TEST(ForeignDescriptorPaths, FallBackAndKeepTheDialogAnswering)
{
    GameInstallation installation(StarterBuild::Player);
    ASSERT_TRUE(MakeFifo(installation.systemDir() + "never.fifo"));
    const std::vector<std::string> paths = {
        "\\\\nosuch.invalid\\share\\x.ico",    "//nosuch.invalid/share/x.ico", "\\\\?\\UNC\\nosuch.invalid\\share\\x.ico",
        "\\\\.\\pipe\\valdun",                 "COM1",                         "nul.ico",
        "icons\\LPT1.txt",                     "never.fifo",                   installation.systemDir() + "never.fifo",
    };
    for (std::size_t i = 0; i < paths.size(); ++i) {
        installation.writeFile("System\\p" + std::to_string(i) + ".ini",
                               "[FILES]\r\nARKO=\r\n[INFO]\r\nTitle=p" + std::to_string(i) + "\r\nIcon=" + paths[i] +
                                   "\r\nDescription=!<symlink>" + paths[i] + "\r\n");
    }
    StarterProcess starter(installation);
    HWND dialog = starter.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    HWND list = starter.control(IDC_MOD_LIST);
    ASSERT_EQ(ReadListRows(list).size(), paths.size());
    SelectListRow(list, -1);  // a selected row's picture is drawn blended

    // First generation: the fallback of a picture that cannot be had.
    const Picture fallback = StripPicture(installation.starterPath(), 1);
    for (std::size_t i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(RowShowsPicture(list, static_cast<int>(i), fallback)) << paths[i];

    HWND description = starter.control(IDC_DESCRIPTION_PANE);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SelectListRow(list, static_cast<int>(i));
        const std::string ownText = "!<symlink>" + paths[i];
        EXPECT_TRUE(WaitUntil([&] { return PaneText(description).find(ownText) != std::string::npos; }, 5000))
            << paths[i] << ": " << PaneText(description);
        EXPECT_TRUE(Answers(dialog)) << paths[i];
    }
    starter.close();
    EXPECT_EQ(starter.waitForExit(), 0u);
}

} // namespace
