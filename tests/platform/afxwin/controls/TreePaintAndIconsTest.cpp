// A tree control's own painting after the tree's, icons taken out of image lists and copies of
// whole lists, and the shared system cursors through LoadImage.
#include "NotifiedParent.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CTreeCtrl.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/LoadImage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

constexpr const char* kWidestLabel = "Liegenschaften der Gemeinde Nord, Verwaltungsgeb\xE4ude am Markt";

// A tree that marks its first item's text after the tree painted it, as a tree that recolours
// its items does.
class MarkingTree : public CTreeCtrl {
public:
    int paints = 0;

protected:
    void OnPaint() {
        ++paints;
        Default();
        CRect text;
        if (!GetItemRect(GetRootItem(), &text, TRUE))
            return;
        CClientDC dc(this);
        dc.FillSolidRect(&text, RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MarkingTree, CTreeCtrl)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(TreePaint, AHandlerDrawsOverTheTreeAfterItsDefault) {
    controls_test::NotifiedParent parent;
    MarkingTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(5, 5, 300, 200), &parent, 70));
    const HTREEITEM first = tree.InsertItem("Erster Eintrag");
    const HTREEITEM second = tree.InsertItem("Zweiter Eintrag");
    const QImage shown = WidgetOf(tree.m_hWnd)->grab().toImage();
    EXPECT_GT(tree.paints, 0) << "the tree's painting goes through its window";
    CRect marked, other;
    ASSERT_TRUE(tree.GetItemRect(first, &marked, TRUE));
    ASSERT_TRUE(tree.GetItemRect(second, &other, TRUE));
    EXPECT_EQ(shown.pixelColor(marked.CenterPoint().x, marked.CenterPoint().y).rgb() & 0xFFFFFFu, 0xFF0000u);
    int darkest = 255;
    for (int y = other.top; y < other.bottom; ++y)
        for (int x = other.left; x < other.right; ++x)
            darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    EXPECT_LT(darkest, 100) << "the tree drew the other item's text itself";
}

// A fill without redraw paints the tree once, with the widest label whole: the label column
// has its width when the redrawing resumes, not an event pass after the first paint.
TEST(TreePaint, AFillWithoutRedrawPaintsOnceWithTheWidestLabelWhole) {
    controls_test::NotifiedParent parent;
    MarkingTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(5, 5, 200, 120), &parent, 70));
    tree.InsertItem("Erster Eintrag");
    ASSERT_TRUE(RunUntil([&] { return tree.paints > 0; }, 5000));
    QApplication::processEvents();
    tree.paints = 0;

    tree.SetRedraw(FALSE);
    const HTREEITEM root = tree.InsertItem("Arbeitsbereich");
    HTREEITEM last = nullptr;
    for (int house = 0; house < 20; ++house)
        last = tree.InsertItem("Haus", root);
    tree.InsertItem(kWidestLabel, root);
    tree.EnsureVisible(last);
    tree.SetRedraw(TRUE);
    ASSERT_TRUE(RunUntil([&] { return tree.paints > 0; }, 5000));
    for (int pass = 0; pass < 5; ++pass)
        QApplication::processEvents();
    EXPECT_EQ(tree.paints, 1);
    auto* view = qobject_cast<QTreeWidget*>(WidgetOf(tree.m_hWnd));
    EXPECT_GE(view->header()->sectionSize(0), view->fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestLabel)));
}

void FillStrip(CImageList& images, std::initializer_list<DWORD> colours) {
    const int count = static_cast<int>(colours.size());
    std::vector<DWORD> bits(static_cast<std::size_t>(8 * 8 * count));
    for (std::size_t i = 0; i < bits.size(); ++i)
        bits[i] = *(colours.begin() + static_cast<int>(i % static_cast<std::size_t>(8 * count)) / 8);
    CBitmap strip;
    ASSERT_TRUE(strip.CreateBitmap(8 * count, 8, 1, 32, bits.data()));
    ASSERT_TRUE(images.Create(8, 8, ILC_COLOR32, 0, 1));
    ASSERT_EQ(images.Add(&strip, CLR_NONE), 0);
}

QRgb Centre(HICON icon) {
    return afxwin::IconOf(icon).pixmap(8, 8).toImage().pixel(4, 4) & 0xFFFFFFu;
}

TEST(ImageListIcons, IconsComeOutOfTheListAndACopyStandsOnItsOwn) {
    controls_test::NotifiedParent parent; // the application the pictures need
    CImageList images;
    FillStrip(images, {0xFFC80000u, 0xFF0000C8u});
    HICON blue = images.ExtractIcon(1);
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(Centre(blue), 0x0000C8u);
    EXPECT_EQ(images.ExtractIcon(2), nullptr);
    EXPECT_EQ(images.ExtractIcon(-1), nullptr);

    CImageList copy;
    ASSERT_TRUE(copy.Create(&images));
    EXPECT_NE(copy.GetSafeHandle(), images.GetSafeHandle());
    EXPECT_EQ(copy.GetImageCount(), 2);
    copy.Remove(0);
    EXPECT_EQ(images.GetImageCount(), 2) << "the copy's changes are its own";
    EXPECT_EQ(copy.Add(blue), 1) << "an icon goes into a list";
    HICON again = copy.ExtractIcon(1);
    EXPECT_EQ(Centre(again), 0x0000C8u);

    EXPECT_TRUE(::DestroyIcon(blue));
    EXPECT_TRUE(::DestroyIcon(again));
    EXPECT_FALSE(::DestroyIcon(blue)) << "destroyed once";
    CImageList none;
    EXPECT_FALSE(none.Create(static_cast<CImageList*>(nullptr)));
}

