// The flat header: width limits kept beside every item, divider drags held within them (a fixed
// item not resizable at all), clicks, column drags with their drop marker and where a drop
// lands, the drop result off the header, the items' tool tips, and the flat picture with its
// sort arrow.
#include "afxwin/controls/ToolTipCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "controls/grid/widgets/CFlatHeaderCtrl.h"
#include "win/Clock.h"

#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives one header, a child of a parent window that records notifications, mostly with mouse
// messages sent straight to it. What the header did is read back as item widths, item rectangles,
// the order array and the parent's record. The fixture leaves three items of 100 pixels in a
// header 400 wide and then empties the record, so counts start at zero in a test. The parent also
// answers the header, so a test can refuse a column drag. Tool tips and the picture go through the
// Qt widget behind the header instead.
struct Seen {
    UINT code;
    int item;
};

class HeaderParent : public CWnd {
public:
    HeaderParent() {
        CreateEx(0, nullptr, "Kopf", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 420, 120, nullptr, nullptr);
    }
    std::vector<Seen> seen;
    // Handed back to the header for HDN_BEGINDRAG: 0 lets the column drag go on, 1 refuses it.
    LRESULT beginDragAnswer = 0;
    int Count(UINT code) const {
        int count = 0;
        for (const Seen& s : seen)
            count += s.code == code ? 1 : 0;
        return count;
    }

protected:
    // Keeps the notifications in the order they arrive. TRUE marks them as handled, so *pResult is
    // the answer the header gets.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override {
        auto* header = reinterpret_cast<NMHEADER*>(lParam);
        seen.push_back(Seen{header->hdr.code, header->iItem});
        *pResult = header->hdr.code == HDN_BEGINDRAG ? beginDragAnswer : 0;
        return TRUE;
    }
};

// Packs x into the low word and y into the high word. Mouse messages take client coordinates here,
// HDM_SETHOTDIVIDER takes screen coordinates.
LPARAM At(int x, int y) {
    return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y));
}

struct Header : ::testing::Test {
    // Declared before the header, so it is destroyed after it: the child goes while its parent
    // still stands.
    HeaderParent parent;
    CFlatHeaderCtrl header;
    void SetUp() override {
        ASSERT_TRUE(
            header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS | HDS_DRAGDROP, CRect(0, 0, 400, 24), &parent, 9));
        const char* texts[] = {"Name", "Wert", "Einheit"};
        // The items cover 0 to 300, which leaves 100 empty pixels on the right. The drags to 390
        // and 395 and the tool test at 395 need that room.
        for (int i = 0; i < 3; ++i) {
            HDITEM item{};
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
            item.pszText = const_cast<char*>(texts[i]);
            item.cxy = 100;
            // Only item 1 is right-justified; the picture test looks for its sort arrow
            // accordingly.
            item.fmt = (i == 1 ? HDF_RIGHT : HDF_LEFT) | HDF_STRING;
            item.lParam = i;
            ASSERT_EQ(header.InsertItem(i, &item), i);
        }
        // Drops whatever creating and filling the header reported. The click test relies on it, as
        // it expects exactly one entry.
        parent.seen.clear();
    }
    int Width(int item) {
        HDITEM hditem{};
        hditem.mask = HDI_WIDTH;
        header.GetItem(item, &hditem);
        return hditem.cxy;
    }
    // Client coordinates of the item with this index, wherever it is shown now: after a column
    // drag the same index gives another place.
    CRect Rect(int item) {
        CRect rect;
        header.GetItemRect(item, &rect);
        return rect;
    }
    // Item indexes from left to right: {1, 2, 0} means that item 0 is shown last. Holds for three
    // items only.
    std::vector<int> Order() {
        std::vector<int> order(3);
        header.GetOrderArray(order.data(), 3);
        return order;
    }
    // Presses exactly on the item's right edge, so the width asked for is toX less the item's left
    // edge: item 0 dragged to 77 asks for 77.
    void DragDivider(int item, int toX) {
        const CRect rect = Rect(item);
        header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(rect.right, 10));
        header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(toX, 10));
        header.SendMessage(WM_LBUTTONUP, 0, At(toX, 10));
    }
    void DragItem(int item, int toX, int toY = 10) {
        const CPoint from = Rect(item).CenterPoint();
        header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(from.x, 10));
        // A first move of 10 pixels turns the press into a drag before the pointer goes to its
        // target. Only the target takes toY, so the drag begins on the header even when it ends
        // off it.
        header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(from.x + 10, 10));
        header.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, At(toX, toY));
        header.SendMessage(WM_LBUTTONUP, 0, At(toX, toY));
    }
};

