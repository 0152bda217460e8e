// The player dialog's layout as a user resizes, maximizes, minimizes and
// restores it, read from outside. Starting and closing the player touches its
// stored rectangle, so these run one at a time.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "player/dialog_layout.h"
#include "resources/resource_ids.h"
#include "support/installation.h"
#include "support/player_window.h"
#include "support/starter_process.h"
#include "support/wait.h"

namespace {

RECT ToRect(const ControlBox& box)
{
    return {box.x, box.y, box.x + box.width, box.y + box.height};
}

class PlayerLayout : public testing::Test {
protected:
    void SetUp() override
    {
        // A player closed by a test running beside this one stores its
        // rectangle, which the next start applies, laying the controls out:
        // start again until this start found no stored rectangle.
        for (int attempt = 0; attempt < 5; ++attempt) {
            ClearStoredPlacement();
            starter_ = std::make_unique<StarterProcess>(installation_);
            dialog_ = starter_->waitForDialog();
            ASSERT_NE(dialog_, nullptr);
            if (!StoredPlacement().has_value())
                break;
            TerminateProcess(starter_->handle(), 0);
            starter_->waitForExit();
        }
        RECT frame = WindowRect(dialog_);
        referenceWidth_ = frame.right - frame.left;
        referenceHeight_ = frame.bottom - frame.top;
        // The metrics, read back from a layout at the creation width, where
        // the right column has the button's width BW: the same whether or not
        // the dialog was laid out before.
        resizeTo(referenceWidth_, referenceHeight_ + 1);
        RECT list = ControlRect(dialog_, IDC_MOD_LIST);
        RECT button = ControlRect(dialog_, IDC_PLAY);
        RECT info = ControlRect(dialog_, IDC_INFO_PANE);
        metrics_ = {list.left,
                    list.top,
                    button.right - button.left,
                    button.bottom - button.top,
                    button.left + 1 - list.right,
                    info.top - button.bottom};
    }

    void TearDown() override
    {
        if (starter_ != nullptr) {
            starter_->close();
            EXPECT_EQ(starter_->waitForExit(), 0u);
        }
    }

    void resizeTo(int outerWidth, int outerHeight)
    {
        SetWindowPos(dialog_, nullptr, 0, 0, outerWidth, outerHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        WaitUntil([&] {
            RECT frame = WindowRect(dialog_);
            return frame.right - frame.left == outerWidth && frame.bottom - frame.top == outerHeight;
        });
    }

    // Every control where the rule puts it for the current client size.
    void expectLaidOut()
    {
        SIZE client = ClientSize(dialog_);
        int chrome = 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL);
        DialogLayout layout = ComputeDialogLayout(metrics_, referenceWidth_, client.cx, client.cy, chrome);
        SCOPED_TRACE(testing::Message() << "client " << client.cx << " x " << client.cy);
        EXPECT_TRUE(WaitUntil([&] { return ControlRect(dialog_, IDC_DESCRIPTION_PANE) == ToRect(layout.descriptionPane); }, 3000));
        EXPECT_EQ(ControlRect(dialog_, IDC_MOD_LIST), ToRect(layout.list));
        EXPECT_EQ(SendMessageA(GetDlgItem(dialog_, IDC_MOD_LIST), LVM_GETCOLUMNWIDTH, 0, 0), layout.listColumnWidth);
        EXPECT_EQ(ControlRect(dialog_, IDC_PLAY), ToRect(layout.playButton));
        EXPECT_EQ(ControlRect(dialog_, IDC_INFO_PANE), ToRect(layout.infoPane));
        EXPECT_EQ(ControlRect(dialog_, IDC_DESCRIPTION_PANE), ToRect(layout.descriptionPane));
    }

    StoredPlacementCleared cleared_;
    GameInstallation installation_{StarterBuild::Player};
    std::unique_ptr<StarterProcess> starter_;
    HWND dialog_ = nullptr;
    LayoutMetrics metrics_ = {};
    int referenceWidth_ = 0;
    int referenceHeight_ = 0;
};

TEST_F(PlayerLayout, ResizingLaysOutByTheRule)
{
    // Taller only: the client stays narrower than the outer width W0, so the
    // right column keeps the button's width.
    resizeTo(referenceWidth_, referenceHeight_ + 150);
    expectLaidOut();
    EXPECT_EQ(ControlRect(dialog_, IDC_PLAY).right - ControlRect(dialog_, IDC_PLAY).left, metrics_.buttonWidth);

    for (int extra : {37, 240, 401}) {
        resizeTo(referenceWidth_ + extra, referenceHeight_ + extra / 2);
        expectLaidOut();
    }
}

TEST_F(PlayerLayout, TheWindowCannotBeMadeSmallerThanAtCreation)
{
    resizeTo(referenceWidth_ / 2, referenceHeight_ / 2);
    RECT frame = WindowRect(dialog_);
    EXPECT_EQ(frame.right - frame.left, referenceWidth_);
    EXPECT_EQ(frame.bottom - frame.top, referenceHeight_);
}

TEST_F(PlayerLayout, MinimizingLaysOutNothingMaximizingAndRestoringLayOutAgain)
{
    resizeTo(referenceWidth_ + 120, referenceHeight_ + 60);
    expectLaidOut();
    SIZE restored = ClientSize(dialog_);
    RECT list = ControlRect(dialog_, IDC_MOD_LIST);
    RECT pane = ControlRect(dialog_, IDC_DESCRIPTION_PANE);

    ShowWindow(dialog_, SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(dialog_) != FALSE; }));
    EXPECT_EQ(ControlRect(dialog_, IDC_MOD_LIST), list);
    EXPECT_EQ(ControlRect(dialog_, IDC_DESCRIPTION_PANE), pane);

    ShowWindow(dialog_, SW_MAXIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(dialog_) != FALSE; }));
    EXPECT_GT(ClientSize(dialog_).cx, restored.cx);
    expectLaidOut();

    ShowWindow(dialog_, SW_RESTORE);
    ASSERT_TRUE(WaitUntil([&] { return ClientSize(dialog_).cx == restored.cx; }));
    EXPECT_FALSE(IsZoomed(dialog_));
    expectLaidOut();
}

} // namespace
