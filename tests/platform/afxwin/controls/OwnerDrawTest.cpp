// Owner-drawn buttons, list boxes, combo boxes and report lists: the parent's WM_MEASUREITEM and
// WM_DRAWITEM reach the control's own MeasureItem and DrawItem through reflection, with the
// item's data and state; and a list that draws over its default painting after Default().
#include "NotifiedParent.h"
#include "afxwin/controls/CButton.h"
#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CHeaderCtrl.h"
#include "afxwin/controls/CListBox.h"
#include "afxwin/controls/CListCtrl.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/WindowTesting.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTreeView>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::SaveScreenshot;
using afxwin::testing::WidgetOf;
using controls_test::NotifiedParent;

// grab() renders the widget at once, so the control's DrawItem has run by the time this returns.
// Some tests call it only for that and drop the image. Pixel positions count from the widget's own
// top left corner.
QImage Picture(const CWnd& control) {
    return WidgetOf(control.m_hWnd)->grab().toImage();
}

// Fills each item with the colour its data holds and notes what it was asked to draw.
template <class Base> class ColourItems : public Base {
public:
    // Copies outlive the call, but their hDC does not: read only ids, states, data and rectangles
    // from them afterwards.
    std::vector<DRAWITEMSTRUCT> drawn;
    std::vector<MEASUREITEMSTRUCT> measured;

    void DrawItem(LPDRAWITEMSTRUCT item) override {
        drawn.push_back(*item);
        CDC* dc = CDC::FromHandle(item->hDC);
        // A selected item turns black whatever its data says, so a test that samples an item's
        // colour has to look at one drawn without ODS_SELECTED.
        const COLORREF colour = item->itemState & ODS_SELECTED ? RGB(0, 0, 0) : static_cast<COLORREF>(item->itemData);
        dc->FillSolidRect(&item->rcItem, colour);
    }
    void MeasureItem(LPMEASUREITEMSTRUCT item) override {
        // Copied before the height is overwritten, so measured[i].itemHeight is what the control
        // offered, not what this class answered.
        measured.push_back(*item);
        // Items 0, 1 and 2 become 20, 24 and 28 high. The differing heights show which itemID a
        // row was measured with.
        item->itemHeight = 20 + 4 * item->itemID;
    }
};

class ColourButton : public CButton {
public:
    // One entry per DrawItem call. The last one belongs to the newest painting, so a test takes a
    // Picture before it reads back().
    std::vector<UINT> states;
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        states.push_back(item->itemState);
        EXPECT_EQ(item->CtlType, ODT_BUTTON);
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, item->itemState & ODS_SELECTED ? RGB(200, 0, 0) : RGB(0, 160, 0));
    }
};

TEST(OwnerDraw, ButtonFaceIsDrawnByTheClassWithThePressedState) {
    NotifiedParent parent;
    ColourButton button;
    ASSERT_TRUE(button.Create("Farbe", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 110, 40), &parent, 7));
    QWidget* face = WidgetOf(button.m_hWnd);
    // This picture also fills button.states, which the checks below depend on. Without a painting
    // first, back() would be called on an empty vector.
    EXPECT_EQ(Picture(button).pixelColor(50, 15), QColor(0, 160, 0));
    ASSERT_FALSE(button.states.empty());
    EXPECT_FALSE(button.states.back() & ODS_SELECTED);

    // Press and release are sent separately so that the picture between them catches the button
    // held down. The release falls on the same point, inside the button, which makes it a click.
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(50, 15));
    EXPECT_EQ(Picture(button).pixelColor(50, 15), QColor(200, 0, 0));
    EXPECT_TRUE(button.states.back() & ODS_SELECTED);
    SaveScreenshot(parent.m_hWnd, "owner_drawn_button_pressed");
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(50, 15));
    // The comparison covers the whole list: one BN_CLICKED from control 7, and nothing recorded
    // for the press or for the drawing.
    EXPECT_EQ(parent.seen, (controls_test::Notifications{{7, BN_CLICKED}}));

    button.EnableWindow(FALSE);
    // The image is not needed. The call paints the button again so that back() holds a state from
    // after EnableWindow.
    Picture(button);
    EXPECT_TRUE(button.states.back() & ODS_DISABLED);
}

