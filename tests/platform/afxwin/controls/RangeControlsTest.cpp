// The progress bar, the up-down control and the scroll bar: positions in their ranges set by code
// and read back through the wrapper and through SendMessage, and what the user's clicks send.
#include "NotifiedParent.h"
#include "afxwin/controls/CEdit.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/controls/CScrollBar.h"
#include "afxwin/controls/CSpinButtonCtrl.h"
#include "afxwin/testing/WindowTesting.h"

#include <QProgressBar>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

// A scroll message as the parent saw it: the code, the position in the high word, the sender.
struct Scrolled {
    UINT message;
    int code;
    int position;
    // Lets a test compare a whole recorded sequence, order included, with one expected vector.
    bool operator==(const Scrolled&) const = default;
};

class ScrollParent : public NotifiedParent {
public:
    std::vector<Scrolled> scrolls;
    // Called while the scroll message is still being handled, so a test can react as a real owner
    // would. May be left empty.
    std::function<void(const Scrolled&)> onScroll;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_VSCROLL || message == WM_HSCROLL) {
            // The high word is 16 bits without a sign; the cast to short brings negative positions
            // back, so 0xFFCE is read as -50.
            const Scrolled seen{message, LOWORD(wParam), static_cast<short>(HIWORD(wParam))};
            scrolls.push_back(seen);
            if (onScroll)
                onScroll(seen);
        }
        // Recording does not consume the message: the base class still handles it as usual.
        return NotifiedParent::WindowProc(message, wParam, lParam);
    }
};

TEST(ProgressCtrl, PositionStaysInTheRangeAndStepItStartsOver) {
    NotifiedParent parent;
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, CRect(5, 5, 200, 20), &parent, 50));
    int low = -1;
    int high = -1;
    progress.GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    progress.SetRange32(-50, 50);
    // SetPos returns the position before the call. 70 lies past the range and is cut to its end,
    // 50.
    EXPECT_EQ(progress.SetPos(70), 0);
    EXPECT_EQ(progress.GetPos(), 50);
    // Returns the old 50. The new position would be 50 - 120 = -70 and is held at -50.
    EXPECT_EQ(progress.OffsetPos(-120), 50);
    EXPECT_EQ(progress.SendMessage(PBM_GETPOS), -50);
    EXPECT_EQ(progress.SetStep(30), 10);
    // From -50 in steps of 30: -20, 10, 40, then 70. That is 20 past the end, and the excess
    // carries over: -50 + 20 = -30.
    for (int expected : {-20, 10, 40, -30}) { // past 50 the bar starts over at the low end
        progress.StepIt();
        EXPECT_EQ(progress.GetPos(), expected);
    }
    auto* bar = qobject_cast<QProgressBar*>(WidgetOf(progress.m_hWnd));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), -30);
    // FALSE asks for the high end of the range, TRUE for the low one.
    EXPECT_EQ(progress.SendMessage(PBM_GETRANGE, FALSE), 50);

    // The setter returns the colour that was set before, and CLR_DEFAULT stands for none.
    EXPECT_EQ(progress.SetBarColor(RGB(0, 160, 0)), CLR_DEFAULT);
    EXPECT_EQ(progress.SetBarColor(CLR_DEFAULT), RGB(0, 160, 0));
    progress.SetBkColor(RGB(255, 255, 0));
    EXPECT_EQ(bar->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_TRUE(parent.seen.empty());
}

class SpinFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The edit has to exist first: UDS_AUTOBUDDY takes the window created just before the
        // up-down control as its buddy.
        ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 105, 27), &parent, 60));
        ASSERT_TRUE(
            spin.Create(WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS,
                        CRect(0, 0, 16, 22), &parent, 61));
    }
    QToolButton* Arrow(bool up) {
        const auto arrows = WidgetOf(spin.m_hWnd)->findChildren<QToolButton*>();
        for (QToolButton* arrow : arrows)
            if ((arrow->arrowType() == Qt::UpArrow) == up)
                return arrow;
        return nullptr;
    }
    CString BuddyText() const {
        CString text;
        buddy.GetWindowText(text);
        return text;
    }

    // Declared first and so destroyed last, after the two controls that are its children.
    ScrollParent parent;
    CEdit buddy;
    CSpinButtonCtrl spin;
};