QRgb ItemIconCentre(const CTreeCtrl& tree, int row) {
    auto* view = qobject_cast<QTreeWidget*>(WidgetOf(tree.m_hWnd));
    return view->topLevelItem(row)->icon(0).pixmap(8, 8).toImage().pixel(4, 4) & 0xFFFFFFu;
}

// Items of one image share what the list gives; an image the list replaced shows on an item
// given it afterwards, and a list set anew gives its own images.
TEST(ImageListIcons, ATreeShowsTheListsImageAsItIsWhenAnItemIsGivenIt) {
    controls_test::NotifiedParent parent;
    CImageList images, others, green;
    FillStrip(images, {0xFFC80000u, 0xFF0000C8u});
    FillStrip(others, {0xFF00C8C8u, 0xFFC8C800u});
    FillStrip(green, {0xFF00C800u});
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 300, 200), &parent, 70));
    tree.SetImageList(&images, TVSIL_NORMAL);
    const HTREEITEM first = tree.InsertItem("Erster", 0, 0);
    tree.InsertItem("Zweiter", 0, 0);
    tree.InsertItem("Dritter", 1, 1);
    EXPECT_EQ(ItemIconCentre(tree, 0), 0xC80000u);
    EXPECT_EQ(ItemIconCentre(tree, 1), 0xC80000u);
    EXPECT_EQ(ItemIconCentre(tree, 2), 0x0000C8u);

    HICON icon = green.ExtractIcon(0);
    ASSERT_GE(images.Replace(0, icon), 0);
    tree.SetItemImage(first, 0, 0);
    EXPECT_EQ(ItemIconCentre(tree, 0), 0x00C800u);

    tree.SetImageList(&others, TVSIL_NORMAL);
    EXPECT_EQ(ItemIconCentre(tree, 1), 0x00C8C8u);
    EXPECT_EQ(ItemIconCentre(tree, 2), 0xC8C800u);
    ::DestroyIcon(icon);
}

// A tree filled while hidden (the other tab of a pane) is laid out when it is shown, and then
// shows what a tree filled in view shows: the rows in order with their pictures, the selection,
// the last item made visible scrolled to and the widest label whole.
TEST(ImageListIcons, ATreeFilledHiddenShowsItsRowsPicturesAndSelectionWhenShown) {
    controls_test::NotifiedParent parent;
    CImageList images;
    FillStrip(images, {0xFFC80000u, 0xFF0000C8u});
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | TVS_HASLINES, CRect(5, 5, 200, 120), &parent, 70));
    tree.SetImageList(&images, TVSIL_NORMAL);
    auto* view = qobject_cast<QTreeWidget*>(WidgetOf(tree.m_hWnd));
    std::vector<HTREEITEM> rows;
    const auto insertRows = [&](int count) {
        while (static_cast<int>(rows.size()) < count)
            rows.push_back(tree.InsertItem(rows.size() == 7 ? kWidestLabel : "Haus", 0, 1));
    };
    insertRows(4);
    tree.SelectItem(rows[3]); // the selection from before the fill
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    tree.SetRedraw(FALSE);
    insertRows(30);
    tree.EnsureVisible(tree.InsertItem("Zimmer", 0, 1, rows[0])); // expands its parent
    tree.EnsureVisible(rows.back());
    tree.SetRedraw(TRUE);
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents(); // the toolkit's deferred layout and column resize
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << "laid out while hidden";
    EXPECT_LT(view->header()->sectionSize(0), view->fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestLabel)))
        << "the labels measured while hidden";

    tree.ShowWindow(SW_SHOW);
    int previousTop = std::numeric_limits<int>::min();
    for (int row = 0; row < 30; ++row) {
        const int top = view->visualItemRect(view->topLevelItem(row)).top();
        EXPECT_GT(top, previousTop) << "row " << row;
        previousTop = top;
        EXPECT_EQ(ItemIconCentre(tree, row), row == 3 ? 0x0000C8u : 0xC80000u) << "row " << row;
    }
    EXPECT_EQ(tree.GetSelectedItem(), rows[3]);
    EXPECT_TRUE(view->selectionModel()->isSelected(view->indexFromItem(view->topLevelItem(3))));
    CRect shown, client;
    ASSERT_TRUE(tree.GetItemRect(rows.back(), &shown, FALSE));
    tree.GetClientRect(&client);
    EXPECT_GE(shown.top, client.top);
    EXPECT_LE(shown.bottom, client.bottom);
    EXPECT_GE(view->header()->sectionSize(0), view->fontMetrics().horizontalAdvance(QString::fromLatin1(kWidestLabel)));
}

TEST(LoadImage, SystemCursorsAreTheSharedOnes) {
    controls_test::NotifiedParent parent;
    EXPECT_EQ(::LoadImage(nullptr, IDC_SIZEWE, IMAGE_CURSOR, 64, 64, LR_SHARED), ::LoadCursor(nullptr, IDC_SIZEWE));
    EXPECT_EQ(::LoadImage(nullptr, IDC_ARROW, IMAGE_CURSOR, 64, 64, LR_SHARED), ::LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(::LoadImage(nullptr, IDC_ARROW, IMAGE_BITMAP, 0, 0, 0), nullptr);
}

} // namespace