// Draws the face on ODA_DRAWENTIRE and a focus rectangle on ODA_FOCUS, noting each action.
class FocusedSwatch : public CButton {
public:
    std::vector<std::pair<UINT, bool>> actions; // action, focus state
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        actions.emplace_back(item->itemAction, (item->itemState & ODS_FOCUS) != 0);
        CDC* dc = CDC::FromHandle(item->hDC);
        CRect rect(item->rcItem);
        // itemAction is tested as a set of bits. The focus branch draws only its line and relies
        // on an earlier call having painted the face beneath it.
        if (item->itemAction & ODA_DRAWENTIRE)
            dc->FillSolidRect(&rect, RGB(0, 0, 255));
        if (item->itemAction & ODA_FOCUS) {
            rect.DeflateRect(2, 2);
            // A line one pixel high along the top of the shrunken rectangle: on the 100 by 30
            // button it lies at y = 2 and x = 2 to 97, which is why the test samples (50, 2).
            dc->FillSolidRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), RGB(255, 255, 0));
        }
    }
};

TEST(OwnerDraw, ButtonGetsTheFocusPartAfterTheFaceWhileItHasTheFocus) {
    NotifiedParent parent;
    // A second button gives the focus somewhere to go, so the button under test can be pictured
    // before it has the focus and after it has lost it.
    FocusedSwatch other;
    FocusedSwatch button;
    ASSERT_TRUE(
        other.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, CRect(10, 50, 110, 80), &parent, 6));
    ASSERT_TRUE(
        button.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, CRect(10, 10, 110, 40), &parent, 7));
    parent.ShowWindow(SW_SHOW);
    other.SetFocus();
    EXPECT_EQ(Picture(button).pixelColor(50, 2), QColor(0, 0, 255));
    ASSERT_FALSE(button.actions.empty());
    EXPECT_EQ(button.actions.back(), std::make_pair(UINT{ODA_DRAWENTIRE}, false));

    button.actions.clear();
    button.SetFocus();
    // The focus arrives through the event loop, so the test waits for it. A picture taken straight
    // after SetFocus could still show the button without it.
    ASSERT_TRUE(RunUntil([&] { return WidgetOf(button.m_hWnd)->hasFocus(); }, 5000));
    const QImage focused = Picture(button);
    EXPECT_EQ(focused.pixelColor(50, 2), QColor(255, 255, 0)) << "the focus line 2 pixels in";
    EXPECT_EQ(focused.pixelColor(50, 15), QColor(0, 0, 255));
    const std::vector<std::pair<UINT, bool>> expected{{ODA_DRAWENTIRE, true}, {ODA_FOCUS, true}};
    ASSERT_GE(button.actions.size(), 2u);
    // Only the last two actions are compared, as the wait above may already have painted the
    // button. The order matters: the face fills the whole rectangle and would cover a focus line
    // drawn before it.
    EXPECT_EQ(std::vector(button.actions.end() - 2, button.actions.end()), expected);
    SaveScreenshot(parent.m_hWnd, "owner_drawn_button_focused");

    other.SetFocus();
    ASSERT_TRUE(RunUntil([&] { return !WidgetOf(button.m_hWnd)->hasFocus(); }, 5000));
    // Without the focus there is no ODA_FOCUS call, and the full face painted again has replaced
    // the yellow line.
    EXPECT_EQ(Picture(button).pixelColor(50, 2), QColor(0, 0, 255)) << "the face again, without the focus";
}

