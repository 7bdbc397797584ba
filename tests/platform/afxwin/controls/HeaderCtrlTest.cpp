// The header control: items read back through the wrapper and by message, order, hit tests,
// the notifications of a change from code (with a refused one) and of the user's click and
// divider drag; owner-drawn items and a subclass that paints the whole header; a report list's
// own header and what the list makes of it (column clicks, images, owner draw, custom draw).
// Notifications the parent reflects reach the control's own map first.
#include "ControlsResource.h"
#include "NotifiedParent.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/testing/WindowTesting.h"

#include <QHeaderView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

// Headers and report lists are built on a parent window, changed by wrapper calls, messages or
// mouse events on the Qt viewport, and checked in three ways: values read back, notifications in
// their order, and pixels of a grabbed picture. The Header struct supplies items 100, 80 and 60
// pixels wide, from which the coordinates in its tests follow. Where a parent's reply matters, the
// answer callback gives it, to refuse a change or to take over painting. Grab makes the control
// paint, so what the drawing handlers recorded is looked at after it.
constexpr UINT kHeader = 50;
constexpr UINT kHeaderList = 51;

// Alpha is dropped, so the result compares directly with an RGB() value.
COLORREF Pixel(const QImage& image, int x, int y) {
    const QColor color = image.pixelColor(x, y);
    return RGB(color.red(), color.green(), color.blue());
}

// grab() renders the widget at once, without waiting for the event loop to paint it.
QImage Grab(HWND hWnd) {
    return WidgetOf(hWnd)->grab().toImage();
}

void AddItem(CHeaderCtrl& header, int index, const char* text, int width, int format = HDF_LEFT | HDF_STRING) {
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
    // pszText is not const because the same struct also receives text; inserting only reads it.
    item.pszText = const_cast<char*>(text);
    item.cxy = width;
    item.fmt = format;
    // A value that differs per item and from its index: item 1 carries 701.
    item.lParam = 700 + index;
    header.InsertItem(index, &item);
}

struct Header {
    // Comes before the header, so the child is destroyed first.
    NotifiedParent parent;
    CHeaderCtrl header;

    explicit Header(DWORD style = HDS_BUTTONS) {
        // 380 pixels wide against 240 for the three items, which leaves an empty stretch on the
        // right for the hit tests.
        header.Create(WS_CHILD | WS_VISIBLE | style, CRect(5, 5, 385, 30), &parent, kHeader);
        // A hex escape runs on over all hex digits that follow; it ends here because h is none.
        AddItem(header, 0, "Z\xE4hler", 100);
        AddItem(header, 1, "Wert", 80, HDF_RIGHT | HDF_STRING);
        AddItem(header, 2, "Einheit", 60);
        // Drops whatever creation and insertion reported, so a test sees just its own
        // notifications.
        parent.seen.clear();
    }
    QHeaderView* View() const { return qobject_cast<QHeaderView*>(WidgetOf(header.m_hWnd)); }
};

