// A list box's item geometry (rectangles, the item at a point, heights, the top item) and the
// drag list over it: a line dragged with the mouse lands where the insertion mark stands, with
// its data; Escape or a drop on itself moves nothing.
#include "NotifiedParent.h"
#include "afxwin/controls/CDragListBox.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/OwnerDraw.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using afxwin::testing::WidgetOf;
using controls_test::NotifiedParent;

std::vector<std::string> Texts(const CListBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        texts.emplace_back(static_cast<LPCSTR>(text));
    }
    return texts;
}

void Fill(CListBox& list, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string text(1, static_cast<char>('A' + i));
        list.SetItemData(list.AddString(text.c_str()), static_cast<DWORD_PTR>(10 + i));
    }
}

CRect ItemRect(const CListBox& list, int item) {
    CRect rect;
    EXPECT_EQ(list.GetItemRect(item, &rect), LB_OKAY) << item;
    return rect;
}

TEST(ListBoxGeometry, ItemsHaveRectanglesHeightsAndATopItem) {
    NotifiedParent parent;
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(10, 10, 150, 70), &parent, 3));
    Fill(list, 10);
    const CRect first = ItemRect(list, 0);
    EXPECT_GT(first.Height(), 0);
    EXPECT_EQ(ItemRect(list, 1).top, first.bottom);
    EXPECT_EQ(list.GetItemHeight(0), first.Height());
    CRect unused;
    EXPECT_EQ(list.GetItemRect(10, &unused), LB_ERR);

    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(ItemRect(list, 1).CenterPoint(), outside), 1u);
    EXPECT_FALSE(outside);
    EXPECT_EQ(list.ItemFromPoint(CPoint(-5, 2), outside), 0u);
    EXPECT_TRUE(outside);

    // A new height: every line of a list with one height takes it; a height above 255 is refused.
    EXPECT_EQ(list.SetItemHeight(0, 25), LB_OKAY);
    EXPECT_EQ(list.GetItemHeight(0), 25);
    EXPECT_EQ(ItemRect(list, 3).top, first.top + 75);
    EXPECT_EQ(list.SetItemHeight(0, 256), LB_ERR);

    EXPECT_EQ(list.GetTopIndex(), 0);
    EXPECT_EQ(list.SetTopIndex(4), LB_OKAY);
    EXPECT_EQ(list.GetTopIndex(), 4);
    EXPECT_EQ(ItemRect(list, 4).top, first.top); // the rectangles follow the scrolling
    EXPECT_EQ(list.SetTopIndex(10), LB_ERR);
}

TEST(ListBoxGeometry, AnOwnerDrawnListTakesTheHeightItIsGiven) {
    NotifiedParent parent;
    CListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 10, 150, 200), &parent, 4));
    Fill(list, 3);
    const int measured = list.GetItemHeight(0);
    EXPECT_GT(measured, 0);
    EXPECT_EQ(list.SetItemHeight(0, static_cast<UINT>(measured + 2)), LB_OKAY);
    EXPECT_EQ(list.GetItemHeight(2), measured + 2);
    EXPECT_EQ(ItemRect(list, 2).top, ItemRect(list, 0).top + 2 * (measured + 2));
}

// The insertion marks the parent shows, by the mark's name.
int MarksIn(const CWnd& parent) {
    return static_cast<int>(
        WidgetOf(parent.m_hWnd)->findChildren<QWidget*>(QStringLiteral("dragListInsertMark")).size());
}

// A mark goes with its list, whether the list ever was a drag list or not; a list told to show
// none gets none.
TEST(InsertMark, GoesWithItsList) {
    NotifiedParent parent;
    CListBox plain;
    CDragListBox dragging;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(40, 10, 150, 100), &parent, 6));
    ASSERT_TRUE(dragging.Create(WS_CHILD | WS_VISIBLE, CRect(40, 110, 150, 200), &parent, 7));
    for (CListBox* list : {static_cast<CListBox*>(&plain), static_cast<CListBox*>(&dragging)}) {
        SCOPED_TRACE(list == &plain ? "plain list" : "drag list");
        Fill(*list, 3);
        DrawInsert(parent.m_hWnd, list->m_hWnd, -1);
        EXPECT_EQ(MarksIn(parent), 0);
        DrawInsert(parent.m_hWnd, list->m_hWnd, 1);
        EXPECT_EQ(MarksIn(parent), 1);
        DrawInsert(parent.m_hWnd, list->m_hWnd, 2);
        EXPECT_EQ(MarksIn(parent), 1) << "one mark a list, moved";
        ASSERT_TRUE(list->DestroyWindow());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(MarksIn(parent), 0);
    }
}

// The drag list over a real mouse.
class DragList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(40, 10, 200, 200), &parent, 5));
        Fill(list, 4);
        viewport = static_cast<QAbstractItemView*>(WidgetOf(list.m_hWnd))->viewport();
    }
    QPoint Centre(int item) const {
        const CPoint centre = ItemRect(list, item).CenterPoint();
        return viewport->mapFrom(WidgetOf(list.m_hWnd), QPoint(centre.x, centre.y));
    }
    QPoint TopHalf(int item) const { return Centre(item) - QPoint(0, ItemRect(list, item).Height() / 4); }
    // The insertion mark, when one shows: the parent's small widget left of the list.
    QWidget* Mark() const {
        for (QWidget* child : WidgetOf(parent.m_hWnd)->findChildren<QWidget*>())
            if (child->isVisible() && child->size() == QSize(6, 9))
                return child;
        return nullptr;
    }
    std::vector<DWORD_PTR> Data() const {
        std::vector<DWORD_PTR> data;
        for (int i = 0; i < list.GetCount(); ++i)
            data.push_back(list.GetItemData(i));
        return data;
    }

    NotifiedParent parent;
    CDragListBox list;
    QWidget* viewport = nullptr;
};

TEST_F(DragList, ALineDraggedLandsAboveTheLineUnderTheDropWithItsData) {
    QTest::mousePress(viewport, Qt::LeftButton, {}, Centre(0));
    EXPECT_EQ(list.GetCurSel(), 0);
    QTest::mouseMove(viewport, Centre(1));
    QTest::mouseMove(viewport, TopHalf(3));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QWidget* mark = Mark();
    ASSERT_NE(mark, nullptr);
    CRect listRect;
    list.GetWindowRect(&listRect);
    parent.ScreenToClient(&listRect);
    EXPECT_LT(mark->geometry().right(), listRect.left);
    EXPECT_EQ(list.GetCurSel(), 0); // the list's own selection does not follow the drag
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, TopHalf(3));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"B", "C", "A", "D"}));
    EXPECT_EQ(Data(), (std::vector<DWORD_PTR>{11, 12, 10, 13}));
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(Mark(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DragList, EscapeOrADropOnItselfMovesNothing) {
    QTest::mousePress(viewport, Qt::LeftButton, {}, Centre(1));
    QTest::mouseMove(viewport, Centre(3));
    ASSERT_NE(Mark(), nullptr);
    QTest::keyClick(WidgetOf(list.m_hWnd), Qt::Key_Escape);
    EXPECT_EQ(Mark(), nullptr);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, Centre(3));
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"A", "B", "C", "D"}));

    // Just below itself is where it stands already; a drop off the list goes nowhere.
    for (QPoint drop : {TopHalf(2), QPoint(-30, Centre(0).y())}) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, Centre(1));
        QTest::mouseMove(viewport, Centre(0));
        QTest::mouseMove(viewport, drop);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, drop);
        EXPECT_EQ(Texts(list), (std::vector<std::string>{"A", "B", "C", "D"}));
    }
}

} // namespace