TEST_F(Header, ExtendedRecordsFollowTheItemsAndHoldTheWidth) {
    HDITEMEX limits;
    limits.minWidth = 20;
    limits.maxWidth = 60;
    ASSERT_TRUE(header.SetItemEx(1, &limits));
    // Setting the record applies the limits at once: 100 comes down to 60 without a drag.
    EXPECT_EQ(Width(1), 60);
    HDITEMEX fixed = limits;
    fixed.style = HDF_EX_FIXEDWIDTH;
    fixed.maxWidth = 30;
    ASSERT_TRUE(header.SetItemEx(2, &fixed));
    EXPECT_EQ(Width(2), 100); // a fixed width is not clamped
    // Index 3 is one past the last item.
    EXPECT_FALSE(header.SetItemEx(3, &limits));
    // The records must move down with the items: the limit of 60 set for item 1 is now read at
    // index 0, and index 2 no longer exists.
    ASSERT_TRUE(header.DeleteItem(0));
    HDITEMEX read;
    ASSERT_TRUE(header.GetItemEx(0, &read));
    EXPECT_EQ(read.maxWidth, 60);
    EXPECT_FALSE(header.GetItemEx(2, &read));
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = 40;
    // Inserting in front moves the records up again. Were they left in place, index 0 would still
    // read 60.
    ASSERT_EQ(header.InsertItem(0, &item), 0);
    ASSERT_TRUE(header.GetItemEx(0, &read));
    EXPECT_EQ(read.maxWidth, -1); // a new item gets the default record
    EXPECT_FALSE(header.SetProperty(7, 0));
    EXPECT_TRUE(header.SetProperty(FH_PROPERTY_SPACING, 4));
}

TEST_F(Header, DividerDragsStayWithinTheLimits) {
    HDITEMEX limits;
    limits.minWidth = 20;
    limits.maxWidth = 150;
    header.SetItemEx(0, &limits);
    // Asks for 390 and gets 150. The next drag starts from the new edge at 150, asks for 3 and
    // gets 20; 77 lies between the limits and is taken as it is.
    DragDivider(0, 390);
    EXPECT_EQ(Width(0), 150);
    DragDivider(0, 3);
    EXPECT_EQ(Width(0), 20);
    DragDivider(0, 77);
    EXPECT_EQ(Width(0), 77);
    // A drag may change the width more than once, so this is a lower bound, while tracking ends
    // exactly once a drag.
    EXPECT_GE(parent.Count(HDN_ITEMCHANGED), 3);
    EXPECT_EQ(parent.Count(HDN_ENDTRACK), 3);
    DragDivider(1, 395); // no limits
    // Resizing item 1 leaves its left edge alone, so the edge read after the drag is the one it
    // started from: 395 - 77 = 318.
    EXPECT_EQ(Width(1), 395 - Rect(1).left);
}