TEST_F(SpinFixture, AutoBuddyShowsThePositionAndGivesWayToTheArrows) {
    EXPECT_EQ(spin.GetBuddy()->m_hWnd, buddy.m_hWnd);
    CRect buddyRect;
    CRect spinRect;
    buddy.GetWindowRect(&buddyRect);
    spin.GetWindowRect(&spinRect);
    // The up-down control takes its 16 pixels from the buddy's right side, so the edit shrinks
    // from 100 to 84 and the two share an edge.
    EXPECT_EQ(buddyRect.Width(), 100 - 16);
    EXPECT_EQ(spinRect.left, buddyRect.right);
    EXPECT_EQ(spinRect.Height(), 22);
    for (bool up : {true, false}) { // both arrows show, one above the other
        ASSERT_NE(Arrow(up), nullptr);
        EXPECT_TRUE(Arrow(up)->isVisible());
        EXPECT_GE(Arrow(up)->height(), 10);
        EXPECT_EQ(Arrow(up)->width(), 16);
    }
    EXPECT_LT(Arrow(true)->y(), Arrow(false)->y());

    // Has to come before SetPos: 999 lies outside the range the control starts with.
    spin.SetRange(0, 2000);
    EXPECT_EQ(spin.SetPos(999), 0);
    EXPECT_STREQ(BuddyText(), "999");
    // SetPos changed the buddy's text, which may have been reported to the parent. Clearing the
    // list makes front() below belong to the click.
    parent.seen.clear();
    QTest::mouseClick(Arrow(true), Qt::LeftButton);
    EXPECT_STREQ(BuddyText(), "1.000");
    EXPECT_EQ(spin.GetPos(), 1000);
    EXPECT_EQ(parent.scrolls,
              (std::vector<Scrolled>{{WM_VSCROLL, SB_THUMBPOSITION, 1000}, {WM_VSCROLL, SB_ENDSCROLL, 1000}}));
    // UDN_DELTAPOS first; the buddy's text change follows from the position.
    ASSERT_FALSE(parent.seen.empty());
    EXPECT_EQ(parent.seen.front(), (controls_test::Notification{61, UDN_DELTAPOS}));

    // The buddy's own text is the position; text that is no number flags an error.
    buddy.SetWindowText("1.234");
    EXPECT_EQ(spin.GetPos(), 1234);
    buddy.SetWindowText("viel");
    BOOL error = FALSE;
    // Text that is no number leaves the last good position, 1234, as the result; only the flag
    // tells the failure. GetPos reports the same in its high word.
    EXPECT_EQ(spin.GetPos32(&error), 1234);
    EXPECT_TRUE(error);
    EXPECT_NE(HIWORD(spin.GetPos()), 0);

    // The arrow keys in the buddy step as well.
    buddy.SetWindowText("10");
    // The key goes to the edit, which has the text, and not to the up-down control. Down steps
    // towards the lower end, 0, so 10 becomes 9.
    QTest::keyClick(WidgetOf(buddy.m_hWnd), Qt::Key_Down);
    EXPECT_STREQ(BuddyText(), "9");
}

TEST_F(SpinFixture, TheParentMayRefuseOrChangeAStepAndTheDefaultRangeCountsDown) {
    spin.SetPos(50);
    QTest::mouseClick(Arrow(true), Qt::LeftButton); // 100 down to 0: up goes towards 0
    EXPECT_EQ(spin.GetPos32(), 49);
    int lower = 0;
    int upper = 0;
    spin.GetRange(lower, upper);
    // The lower end is the larger number. The up arrow moves towards the upper end, 0, and that is
    // why it took 50 to 49 above.
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);

    parent.answer = [](NMHDR* header) {
        auto* change = reinterpret_cast<NMUPDOWN*>(header);
        EXPECT_EQ(change->iPos, 49);
        // iPos is still the position before the step. The down arrow offers a step of 1, the
        // parent makes it 5, and 49 + 5 = 54.
        change->iDelta *= 5;
        return LRESULT{0};
    };
    QTest::mouseClick(Arrow(false), Qt::LeftButton);
    EXPECT_EQ(spin.GetPos32(), 54);
    // A result other than zero refuses the step. The position stays at 54, and the parent sees the
    // end of scrolling without an SB_THUMBPOSITION before it.
    parent.answer = [](NMHDR*) { return LRESULT{1}; };
    parent.scrolls.clear();
    QTest::mouseClick(Arrow(false), Qt::LeftButton);
    EXPECT_EQ(spin.GetPos32(), 54);
    EXPECT_EQ(parent.scrolls, (std::vector<Scrolled>{{WM_VSCROLL, SB_ENDSCROLL, 54}}));
}