TEST(HeaderCtrl, ItemsOrderAndHitTestsReadBack) {
    Header h;
    EXPECT_EQ(h.header.GetItemCount(), 3);
    EXPECT_EQ(h.header.SendMessage(HDM_GETITEMCOUNT), 3);
    EXPECT_STREQ(h.header.GetClassName(), "SysHeader32");
    char text[8] = {};
    // The fifth value is the size of the text buffer; without it the header would not know how
    // much it may write.
    HDITEM item{HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM | HDI_ORDER, 0, text, nullptr, sizeof text, 0, 0, 0, 0};
    ASSERT_TRUE(h.header.GetItem(1, &item));
    EXPECT_STREQ(text, "Wert");
    EXPECT_EQ(item.cxy, 80);
    EXPECT_EQ(item.fmt, HDF_RIGHT | HDF_STRING);
    EXPECT_EQ(item.lParam, 701);
    EXPECT_EQ(item.iOrder, 1);
    item.cchTextMax = 3; // a short buffer gets the text cut, terminated
    ASSERT_TRUE(h.header.GetItem(0, &item));
    EXPECT_STREQ(text, "Z\xE4");
    // The items are 0 to 2, so 3 is the first index that must fail.
    EXPECT_FALSE(h.header.GetItem(3, &item));

    CRect rect;
    ASSERT_TRUE(h.header.GetItemRect(1, &rect));
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.Width(), 80);

    // Position in the array is the place on screen, the value is the item: item 2 comes first,
    // then 0, then 1.
    int order[3] = {2, 0, 1};
    ASSERT_TRUE(h.header.SetOrderArray(3, order));
    EXPECT_EQ(h.header.OrderToIndex(0), 2);
    int back[3] = {};
    ASSERT_TRUE(h.header.GetOrderArray(back, 3));
    EXPECT_EQ(std::vector<int>(back, back + 3), (std::vector<int>{2, 0, 1}));
    ASSERT_TRUE(h.header.GetItemRect(0, &rect));
    EXPECT_EQ(rect.left, 60); // after item 2, which now comes first
    // There is no item 7. The refused array must leave the earlier order in force, since the hit
    // tests below count on it.
    int wrong[3] = {0, 1, 7};
    EXPECT_FALSE(h.header.SetOrderArray(3, wrong));

    struct Case {
        CPoint point;
        UINT flags;
        int item;
    };
    // In the new order item 2 covers 0 to 60, item 0 60 to 160 and item 1 160 to 240. So 70 is
    // inside item 0, 160 is its right edge, 300 is past the items but within the 380 pixels, and
    // 500 is past the control.
    const Case cases[] = {{{70, 10}, HHT_ONHEADER, 0},
                          {{160, 10}, HHT_ONDIVIDER, 0},
                          {{300, 10}, HHT_NOWHERE, -1},
                          {{10, -5}, HHT_ABOVE, -1},
                          {{500, 10}, HHT_TORIGHT, -1}};
    for (const Case& c : cases) {
        HDHITTESTINFO hit{c.point, 0, 0};
        EXPECT_EQ(h.header.HitTest(&hit), c.item) << c.point.x;
        EXPECT_EQ(hit.flags, c.flags) << c.point.x;
    }
    EXPECT_TRUE(h.header.DeleteItem(2));
    EXPECT_EQ(h.header.GetItemCount(), 2);
}

TEST(HeaderCtrl, LayoutAnswersTheHeightWithoutItemsToo) {
    NotifiedParent parent;
    CHeaderCtrl empty;
    ASSERT_TRUE(empty.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS, CRect(5, 5, 385, 30), &parent, kHeader));
    auto heightOf = [](CHeaderCtrl& header) {
        RECT area{0, 0, 300, 200};
        // Layout fills this in; its cy is the height the header wants in the area given.
        WINDOWPOS position{};
        HDLAYOUT layout{&area, &position};
        EXPECT_TRUE(header.Layout(&layout));
        EXPECT_EQ(area.top, position.cy); // the rest lies below it
        return position.cy;
    };
    const int withoutItems = heightOf(empty);
    EXPECT_GT(withoutItems, 10);
    // Built with the same button style, so the items are the difference between the two heights.
    Header filled;
    EXPECT_EQ(heightOf(filled.header), withoutItems);
}