TEST(OwnerDraw, VariableListBoxMeasuresEachItemAtInsertAndDrawsItsData) {
    NotifiedParent parent;
    ColourItems<CListBox> list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY,
                            CRect(10, 10, 200, 200), &parent, 8));
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 200, 0)};
    for (int i = 0; i < 3; ++i) {
        list.AddString(i == 0 ? "rot" : i == 1 ? "blau" : "gelb");
        // The colour is set after AddString, so it is not there yet when the item is measured.
        // MeasureItem therefore goes by itemID, not by itemData.
        list.SetItemData(i, colours[i]);
    }
    // No picture has been taken yet, so these three measurements come from the inserts and not
    // from painting.
    ASSERT_EQ(list.measured.size(), 3u);
    EXPECT_EQ(list.measured[2].CtlType, ODT_LISTBOX);
    EXPECT_EQ(list.measured[2].CtlID, 8u);
    EXPECT_EQ(list.measured[2].itemID, 2u);
    EXPECT_GT(list.measured[0].itemHeight, 0u); // the parent starts from the font's height

    auto* widget = qobject_cast<QListWidget*>(WidgetOf(list.m_hWnd));
    const QRect second = widget->visualItemRect(widget->item(1));
    // Item 1 answered 20 + 4 * 1 = 24.
    EXPECT_EQ(second.height(), 24);
    const QImage image = Picture(list);
    // visualItemRect counts from the viewport, the picture from the whole widget. The viewport's
    // position inside the widget, past any frame, has to be added before a pixel is looked up.
    const QPoint offset = widget->viewport()->pos();
    EXPECT_EQ(image.pixelColor(offset + second.center()), QColor(0, 0, 255));
    CString text;
    list.GetText(1, text);
    EXPECT_STREQ(text, "blau");

    // Emptied so that the search below can only find a drawing of item 2 made after it was
    // selected.
    list.drawn.clear();
    list.SetCurSel(2);
    Picture(list);
    auto selected =
        std::find_if(list.drawn.begin(), list.drawn.end(), [](const DRAWITEMSTRUCT& d) { return d.itemID == 2; });
    // Has to stop the test here, since the lines below dereference the iterator.
    ASSERT_NE(selected, list.drawn.end());
    EXPECT_TRUE(selected->itemState & ODS_SELECTED);
    EXPECT_EQ(selected->itemData, static_cast<ULONG_PTR>(colours[2]));
    // Item 2 answered 20 + 4 * 2 = 28, and the rectangle passed for drawing has that same height.
    EXPECT_EQ(selected->rcItem.bottom - selected->rcItem.top, 28);
    SaveScreenshot(parent.m_hWnd, "owner_drawn_list_box");
}

// Fills the item, then paints a black stripe through a clip rectangle at the item's left edge.
class StripedItems : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        CDC* dc = CDC::FromHandle(item->hDC);
        const CRect rect(item->rcItem);
        dc->FillSolidRect(&rect, RGB(0, 0, 255));
        // The clip is undone by RestoreDC below. Left in place, it could also cut off what is
        // drawn later through the same DC.
        const int saved = dc->SaveDC();
        dc->IntersectClipRect(rect.left, rect.top, rect.left + 10, rect.bottom);
        // This fills the full item again, yet only the ten pixels inside the clip turn black. The
        // rest keeps the blue from before.
        dc->FillSolidRect(&rect, RGB(0, 0, 0));
        CRect box;
        // Read while the clip is still set; after RestoreDC the box would no longer be the
        // stripe's.
        dc->GetClipBox(&box);
        clipBoxes.push_back(box);
        dc->RestoreDC(saved);
    }
    std::vector<CRect> clipBoxes;
};

TEST(OwnerDraw, AClipRectangleInAnItemLiesWhereTheItemIs) {
    NotifiedParent parent;
    StripedItems list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 10, 200, 200), &parent, 8));
    for (const char* text : {"eins", "zwei", "drei"})
        list.AddString(text);
    auto* widget = qobject_cast<QListWidget*>(WidgetOf(list.m_hWnd));
    // The third item is used because it starts well below the top. A clip placed relative to the
    // wrong origin could go unnoticed on the first item, but not here.
    const QRect third = widget->visualItemRect(widget->item(2)).translated(widget->viewport()->pos());
    const QImage image = Picture(list);
    // The stripe covers the item's first 10 pixels, so left + 4 is inside it and left + 20 below
    // is outside.
    EXPECT_EQ(image.pixelColor(third.left() + 4, third.center().y()), QColor(0, 0, 0)) << "inside the clip";
    EXPECT_EQ(image.pixelColor(third.left() + 20, third.center().y()), QColor(0, 0, 255)) << "outside it";
    ASSERT_FALSE(list.clipBoxes.empty());
    EXPECT_EQ(list.clipBoxes.back().Width(), 10);
    EXPECT_GT(list.clipBoxes.back().Height(), 0);
}

