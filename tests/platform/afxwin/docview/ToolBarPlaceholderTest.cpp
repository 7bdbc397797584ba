// A tool bar whose first slot holds a control of the program, widened with the frame: the buttons
// behind the slot keep their places on the bar, as far as the bar is wide enough for them, and
// the places are known as soon as the slot has its width.
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CToolBar.h"
#include "DocGalleryResource.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kPlaceId = 33389;
constexpr UINT kFirstButton = 33825;
constexpr UINT kSecondButton = 32941;

TEST(ToolBarPlaceholder, TheButtonsBehindAWideSlotStayOnTheBar) {
    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "Programme", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 300)));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM));
    // The gallery's 16 by 15 images; the buttons are laid out anew.
    ASSERT_TRUE(bar.LoadToolBar(IDR_MAINFRAME));
    const UINT ids[] = {ID_SEPARATOR, ID_SEPARATOR, kFirstButton, kSecondButton};
    ASSERT_TRUE(bar.SetButtons(ids, 4));
    frame->RecalcLayout();
    CRect client;
    bar.GetClientRect(&client);
    ASSERT_GT(client.Width(), 200);
    // The slot leaves 60 pixels: room for a separator and two buttons.
    for (int width : {200, client.Width() - 60}) {
        SCOPED_TRACE(width);
        bar.SetButtonInfo(0, kPlaceId, TBBS_SEPARATOR, width);
        CRect place, first, second;
        bar.GetItemRect(0, &place);
        bar.GetItemRect(2, &first);
        bar.GetItemRect(3, &second);
        EXPECT_EQ(place.Width(), width);
        EXPECT_EQ(first.Width(), 23);
        EXPECT_EQ(first.Height(), 22);
        EXPECT_GE(first.left, place.right);
        EXPECT_GE(second.left, first.right);
        EXPECT_LE(second.right, client.right);
    }
    bar.DestroyWindow();
    frame->DestroyWindow();
}

} // namespace