TEST(HeaderCtrl, ChangesFromCodeNotifyAndCanBeRefused) {
    Header h;
    bool refuse = true;
    // Nonzero refuses the change. The flag is captured by reference, so the same callback lets
    // changes through once it is cleared.
    h.parent.answer = [&](NMHDR* header) -> LRESULT { return header->code == HDN_ITEMCHANGING && refuse; };
    HDITEM width{};
    width.mask = HDI_WIDTH;
    width.cxy = 150;
    EXPECT_FALSE(h.header.SetItem(0, &width));
    // A refusal ends the sequence: no HDN_ITEMCHANGED follows and the section keeps its 100
    // pixels.
    EXPECT_EQ(h.parent.seen, (Notifications{{kHeader, HDN_ITEMCHANGING}}));
    EXPECT_EQ(h.View()->sectionSize(0), 100);

    refuse = false;
    h.parent.seen.clear();
    EXPECT_TRUE(h.header.SetItem(0, &width));
    EXPECT_EQ(h.parent.seen, (Notifications{{kHeader, HDN_ITEMCHANGING}, {kHeader, HDN_ITEMCHANGED}}));
    EXPECT_EQ(h.View()->sectionSize(0), 150);

    // The image index is what the hosts use as a column's check box state.
    HDITEM image{};
    image.mask = HDI_IMAGE;
    image.iImage = 2;
    ASSERT_TRUE(h.header.SetItem(1, &image));
    // Cleared so that the 2 can come only from the header.
    image.iImage = 0;
    ASSERT_TRUE(h.header.GetItem(1, &image));
    EXPECT_EQ(image.iImage, 2);
}

TEST(HeaderCtrl, UserClickAndDividerDragNotifyInOrder) {
    Header h;
    QWidget* viewport = h.View()->viewport();
    // x = 40 is well inside item 0, away from the divider at 100, where a press would start a
    // drag.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(h.parent.seen, (Notifications{{kHeader, HDN_ITEMCLICK}}));

    // Dragging the divider of item 0 from 100 to 130.
    h.parent.seen.clear();
    // These codes stay out of seen but still reach answer, which collects the full order below.
    h.parent.quiet = {HDN_ITEMCHANGING, HDN_ITEMCHANGED, HDN_TRACK};
    std::vector<UINT> codes;
    h.parent.answer = [&](NMHDR* header) -> LRESULT {
        codes.push_back(header->code);
        return 0;
    };
    // Item 0 ends at 100, so the press takes hold of its divider.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 10));
    QTest::mouseMove(viewport, QPoint(130, 10));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(130, 10));
    EXPECT_EQ(h.parent.seen, (Notifications{{kHeader, HDN_BEGINTRACK}, {kHeader, HDN_ENDTRACK}}));
    // Begin, track, changing, changed and end make five at least; more moves may add to them. The
    // assertion also guards the indexing below.
    ASSERT_GE(codes.size(), 5u);
    EXPECT_EQ(codes[1], HDN_TRACK);
    EXPECT_EQ(codes[2], HDN_ITEMCHANGING);
    EXPECT_EQ(codes[3], HDN_ITEMCHANGED);
    EXPECT_EQ(h.View()->sectionSize(0), 130);

    // A parent that refuses the track keeps the width.
    h.parent.answer = [](NMHDR* header) -> LRESULT { return header->code == HDN_BEGINTRACK; };
    // The first drag has moved the divider to 130, so the second one starts there; unrefused, it
    // would end at 170.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(130, 10));
    QTest::mouseMove(viewport, QPoint(170, 10));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(170, 10));
    EXPECT_EQ(h.View()->sectionSize(0), 130);
}

// Draws its owner-drawn items in one colour and counts them.
class ColourHeader : public CHeaderCtrl {
public:
    // Copies, since the pointer holds only during the call; the device context in them must not be
    // used afterwards.
    std::vector<DRAWITEMSTRUCT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
        drawn.push_back(*lpDrawItemStruct);
        CDC::FromHandle(lpDrawItemStruct->hDC)->FillSolidRect(&lpDrawItemStruct->rcItem, RGB(200, 0, 0));
    }
};

