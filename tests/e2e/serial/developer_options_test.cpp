// The developer starter's stored options: what a first start shows, what a
// close writes and what the next start restores.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>

#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/options_key.h"
#include "support/starter_process.h"
#include "support/user_input.h"
#include "support/wait.h"

namespace {

// Follows the options from the registry into the dialog and back. A test may store values first,
// then start() opens a starter that loads them, the controls are read or changed through window
// messages, and closeAndWait() ends the process before the stored values are read. Storing has to
// come before start(), and reading after the exit, when the write is done. The starter sits in an
// optional, so one test can run two in turn on the same key and installation.
const int kStoredBoxes[] = {IDC_REPARSE, IDC_WINDOW_MODE, IDC_NO_MUSIC, IDC_NO_SOUND, IDC_PHYSICAL_FIRST};
// Kept apart from the stored boxes because these come back unchecked at the next start, even when
// they were checked at the close.
const int kConversionBoxes[] = {IDC_CONVERT_TEXTURES, IDC_CONVERT_DATA, IDC_CONVERT_ALL};

// Asks by message because GetWindowText does not fetch the text of a control in another process.
// The buffer has room for the terminator, which the copied count leaves out: for "10" the length
// is 2, the buffer 3 and the result 2 characters. An empty control gives an empty string.
std::string ControlText(HWND control)
{
    LRESULT length = SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    LRESULT copied = SendMessageA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

bool Checked(HWND control)
{
    return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

LRESULT TrackbarPosition(const StarterProcess& starter)
{
    return SendMessageA(starter.control(IDC_LEVEL), TBM_GETPOS, 0, 0);
}

// Start and end of the highlighted range, which runs from 0 to the thumb. Both messages return
// plain numbers, so they work across processes without a shared buffer.
std::pair<LRESULT, LRESULT> TrackbarSelection(const StarterProcess& starter)
{
    return {SendMessageA(starter.control(IDC_LEVEL), TBM_GETSELSTART, 0, 0),
            SendMessageA(starter.control(IDC_LEVEL), TBM_GETSELEND, 0, 0)};
}

class DeveloperOptions : public testing::Test {
protected:
    // Starts the starter and waits for its dialog.
    StarterProcess& start()
    {
        // Replaces any earlier starter. The reference returned below is valid only until
        // closeAndWait() or the next start().
        starter_.emplace(installation_);
        // EXPECT, since ASSERT needs a function that returns void.
        EXPECT_NE(starter_->waitForDialog(), nullptr);
        return *starter_;
    }

    // Waiting for the exit makes sure that the options are written before a test reads them. The
    // reset then ends the life of the object that start() returned.
    void closeAndWait()
    {
        starter_->close();
        EXPECT_EQ(starter_->waitForExit(), 0u);
        starter_.reset();
    }

    // starter_ comes last so that it is destroyed first, ahead of the installation and the key
    // scope.
    OptionsKeyScope key_;
    GameInstallation installation_{StarterBuild::Developer};
    std::optional<StarterProcess> starter_;
};

TEST_F(DeveloperOptions, FirstStartShowsDefaultsAndTheCloseStoresAllSeven)
{
    StarterProcess& starter = start();
    EXPECT_EQ(ControlText(starter.control(IDC_PARAMETERS)), "");
    EXPECT_EQ(TrackbarPosition(starter), 2);
    EXPECT_EQ(ControlText(starter.control(IDC_LEVEL_LABEL)), "5");
    EXPECT_EQ(TrackbarSelection(starter), std::make_pair(LRESULT{0}, LRESULT{2}));
    for (int id : kStoredBoxes)
        EXPECT_FALSE(Checked(starter.control(id))) << id;
    for (int id : kConversionBoxes)
        EXPECT_FALSE(Checked(starter.control(id))) << id;
    closeAndWait();

    auto parameter = ReadStoredOption("Parameter");
    ASSERT_TRUE(parameter);
    EXPECT_EQ(parameter->type, static_cast<DWORD>(REG_SZ));
    // Empty text is still stored, as its terminator alone.
    EXPECT_EQ(parameter->bytes, std::string(1, '\0'));
    auto level = ReadStoredOption("LogLevel");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->number(), 2u);
    for (const char* name : {"Reparse", "Window", "NoMusic", "NoSound", "Physical"}) {
        auto value = ReadStoredOption(name);
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(value->number(), 0u) << name;
    }
}

// The tests that give the dialog real mouse or keyboard input.
using DeveloperOptionsByInput = DeveloperOptions;

TEST_F(DeveloperOptionsByInput, ChosenOptionsComeBackAtTheNextStart)
{
    StarterProcess& first = start();
    ASSERT_TRUE(BringToFront(first.dialog()));
    for (int id : kStoredBoxes)
        ASSERT_TRUE(CheckByClick(first.control(id))) << id;
    for (int id : kConversionBoxes)
        ASSERT_TRUE(CheckByClick(first.control(id))) << id;
    SetWindowTextA(first.control(IDC_PARAMETERS), "-nosplash +map=Aurel");
    ClickWindow(first.control(IDC_LEVEL));  // on the thumb, at position 2
    TapKey(VK_RIGHT);
    TapKey(VK_RIGHT);
    // The label follows the thumb: position 2 plus two steps is 4, which reads "10". Waiting for
    // it also makes the selection below current.
    ASSERT_TRUE(WaitUntil([&] { return ControlText(first.control(IDC_LEVEL_LABEL)) == "10"; }));
    EXPECT_EQ(TrackbarSelection(first), std::make_pair(LRESULT{0}, LRESULT{4}));
    closeAndWait();

    // An absent value is compared as a default StoredValue, which avoids reading an empty
    // optional.
    for (const char* name : {"Reparse", "Window", "NoMusic", "NoSound", "Physical"})
        EXPECT_EQ(ReadStoredOption(name).value_or(StoredValue{}).number(), 1u) << name;
    EXPECT_EQ(ReadStoredOption("LogLevel").value_or(StoredValue{}).number(), 4u);
    // Twenty characters and the terminator.
    EXPECT_EQ(ReadStoredOption("Parameter").value_or(StoredValue{}).bytes, std::string("-nosplash +map=Aurel", 21));

    // From here on the reference named first is dead; its starter was destroyed in closeAndWait().
    StarterProcess& second = start();
    for (int id : kStoredBoxes)
        EXPECT_TRUE(Checked(second.control(id))) << id;
    for (int id : kConversionBoxes)
        EXPECT_FALSE(Checked(second.control(id))) << id;
    EXPECT_EQ(ControlText(second.control(IDC_PARAMETERS)), "-nosplash +map=Aurel");
    EXPECT_EQ(TrackbarPosition(second), 4);
    EXPECT_EQ(ControlText(second.control(IDC_LEVEL_LABEL)), "10");
    closeAndWait();
}

struct StoredLevel {
    DWORD stored;
    LRESULT position;
    const char* label;
};

// Printed as signed, so 0xFFFFFFFF appears as -1, which is also how the starter is expected to
// take it.
void PrintTo(const StoredLevel& level, std::ostream* os)
{
    *os << "stored " << static_cast<long>(static_cast<LONG>(level.stored));
}

class StoredLevels : public DeveloperOptions, public testing::WithParamInterface<StoredLevel> {};

// A stored number outside 0 to 4 goes to the nearer end: 7 shows position 4 and "10", while
// 0xFFFFFFFF counts as -1 and shows position 0 with an empty label.
TEST_P(StoredLevels, ShowTheNearestPositionAndItsLabel)
{
    StoreNumber("LogLevel", GetParam().stored);
    StarterProcess& starter = start();
    EXPECT_EQ(TrackbarPosition(starter), GetParam().position);
    EXPECT_EQ(ControlText(starter.control(IDC_LEVEL_LABEL)), GetParam().label);
    EXPECT_EQ(TrackbarSelection(starter), std::make_pair(LRESULT{0}, GetParam().position));
    closeAndWait();
}

INSTANTIATE_TEST_SUITE_P(Levels, StoredLevels,
                         testing::Values(StoredLevel{0, 0, ""}, StoredLevel{1, 1, "4"}, StoredLevel{3, 3, "8"},
                                         StoredLevel{7, 4, "10"}, StoredLevel{0xFFFFFFFFu, 0, ""}));

// Window goes in as 2 and comes back as 1: the close writes the state of the box, not the number
// that was loaded.
TEST_F(DeveloperOptions, AnyNonzeroNumberChecksABoxAndIsWrittenBackAsOne)
{
    StoreNumber("Window", 2);
    StoreNumber("NoSound", 0);
    StarterProcess& starter = start();
    EXPECT_TRUE(Checked(starter.control(IDC_WINDOW_MODE)));
    EXPECT_FALSE(Checked(starter.control(IDC_NO_SOUND)));
    closeAndWait();
    EXPECT_EQ(ReadStoredOption("Window").value_or(StoredValue{}).number(), 1u);
    EXPECT_EQ(ReadStoredOption("NoSound").value_or(StoredValue{}).number(), 0u);
}

TEST_F(DeveloperOptions, OverlongParametersAreLoadedWholeAndStoredCut)
{
    std::string stored;
    // One digit a pass, so the text ends at exactly 4097 characters, one more than is kept.
    for (int i = 0; stored.size() < 4097; ++i)
        stored += std::to_string(i % 10);
    StoreText("Parameter", stored);
    StarterProcess& starter = start();
    EXPECT_EQ(ControlText(starter.control(IDC_PARAMETERS)), stored);
    closeAndWait();
    auto written = ReadStoredOption("Parameter");
    ASSERT_TRUE(written);
    // The cut drops only the last digit; the terminator is stored on top of the 4096 characters.
    EXPECT_EQ(written->bytes, stored.substr(0, 4096) + std::string(1, '\0'));
}

TEST_F(DeveloperOptionsByInput, ReleasingEscapeClosesAndStores)
{
    StarterProcess& starter = start();
    SetWindowTextA(starter.control(IDC_PARAMETERS), "-esc");
    ASSERT_TRUE(BringToFront(starter.dialog()));
    // Press and release are sent separately, because it is the release that closes the dialog.
    KeyDown(VK_ESCAPE);
    // The press alone leaves the dialog open.
    EXPECT_FALSE(WaitUntil([&] { return !starter.running(); }, 500));
    KeyUp(VK_ESCAPE);
    EXPECT_EQ(starter.waitForExit(), 0u);
    // The starter has already ended by itself, so only the object is dropped here; closeAndWait()
    // would ask it to close again.
    starter_.reset();
    EXPECT_EQ(ReadStoredOption("Parameter").value_or(StoredValue{}).bytes, std::string("-esc", 5));
}

} // namespace