TEST_F(Header, FixedItemDoesNotResize) {
    HDITEMEX fixed;
    fixed.style = HDF_EX_FIXEDWIDTH;
    header.SetItemEx(0, &fixed);
    DragDivider(0, 150);
    EXPECT_EQ(Width(0), 100);
    // The fixed item's divider at 100 reports no double click; the one at 200 belongs to item 1,
    // which may be resized, and does.
    header.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(Rect(0).right, 10));
    EXPECT_EQ(parent.Count(HDN_DIVIDERDBLCLICK), 0);
    header.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(Rect(1).right, 10));
    EXPECT_EQ(parent.Count(HDN_DIVIDERDBLCLICK), 1);
    EXPECT_EQ(parent.Count(HDN_BEGINTRACK), 0);
}

TEST_F(Header, ClickOnAnItemIsReported) {
    const CPoint at = Rect(2).CenterPoint();
    header.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(at.x, at.y));
    header.SendMessage(WM_LBUTTONUP, 0, At(at.x, at.y));
    // Exactly one entry: a press and release on the spot must not report the start of a drag or of
    // tracking as well.
    ASSERT_EQ(parent.seen.size(), 1u);
    EXPECT_EQ(parent.seen[0].code, HDN_ITEMCLICK);
    EXPECT_EQ(parent.seen[0].item, 2);
}

TEST_F(Header, ColumnDragsLandWhereTheMarkerStands) {
    // Drops at 290, past the middle of item 2 (200 to 300), so the marker stands behind the last
    // item.
    DragItem(0, Rect(2).right - 10); // right half of the last item
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(header.GetDropResult(), FHDR_ONHEADER);
    EXPECT_EQ(parent.Count(HDN_BEGINDRAG), 1);
    EXPECT_EQ(parent.Count(HDN_ENDDRAG), 1);
    EXPECT_EQ(parent.Count(HDN_ITEMCLICK), 0); // a drag is no click
    DragItem(0, Rect(1).left + 5);             // left half of the first item: to the front
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
    // Item 1 covers 100 to 200. Dropping it at 195 or at 205 marks the same gap, the one between
    // items 1 and 2, where it already ends.
    DragItem(1, Rect(1).right - 5); // just right of itself: nothing moves
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
    DragItem(1, Rect(2).left + 5); // left half of its right neighbour: nothing moves
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Header, DragsOffTheHeaderAndARefusedDrag) {
    // y = 200 is far below the header, which is 24 high.
    DragItem(1, 150, 200);
    EXPECT_EQ(header.GetDropResult(), FHDR_OFFHEADER);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
    HDITEMEX persistent;
    // The same drag off the header gives another drop result once the item has this style.
    persistent.style = HDF_EX_PERSISTENT;
    header.SetItemEx(1, &persistent);
    DragItem(1, 150, 200);
    EXPECT_EQ(header.GetDropResult(), FHDR_PERSISTENT);
    parent.beginDragAnswer = 1;
    // Would give the order {1, 2, 0} if the parent did not refuse it.
    DragItem(0, Rect(2).right - 10);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2})); // nothing moves after a refusal
    // Two drags off the header and the refused one.
    EXPECT_EQ(parent.Count(HDN_ENDDRAG), 3);         // but the end is still sent
}

TEST_F(Header, HotDividerPlacesTheMarker) {
    // With FALSE the second parameter is a divider's index, with TRUE a point on the screen. The
    // answer is the divider now marked, -1 for none.
    EXPECT_EQ(header.SendMessage(HDM_SETHOTDIVIDER, FALSE, 2), 2);
    EXPECT_EQ(header.SendMessage(HDM_SETHOTDIVIDER, FALSE, -1), -1);
    CPoint screen = Rect(1).CenterPoint();
    // Ten pixels right of the middle falls in the item's right half, so the divider behind item 1
    // is meant, not the one before it.
    screen.x += 10;
    header.ClientToScreen(&screen);
    EXPECT_EQ(header.SendMessage(HDM_SETHOTDIVIDER, TRUE, At(screen.x, screen.y)), 2);
}