TEST(OwnerDraw, ListWithoutTextsKeepsWhatCodeAddsAsItemData) {
    NotifiedParent parent;
    ColourItems<CListBox> list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_SORT, CRect(10, 10, 200, 200), &parent, 9));
    // The "strings" are numbers: reading them as texts would read through them.
    for (COLORREF colour : {RGB(9, 9, 9), RGB(1, 1, 1), RGB(5, 5, 5)})
        list.AddString(reinterpret_cast<LPCSTR>(static_cast<DWORD_PTR>(colour)));
    // The values went in as 9, 1, 5. The checks that follow expect them in that order although the
    // list has LBS_SORT.
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetItemData(0), static_cast<DWORD_PTR>(RGB(9, 9, 9))); // no texts, no sorting
    // Without LBS_HASSTRINGS the search compares the value passed with the items' data: RGB(5, 5,
    // 5) was added third and is found at index 2. The -1 starts the search at the top.
    EXPECT_EQ(list.FindStringExact(-1, reinterpret_cast<LPCSTR>(static_cast<DWORD_PTR>(RGB(5, 5, 5)))), 2);
    EXPECT_EQ(list.FindStringExact(-1, reinterpret_cast<LPCSTR>(static_cast<DWORD_PTR>(RGB(7, 7, 7)))), LB_ERR);
    EXPECT_TRUE(list.measured.empty()); // a fixed list is measured once, when first shown

    const QImage image = Picture(list);
    // One measurement serves three items. It asks for item 0, so the answer is 20, and item 2 is
    // 20 high as well instead of 28.
    ASSERT_EQ(list.measured.size(), 1u);
    EXPECT_EQ(list.measured[0].itemID, 0u);
    auto* widget = qobject_cast<QListWidget*>(WidgetOf(list.m_hWnd));
    EXPECT_EQ(widget->visualItemRect(widget->item(2)).height(), 20);
    // RGB(1, 1, 1) differs from the black of a selected item by one step per channel, so the exact
    // comparison still tells the two apart.
    EXPECT_EQ(image.pixelColor(widget->viewport()->pos() + widget->visualItemRect(widget->item(1)).center()),
              QColor(1, 1, 1));
}

TEST(OwnerDraw, DropListDrawsTheSelectionFieldAndTheDroppedItems) {
    NotifiedParent parent;
    ColourItems<CComboBox> combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(10, 10, 200, 200), &parent, 10));
    combo.AddString("rot");
    combo.AddString("blau");
    combo.SetItemData(0, RGB(255, 0, 0));
    combo.SetItemData(1, RGB(0, 0, 255));
    combo.SetCurSel(1);
    const QImage closed = Picture(combo);
    // The closed combo box draws its selection field through the same DrawItem as its items.
    // ODS_COMBOBOXEDIT marks that call.
    auto field = std::find_if(combo.drawn.begin(), combo.drawn.end(),
                              [](const DRAWITEMSTRUCT& d) { return (d.itemState & ODS_COMBOBOXEDIT) != 0; });
    ASSERT_NE(field, combo.drawn.end());
    EXPECT_EQ(field->CtlType, ODT_COMBOBOX);
    EXPECT_EQ(field->itemID, 1u);
    const CRect face(field->rcItem);
    // The field's rectangle is used directly as a position in the picture, so it has to count from
    // the combo box's own corner. Blue also shows that the field was not drawn as selected, which
    // would be black.
    EXPECT_EQ(closed.pixelColor(face.CenterPoint().x, face.CenterPoint().y), QColor(0, 0, 255));

    combo.drawn.clear();
    auto* box = qobject_cast<QComboBox*>(WidgetOf(combo.m_hWnd));
    box->showPopup();
    ASSERT_TRUE(RunUntil([&] { return box->view()->isVisible(); }, 2000));
    // The viewport itself is pictured here, so visualRect needs no offset, unlike in the list box
    // tests.
    const QImage dropped = box->view()->viewport()->grab().toImage();
    const QRect first = box->view()->visualRect(box->model()->index(0, 0));
    EXPECT_EQ(first.height(), 20);
    EXPECT_EQ(dropped.pixelColor(first.center()), QColor(255, 0, 0));
    box->hidePopup();
}