TEST(HeaderCtrl, OwnerDrawnItemsAreDrawnByTheControlThroughReflection) {
    NotifiedParent parent;
    ColourHeader header;
    ASSERT_TRUE(header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS, CRect(5, 5, 385, 30), &parent, kHeader));
    AddItem(header, 0, "Normal", 100);
    AddItem(header, 1, "Eigen", 80, HDF_OWNERDRAW);
    const QImage shot = Grab(header.m_hWnd);
    // The number of paints is left open, so the test asks for at least one.
    ASSERT_FALSE(header.drawn.empty());
    EXPECT_EQ(header.drawn[0].CtlType, ODT_HEADER);
    // The first entry is already item 1: item 0 lacks HDF_OWNERDRAW and is drawn by the header.
    EXPECT_EQ(header.drawn[0].itemID, 1u);
    EXPECT_EQ(header.drawn[0].hwndItem, header.m_hWnd);
    EXPECT_EQ(CRect(header.drawn[0].rcItem).left, 100);
    // 140 falls into item 1 at 100 to 180, and 50 into item 0.
    EXPECT_EQ(Pixel(shot, 140, 10), RGB(200, 0, 0));
    EXPECT_NE(Pixel(shot, 50, 10), RGB(200, 0, 0));
}

// A header that paints itself, as the program's flat headers do: its WM_PAINT never reaches the default.
class FlatHeader : public CHeaderCtrl {
protected:
    // CPaintDC also validates the window, which a handler that does not call the default has to do
    // itself. The fill covers the whole client area, not just the columns.
    void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(0, 0, 180));
    }
    // TRUE reports the background as erased, so nothing is painted under the picture.
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FlatHeader, CHeaderCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

TEST(HeaderCtrl, SubclassThatPaintsShowsItsOwnPicture) {
    NotifiedParent parent;
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 385, 200), &parent, kHeaderList));
    list.InsertColumn(0, "Adresse", LVCFMT_LEFT, 100);
    FlatHeader header;
    // The list has created its header already, so the object is attached to an existing window
    // instead of making one.
    ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()->m_hWnd));
    // From here on the handle belongs to this object, and the list hands it out instead of a
    // temporary.
    EXPECT_EQ(list.GetHeaderCtrl(), &header);
    const QImage shot = Grab(header.m_hWnd);
    EXPECT_EQ(Pixel(shot, 50, 5), RGB(0, 0, 180));
    // The one column ends at 100, so this checks the empty stretch behind it.
    EXPECT_EQ(Pixel(shot, 300, 5), RGB(0, 0, 180));
}

TEST(ListCtrlHeader, ColumnsAreHeaderItemsAndHeaderClicksAreColumnClicks) {
    NotifiedParent parent;
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 385, 200), &parent, kHeaderList));
    list.InsertColumn(0, "Adresse", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Wert", LVCFMT_CENTER, 70);
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    // Through a reference to the base, typeid gives the class of the object itself, not CWnd.
    const CWnd& asWindow = *header;
    EXPECT_EQ(typeid(asWindow), typeid(CHeaderCtrl)) << "the header's temporary is a header";
    EXPECT_STREQ(header->GetClassName(), "SysHeader32");
    EXPECT_EQ(header->GetDlgCtrlID(), 0);
    EXPECT_EQ(header->GetParent(), &list);
    EXPECT_EQ(header->GetItemCount(), 2);
    HDITEM item{};
    item.mask = HDI_FORMAT | HDI_WIDTH;
    ASSERT_TRUE(header->GetItem(1, &item));
    // fmt carries other flags besides the alignment, so they are masked off first.
    EXPECT_EQ(item.fmt & HDF_JUSTIFYMASK, HDF_CENTER);
    EXPECT_EQ(item.cxy, 70);
    // Just the width is marked valid, so the format read above is not written back.
    item.mask = HDI_WIDTH;
    item.cxy = 90;
    ASSERT_TRUE(header->SetItem(1, &item));
    EXPECT_EQ(list.GetColumnWidth(1), 90);

    parent.seen.clear();
    // Repainting may send custom draw at any time, which would disturb the exact comparison below.
    parent.quiet = {NM_CUSTOMDRAW};
    auto* view = qobject_cast<QTreeView*>(WidgetOf(list.m_hWnd));
    // Column 1 now covers 100 to 190. The notification carries the list's ID, as the header's own
    // is 0.
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {}, QPoint(150, 8));
    EXPECT_EQ(parent.seen, (Notifications{{kHeaderList, LVN_COLUMNCLICK}}));
}