TEST_F(Header, EachItemIsAToolWithTheTipOfItsRecord) {
    TOOLINFOA tool{};
    EXPECT_EQ(header.OnToolHitTest(Rect(1).CenterPoint(), &tool), 1);
    EXPECT_EQ(tool.uId, FH_TOOL_ID);
    EXPECT_EQ(tool.hwnd, header.m_hWnd);
    EXPECT_EQ(CRect(tool.rect), Rect(1));
    EXPECT_TRUE(tool.uFlags & TTF_ALWAYSTIP);
    // The hit test gives no text itself; the tool tip asks for it when it is about to show.
    EXPECT_EQ(tool.lpszText, LPSTR_TEXTCALLBACK);
    EXPECT_EQ(header.OnToolHitTest(CPoint(395, 10), &tool), -1); // right of the last item

    // The scale is static, not the fixture's, so the old value is kept and put back at the end.
    const double scale = win::Clock::Scale();
    win::Clock::SetScale(10.0);
    HDITEMEX tip;
    tip.toolTip = "Sortiert nach Name";
    header.SetItemEx(0, &tip);
    // Reuses the record already given to item 0. That item must still show its first text, so the
    // header has to keep a copy.
    tip.toolTip = CString('x', 100); // longer than the request's buffer
    header.SetItemEx(2, &tip);
    ASSERT_TRUE(header.SetProperty(FH_PROPERTY_ENABLETOOLTIPS, TRUE));
    QWidget* widget = afxwin::testing::WidgetOf(header.m_hWnd);
    auto showing = [](const QString& text) { return QToolTip::isVisible() && QToolTip::text() == text; };
    QTest::mouseMove(widget, QPoint(Rect(0).CenterPoint().x, 10));
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return showing("Sortiert nach Name"); }, 3000));
    QTest::mouseMove(widget, QPoint(Rect(2).CenterPoint().x, 10));
    // 79 characters and the closing zero fill a buffer of 80; the other 21 are cut off.
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return showing(QString(79, 'x')); }, 3000));
    // An item without a tip text shows none.
    QTest::mouseMove(widget, QPoint(Rect(1).CenterPoint().x, 10));
    EXPECT_TRUE(afxwin::testing::RunUntil([] { return !QToolTip::isVisible(); }, 3000));
    // Waits on after the old tip has gone, to catch one that would come up late for item 1.
    QTest::qWait(200);
    EXPECT_FALSE(QToolTip::isVisible());
    header.SetProperty(FH_PROPERTY_ENABLETOOLTIPS, FALSE);
    win::Clock::SetScale(scale);
}

TEST_F(Header, FlatPictureWithSortArrow) {
    header.SetSortColumn(1, TRUE);
    header.UpdateWindow();
    ASSERT_FALSE(afxwin::testing::SaveScreenshot(header.m_hWnd, "grid_flat_header").empty());
    const QImage image = afxwin::testing::WidgetOf(header.m_hWnd)->grab().toImage();
    // Gives a COLORREF, so that pixels compare directly with GetSysColor.
    auto pixel = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return RGB(c.red(), c.green(), c.blue());
    };
    // Etched dividers: shadow then highlight at each item's right edge, none after the last.
    const CRect first = Rect(0);
    EXPECT_EQ(pixel(first.right - 1, first.CenterPoint().y), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(pixel(first.right, first.CenterPoint().y), GetSysColor(COLOR_3DHIGHLIGHT));
    // The right-justified sorted item has its arrow at its right end, inside the spacing.
    const CRect sorted = Rect(1);
    bool arrow = false;
    // Searches x from 186 to 193 when the item ends at 200. Stopping 6 pixels short keeps the
    // divider's own shadow line at 199 from passing for the arrow. One shadow pixel is enough.
    for (int x = sorted.right - 6 - 8; x < sorted.right - 6; ++x)
        for (int y = sorted.top + 3; y < sorted.bottom - 3; ++y)
            arrow = arrow || pixel(x, y) == GetSysColor(COLOR_3DSHADOW);
    EXPECT_TRUE(arrow);
}

} // namespace