// Items whose parent keeps the height it is offered.
template <class Base> class UnmeasuredItems : public Base {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, RGB(0, 0, 255));
    }
    // Left empty on purpose: itemHeight keeps the value the control filled in, and that value is
    // what the test measures.
    void MeasureItem(LPMEASUREITEMSTRUCT) override {}
};

LONG CellHeightOfFont(CWnd& control) {
    CFont* font = control.GetFont();
    EXPECT_NE(font, nullptr);
    // The check above only records a failure, because ASSERT macros cannot be used in a function
    // that returns a value. This return keeps the null font from being used.
    if (font == nullptr)
        return 0;
    CClientDC dc(&control);
    // The height must come from the control's font, so it is selected before the metrics are read.
    // The earlier font goes back in before the DC is destroyed.
    CFont* old = dc.SelectObject(font);
    TEXTMETRIC metrics{};
    EXPECT_TRUE(dc.GetTextMetrics(&metrics));
    dc.SelectObject(old);
    return metrics.tmHeight;
}

TEST(OwnerDraw, ItemsTheParentLeavesAsOfferedAreOneCellOfTheControlsFontHigh) {
    NotifiedParent parent;
    UnmeasuredItems<CListBox> list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 10, 120, 120), &parent, 12));
    UnmeasuredItems<CComboBox> combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                             CRect(130, 10, 250, 120), &parent, 13));
    // The dialog face at 8 points: a 13-pixel cell, a pixel more than Qt's line.
    LOGFONT face{};
    std::strcpy(face.lfFaceName, "MS Sans Serif");
    // A negative height asks for the height of the characters, without internal leading: 8 points
    // at 96 dpi are 8 * 96 / 72, about 11 pixels. The cell with its leading is the 13 pixels
    // checked below.
    face.lfHeight = -11;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&face));
    // The font is set before there are items and before the first picture, so the rows are
    // measured with it.
    list.SetFont(&font);
    combo.SetFont(&font);
    for (const char* text : {"eins", "zwei"}) {
        list.AddString(text);
        combo.AddString(text);
    }
    Picture(list);
    Picture(combo);
    const LONG cell = CellHeightOfFont(list);
    // Pins the number itself, so the comparisons below cannot pass on the 0 that CellHeightOfFont
    // returns when there is no font.
    EXPECT_EQ(cell, 13);
    EXPECT_EQ(list.GetItemHeight(0), cell);
    auto* widget = qobject_cast<QListWidget*>(WidgetOf(list.m_hWnd));
    EXPECT_EQ(widget->visualItemRect(widget->item(1)).height(), cell);

    auto* box = qobject_cast<QComboBox*>(WidgetOf(combo.m_hWnd));
    box->showPopup();
    ASSERT_TRUE(RunUntil([&] { return box->view()->isVisible(); }, 2000));
    EXPECT_EQ(box->view()->visualRect(box->model()->index(1, 0)).height(), CellHeightOfFont(combo));
    box->hidePopup();
}

// The owner-drawn report list the in-place table editor is: rows as high as its reflected
// WM_MEASUREITEM says, measured again when the list is told its position changed.
class MeasuredList : public CListCtrl {
public:
    // Read at each measurement. Changing it alone does not touch the rows; the list has to measure
    // again first.
    UINT height = 30;
    int measures = 0;
    // Not an override: it is reached through ON_WM_MEASUREITEM_REFLECT in the message map below.
    // Without that entry the rows would not get this height.
    void MeasureItem(LPMEASUREITEMSTRUCT item) {
        ++measures;
        EXPECT_EQ(item->CtlType, ODT_LISTVIEW);
        item->itemHeight = height;
    }
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, RGB(0, 120, 0));
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MeasuredList, CListCtrl)
ON_WM_MEASUREITEM_REFLECT()
END_MESSAGE_MAP()