TEST(ListCtrlHeader, SmallImagesShowAndCustomDrawGetsADeviceContext) {
    NotifiedParent parent;
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 385, 200), &parent, kHeaderList));
    list.InsertColumn(0, "Adresse", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Wert", LVCFMT_LEFT, 100);
    CImageList images;
    ASSERT_TRUE(images.Create(IDB_STRIP, 16, 4, RGB(0, 255, 0)));
    // Returns the list set before, and there was none.
    EXPECT_EQ(list.SetImageList(&images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL)->m_hImageList, images.m_hImageList);
    list.InsertItem(0, "Gas", 3);
    list.SetItemText(0, 1, "12");
    auto* view = qobject_cast<QTreeView*>(WidgetOf(list.m_hWnd));
    // The model offers the item's image as its decoration, so a null value would mean that none is
    // shown.
    EXPECT_FALSE(view->model()->index(0, 0).data(Qt::DecorationRole).isNull());

    // The parent paints sub-item 1 itself, through the stage's DC, and skips the default.
    parent.answer = [](NMHDR* header) -> LRESULT {
        if (header->code != NM_CUSTOMDRAW)
            return 0;
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
        // The same answer serves two stages: before the list is painted it asks for a call per
        // item, before an item is painted for a call per sub-item.
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT || draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
            return CDRF_NOTIFYSUBITEMDRAW;
        if (draw->iSubItem != 1)
            return CDRF_DODEFAULT;
        CDC* dc = CDC::FromHandle(draw->nmcd.hdc);
        // Without a device context the default drawing goes on, and the pixel check below then
        // fails instead of the handler crashing.
        if (dc == nullptr)
            return CDRF_DODEFAULT;
        dc->FillSolidRect(&draw->nmcd.rc, RGB(0, 150, 0));
        return CDRF_SKIPDEFAULT;
    };
    view->viewport()->update();
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(0, 1, LVIR_BOUNDS, cell));
    const QImage shot = Grab(list.m_hWnd);
    EXPECT_EQ(Pixel(shot, cell.CenterPoint().x, cell.CenterPoint().y), RGB(0, 150, 0));
    // 50 pixels left of the cell is still column 0, which was left to the default.
    EXPECT_NE(Pixel(shot, cell.left - 50, cell.CenterPoint().y), RGB(0, 150, 0));
}

// An owner-drawn report list draws each row itself.
class OwnerList : public CListCtrl {
public:
    std::vector<UINT> rows;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
        // A row is entered again whenever it is repainted, so the test looks for an index and not
        // for a count.
        rows.push_back(lpDrawItemStruct->itemID);
        CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
        // The colour shows whether the selection state arrived: blue for a selected row, olive for
        // the others.
        dc->FillSolidRect(&lpDrawItemStruct->rcItem,
                          lpDrawItemStruct->itemState & ODS_SELECTED ? RGB(0, 0, 150) : RGB(150, 150, 0));
    }
};

TEST(ListCtrlHeader, OwnerDrawnListDrawsItsRowsThroughReflection) {
    NotifiedParent parent;
    OwnerList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(5, 5, 385, 200), &parent,
                            kHeaderList));
    list.InsertColumn(0, "Adresse", LVCFMT_LEFT, 100);
    list.InsertItem(0, "Gas");
    list.InsertItem(1, "Wasser");
    // Row 1 is selected and row 0 is not, so one picture shows both colours.
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    const QImage shot = Grab(list.m_hWnd);
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), 0u), list.rows.end());
    CRect first, second;
    ASSERT_TRUE(list.GetItemRect(0, &first, LVIR_BOUNDS));
    ASSERT_TRUE(list.GetItemRect(1, &second, LVIR_BOUNDS));
    // 150 lies past the 100-pixel column, so the rectangle given to DrawItem must reach beyond it.
    EXPECT_EQ(Pixel(shot, first.left + 150, first.CenterPoint().y), RGB(150, 150, 0));
    EXPECT_EQ(Pixel(shot, second.left + 150, second.CenterPoint().y), RGB(0, 0, 150));
}