TEST(SpinButtonCtrl, WrapGoesRoundAtTheEnds) {
    ScrollParent parent;
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_WRAP, CRect(5, 5, 21, 27), &parent, 62));
    spin.SetRange32(1, 3);
    spin.SetPos(3);
    auto arrows = WidgetOf(spin.m_hWnd)->findChildren<QToolButton*>();
    // findChildren promises no up-before-down order here, so the arrow is chosen by its type.
    QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(spin.GetPos32(), 1);
    // The message packs the upper end into the low word and the lower end into the high word.
    EXPECT_EQ(spin.SendMessage(UDM_GETRANGE), MAKELONG(3, 1));
}

TEST(ScrollBar, OnlyTheOwnerMovesTheThumbAndDraggingReportsTheTrack) {
    ScrollParent parent;
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(5, 5, 21, 205), &parent, 70));
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 99, 10, 0, 0};
    bar.SetScrollInfo(&info);
    // With a page of 10 the last position is the one that still shows a full page: 99 - 10 + 1 =
    // 90. For the same reason SetScrollPos(95) stops at 90.
    EXPECT_EQ(bar.GetScrollLimit(), 90);
    EXPECT_EQ(bar.SetScrollPos(95), 0);
    EXPECT_EQ(bar.GetScrollPos(), 90);
    bar.SetScrollPos(0);
    auto* widget = qobject_cast<QScrollBar*>(WidgetOf(bar.m_hWnd));
    ASSERT_NE(widget, nullptr);

    // A click on the down arrow: the owner hears of it, the thumb stays where it was.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() - 4));
    EXPECT_EQ(parent.scrolls, (std::vector<Scrolled>{{WM_VSCROLL, SB_LINEDOWN, 0}, {WM_VSCROLL, SB_ENDSCROLL, 0}}));
    EXPECT_EQ(bar.GetScrollPos(), 0);
    EXPECT_EQ(widget->sliderPosition(), 0);
    // An owner that follows its bar moves the thumb.
    parent.onScroll = [&](const Scrolled& seen) {
        if (seen.code == SB_LINEDOWN)
            bar.SetScrollPos(bar.GetScrollPos() + 1);
        if (seen.code == SB_THUMBTRACK) {
            // The position during a drag is read apart from the bar's own position, which moves
            // only when the owner sets it.
            SCROLLINFO track{sizeof track, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            bar.GetScrollInfo(&track, SIF_TRACKPOS);
            EXPECT_EQ(track.nTrackPos, seen.position);
        }
    };
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() - 4));
    EXPECT_EQ(bar.GetScrollPos(), 1);
    EXPECT_EQ(widget->sliderPosition(), 1);

    // Dragging the thumb half-way down reports the track, then the position, then the end.
    parent.scrolls.clear();
    const QPoint grab = afxwin::testing::ScrollBarPart(widget, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(widget, Qt::LeftButton, {}, grab);
    QTest::mouseMove(widget, grab + QPoint(0, 60));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, grab + QPoint(0, 60));
    // How many track messages a drag sends is left open, so the checks count back from the end.
    ASSERT_GE(parent.scrolls.size(), 3u);
    const Scrolled track = parent.scrolls[parent.scrolls.size() - 3];
    EXPECT_EQ(track.code, SB_THUMBTRACK);
    // The bar is 200 pixels long, so 60 pixels are at least 60 / 200 of the thumb's way, or about
    // 27 of 90 positions.
    EXPECT_GT(track.position, 20);
    EXPECT_EQ(parent.scrolls[parent.scrolls.size() - 2], (Scrolled{WM_VSCROLL, SB_THUMBPOSITION, track.position}));
    EXPECT_EQ(parent.scrolls.back().code, SB_ENDSCROLL);
    // onScroll answers only SB_LINEDOWN by moving the bar, so the drag leaves the 1 from the
    // second click.
    EXPECT_EQ(bar.GetScrollPos(), 1); // the owner did not take the drag
}

TEST(ScrollBar, SizeGripIsTheWindowsSizingCorner) {
    NotifiedParent parent;
    CScrollBar grip;
    ASSERT_TRUE(grip.Create(WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP, CRect(380, 280, 396, 296), &parent, 71));
    // With SBS_SIZEGRIP the same class stands on a different widget, a QSizeGrip, so code that
    // casts the widget to QScrollBar gets null here.
    EXPECT_NE(qobject_cast<QSizeGrip*>(WidgetOf(grip.m_hWnd)), nullptr);
    EXPECT_EQ(grip.SendMessage(WM_NCHITTEST, 0, MAKELONG(390, 290)), HTBOTTOMRIGHT);
}

} // namespace