TEST(OwnerDraw, ReportListRowsTakeTheReflectedMeasureAgainAfterAPositionChange) {
    NotifiedParent parent;
    MeasuredList list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED, CRect(5, 5, 300, 250), &parent, 11));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    list.InsertItem(0, "a");
    list.InsertItem(1, "b");
    CRect row;
    Picture(list);
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    EXPECT_EQ(row.Height(), 30);
    // Two rows but one call: the height is asked for once for the whole list, not per row.
    EXPECT_EQ(list.measures, 1);

    list.height = 44;
    CRect window;
    list.GetWindowRect(&window);
    // The size is the one the list already has, and SWP_NOMOVE makes the zero position
    // meaningless. Nothing really changes; the message alone has to bring about the new
    // measurement.
    WINDOWPOS position{list.m_hWnd,
                       nullptr,
                       0,
                       0,
                       window.Width(),
                       window.Height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER};
    // SendMessage returns only after the message is handled, so passing the address of a local
    // structure is fine.
    list.SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    Picture(list);
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    EXPECT_EQ(row.Height(), 44);
    // Exactly one more than before, so the pictures themselves do not measure.
    EXPECT_EQ(list.measures, 2);
}

// Draws a notice below the header of an empty list after the list's own painting.
class NoticeList : public CListCtrl {
public:
    int paints = 0;

protected:
    void OnPaint() {
        ++paints;
        // The list's own painting has to come first, since it would cover a notice drawn before
        // it.
        Default();
        if (GetItemCount() > 0)
            return;
        CRect header;
        GetHeaderCtrl()->GetWindowRect(&header);
        // GetWindowRect gives screen coordinates. The drawing below needs the header's bottom edge
        // in the list's own client coordinates.
        ScreenToClient(&header);
        CRect client;
        GetClientRect(&client);
        // Default() has already dealt with this WM_PAINT, so the notice goes through a client DC
        // instead of a second paint DC.
        CClientDC dc(this);
        CRect notice(client.left + 1, header.bottom + 3, client.right - 2, client.bottom);
        dc.FillSolidRect(&notice, RGB(255, 255, 255));
        dc.SetTextColor(RGB(0, 0, 0));
        // The hex escape ends by itself after E4, because the g that follows is not a hex digit. A
        // letter from a to f there would be read as part of it.
        dc.DrawText("Keine Eintr\xE4ge", &notice, DT_CENTER | DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX);
        // Drawn last, over the text, as a mark that does not depend on the font. It covers x 1 to
        // 6 and starts 3 pixels below the header, so the test's sample at x = 3, 5 pixels below,
        // lies inside it.
        dc.FillSolidRect(CRect(notice.left, notice.top, notice.left + 6, notice.top + 6), RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoticeList, CListCtrl)
ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(PaintOver, AListDrawsOverItsDefaultPaintingAfterDefault) {
    NotifiedParent parent;
    NoticeList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 300, 200), &parent, 12));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    QWidget* widget = WidgetOf(list.m_hWnd);
    CRect header;
    list.GetHeaderCtrl()->GetWindowRect(&header);
    list.ScreenToClient(&header);

    const QImage empty = widget->grab().toImage();
    EXPECT_EQ(empty.pixelColor(3, header.bottom + 5), QColor(255, 0, 0));
    SaveScreenshot(parent.m_hWnd, "list_notice_when_empty");

    // Drawing with a window DC inside a painting pass asks for no further pass.
    const int paints = list.paints;
    // Passes by running out of time: for 300 ms the event loop runs and the count must not grow by
    // more than two. A notice that caused its own repainting would go past that quickly.
    EXPECT_FALSE(RunUntil([&] { return list.paints > paints + 2; }, 300));

    list.InsertItem(0, "Zeile");
    const QImage filled = widget->grab().toImage();
    // With one item in the list, OnPaint returns right after Default(), so the red mark is gone.
    EXPECT_NE(filled.pixelColor(3, header.bottom + 5), QColor(255, 0, 0));
}

} // namespace
