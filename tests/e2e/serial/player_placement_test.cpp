// The player's window rectangle, stored in "Window.Placement" when the window
// closes and given back at the next start.
#include <gtest/gtest.h>

#include <windows.h>

#include "support/installation.h"
#include "support/player_window.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

// Placement rectangles are in workspace coordinates; window rectangles in
// screen coordinates.
RECT ToWorkspace(RECT rect)
{
    // The zeros stay if the query fails, and the rectangle then comes back unshifted.
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // With a work area that begins at (0, 40), moved_ loses 40 from its top and bottom: 90 becomes
    // 50, 560 becomes 520. Its size stays the same.
    OffsetRect(&rect, -work.left, -work.top);
    return rect;
}

// Members are built in order, so cleared_ exists before the installation and any starter, and is
// destroyed after the installation. Each test makes its own StarterProcess on installation_ and
// hands it to the helpers.
class PlayerPlacement : public testing::Test {
protected:
    // Starts a player and waits for its dialog.
    HWND start(StarterProcess& starter)
    {
        // Only waits; the caller has already built the StarterProcess. ASSERT needs a void
        // function, so a missing dialog is recorded here and null returned, and callers must check
        // it before using the handle.
        HWND dialog = starter.waitForDialog();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }

    static void placeAt(HWND dialog, const RECT& rect)
    {
        // The call takes a size, not a far corner: for moved_, 790 - 150 gives the width 640.
        SetWindowPos(dialog, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // The window belongs to another process, so the test goes on only once the new rectangle
        // reads back.
        EXPECT_TRUE(WaitUntil([&] { return WindowRect(dialog) == rect; }));
    }

    // The stored value holds rect, and the next start opens there, restored.
    void expectStoredAndReopenedAt(const RECT& rect)
    {
        // Stops before the dereference below when nothing was stored. An ASSERT here leaves only
        // this helper, not the test that called it.
        ASSERT_TRUE(StoredPlacement().has_value());
        EXPECT_EQ(*StoredPlacement(), ToWorkspace(rect));

        StarterProcess again(installation_);
        HWND dialog = start(again);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(IsZoomed(dialog));
        EXPECT_EQ(WindowRect(dialog), rect);
        again.close();
        EXPECT_EQ(again.waitForExit(), 0u);
    }

    // The rectangle a start without a stored value gives.
    RECT defaultRect()
    {
        // Must come before the start, or the player would open at a rectangle stored earlier.
        ClearStoredPlacement();
        StarterProcess starter(installation_);
        HWND dialog = start(starter);
        // Without a dialog the result is an empty rectangle, which the caller can test for.
        RECT rect = dialog != nullptr ? WindowRect(dialog) : RECT{};
        TerminateProcess(starter.handle(), 0);  // closing would store it
        starter.waitForExit();
        return rect;
    }

    StoredPlacementCleared cleared_;
    GameInstallation installation_{StarterBuild::Player};
    const RECT moved_ = {150, 90, 150 + 640, 90 + 470};
};

TEST_F(PlayerPlacement, RectangleStoredAtCloseIsRestoredAtTheNextStart)
{
    {
        // The inner block destroys this starter before the second one is started.
        StarterProcess starter(installation_);
        HWND dialog = start(starter);
        ASSERT_NE(dialog, nullptr);
        placeAt(dialog, moved_);
        starter.close();
        ASSERT_EQ(starter.waitForExit(), 0u);
    }
    expectStoredAndReopenedAt(moved_);
}

TEST_F(PlayerPlacement, WindowClosedMaximizedOpensRestoredAtItsNormalRectangle)
{
    {
        StarterProcess starter(installation_);
        HWND dialog = start(starter);
        ASSERT_NE(dialog, nullptr);
        placeAt(dialog, moved_);
        // Maximizing comes after placeAt, so moved_ is the normal rectangle while the window
        // covers the screen. Storing the visible rectangle instead would fail the check at the
        // end.
        ShowWindow(dialog, SW_MAXIMIZE);
        ASSERT_TRUE(WaitUntil([&] { return IsZoomed(dialog) != FALSE; }));
        starter.close();
        ASSERT_EQ(starter.waitForExit(), 0u);
    }
    expectStoredAndReopenedAt(moved_);
}

// The tests that give the dialog real mouse or keyboard input.
using PlayerPlacementByInput = PlayerPlacement;

TEST_F(PlayerPlacementByInput, EscapeClosesTheWindowAndStoresItsRectangle)
{
    StarterProcess starter(installation_);
    HWND dialog = start(starter);
    ASSERT_NE(dialog, nullptr);
    placeAt(dialog, moved_);
    PressKey(dialog, VK_ESCAPE);
    ASSERT_EQ(starter.waitForExit(), 0u);
    expectStoredAndReopenedAt(moved_);
}

TEST_F(PlayerPlacement, UnusableStoredValuesLeaveTheCreationRectangle)
{
    // Measured before any value is written; an empty result means that the dialog never came, and
    // comparing with it would prove nothing.
    RECT creation = defaultRect();
    ASSERT_FALSE(IsRectEmpty(&creation));

    // The three values hold 20, 16 and 0 bytes. The second has the right size, but its left 600
    // lies beyond its right 100 and its top 500 below its bottom 80.
    struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"longer than 16 bytes", std::string(reinterpret_cast<const char*>(&moved_), sizeof moved_) + "xxxx"},
        {"inside out", [] {
             RECT inverted = {600, 500, 100, 80};
             return std::string(reinterpret_cast<const char*>(&inverted), sizeof inverted);
         }()},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the starter is built, because the value is used when the window opens.
        WritePlacementValue(c.bytes.data(), static_cast<DWORD>(c.bytes.size()));
        StarterProcess starter(installation_);
        HWND dialog = start(starter);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(WindowRect(dialog), creation);
        TerminateProcess(starter.handle(), 0);
        starter.waitForExit();
    }
}

} // namespace