// A button whose clicks its own map takes (ON_CONTROL_REFLECT) and a list that sees its own
// clicks first and lets the parent see them too (ON_NOTIFY_REFLECT_EX returning FALSE).
class SelfClickingButton : public CButton {
public:
    int clicks = 0;

protected:
    // A reflected handler without a result takes the click, so the parent's map is not asked.
    void OnClicked() { ++clicks; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfClickingButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class SelfNotifiedList : public CListCtrl {
public:
    std::vector<UINT> seen;

protected:
    BOOL OnColumnClick(NMHDR* header, LRESULT*) {
        seen.push_back(header->code);
        return FALSE;
    }
    void OnCustomDraw(NMHDR* header, LRESULT* result) {
        // Recording the code shows that the handler ran; the drawing itself stays with the
        // default.
        seen.push_back(header->code);
        *result = CDRF_DODEFAULT;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfNotifiedList, CListCtrl)
ON_NOTIFY_REFLECT_EX(LVN_COLUMNCLICK, OnColumnClick)
ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

// A parent that handles through its map, as the program's dialogs do.
class MapParent : public CWnd {
public:
    MapParent() {
        // The constructor creates the window, so controls can be put on it as soon as the object
        // exists.
        CreateEx(0, nullptr, "Eltern", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300, nullptr, nullptr);
    }
    int buttonClicks = 0;
    int columnClicks = 0;
    int customDraws = 0;

protected:
    void OnGo() { ++buttonClicks; }
    void OnColumnClick(NMHDR*, LRESULT*) { ++columnClicks; }
    // Counts what the list lets through; the test expects 0, because the list's own map takes the
    // notification.
    void OnCustomDraw(NMHDR*, LRESULT*) { ++customDraws; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MapParent, CWnd)
ON_BN_CLICKED(60, OnGo)
ON_NOTIFY(LVN_COLUMNCLICK, kHeaderList, OnColumnClick)
ON_NOTIFY(NM_CUSTOMDRAW, kHeaderList, OnCustomDraw)
END_MESSAGE_MAP()

TEST(Reflection, ControlsOwnMapSeesItsNotificationsFirst) {
    MapParent parent;
    SelfClickingButton button;
    ASSERT_TRUE(button.Create("Los", WS_CHILD | WS_VISIBLE, CRect(5, 5, 80, 30), &parent, 60));
    QTest::mouseClick(WidgetOf(button.m_hWnd), Qt::LeftButton);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(parent.buttonClicks, 0); // consumed by the button's own map

    SelfNotifiedList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 40, 385, 200), &parent, kHeaderList));
    list.InsertColumn(0, "Adresse", LVCFMT_LEFT, 100);
    list.InsertItem(0, "Gas");
    // Custom draw is sent while painting, so without this picture the list might not have seen any
    // yet.
    Grab(list.m_hWnd);
    EXPECT_NE(std::find(list.seen.begin(), list.seen.end(), NM_CUSTOMDRAW), list.seen.end());
    EXPECT_EQ(parent.customDraws, 0); // ON_NOTIFY_REFLECT consumes
    // Leaves the count below to the click alone.
    list.seen.clear();
    auto* view = qobject_cast<QTreeView*>(WidgetOf(list.m_hWnd));
    // x = 40 is inside the single column, 100 pixels wide, and clear of its divider.
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {}, QPoint(40, 8));
    EXPECT_EQ(std::count(list.seen.begin(), list.seen.end(), LVN_COLUMNCLICK), 1);
    EXPECT_EQ(parent.columnClicks, 1); // _EX answering FALSE lets it go on to the parent
}

} // namespace
