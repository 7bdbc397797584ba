// The report list with its header: check cells and header boxes, disabled rows, the empty
// list's text, rows found by ID, a column added after the rows, the header's drawing and
// properties; the timer list's in-place editor and Delete; the M-Bus channel list.
#include "ControlHost.h"
#include "app/ui/controls/CVARDODateTimeCtrlInListView.h"
#include "app/ui/controls/CVARDOListCtrl.h"
#include "app/ui/controls/CVARDOMBusChannelListCtrl.h"
#include "app/ui/controls/CVARDOTimerListCtrl.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/testing/WindowTesting.h"
#include "PdfPages.h"

#include <QDateTimeEdit>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using namespace controltest;
using afxwin::testing::ColourDistance;

constexpr UINT kList = 1616;

// The hosts' header image list: image 1 an unchecked, image 2 a checked box (drawn as colours).
struct HeaderImages {
    CImageList images;
    CBitmap bitmaps[3];
    HeaderImages() {
        images.Create(13, 13, ILC_COLOR32, 3, 0);
        const COLORREF colours[] = {RGB(255, 255, 255), RGB(200, 200, 200), RGB(0, 160, 0)};
        for (int i = 0; i < 3; ++i) {
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            bitmaps[i].CreateCompatibleBitmap(&dc, 13, 13);
            CBitmap* old = dc.SelectObject(&bitmaps[i]);
            dc.FillSolidRect(0, 0, 13, 13, colours[i]);
            dc.SelectObject(old);
            images.Add(&bitmaps[i], static_cast<CBitmap*>(nullptr));
        }
    }
};

struct CheckList {
    ControlHost host{"Liste", 420, 240};
    HeaderImages images;
    CVARDOListCtrl list;

    CheckList() {
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(10, 10, 400, 200), &host, kList);
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
        list.InsertColumn(0, "Kanal", LVCFMT_LEFT, 140);
        list.InsertColumn(1, "Aktiv", LVCFMT_LEFT, 90);
        list.InsertColumn(2, "Wert", LVCFMT_RIGHT, 120);
        list.GetHeaderCtrl()->SetImageList(&images.images);
        list.SetHeaderCheckedState(1, 1);
        const char* names[] = {"Gas", "Wasser", "Strom"};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(list.AddItem(row, names[row], "ITEM", ("id" + std::to_string(row)).c_str()), row);
            list.SetCheckbox(row, 1, 0);
            list.SetItemText(row, 2, std::to_string(10 * (row + 1)).c_str());
        }
        host.received.clear();
    }
    CPoint CellCentre(int row, int column) {
        CRect cell;
        list.GetCellRect(row, column, cell);
        return cell.CenterPoint();
    }
    void ClickHeader(int column) {
        CRect item;
        list.GetHeaderCtrl()->GetItemRect(column, item);
        Click(*list.GetHeaderCtrl(), item.CenterPoint());
    }
};

TEST(ListCtrl, CheckCellsDriveTheHeaderBoxAndAColumnClickSetsEveryBox) {
    CheckList c;
    c.list.SetEnabled(2, FALSE);
    Click(c.list, c.CellCentre(0, 1));
    EXPECT_EQ(c.list.GetCheckbox(0, 1), 1);
    EXPECT_EQ(c.list.GetHeaderCheckedState(1), 1);
    EXPECT_EQ(c.list.GetSelectedItem(), 0); // an enabled row is selected as usual

    // A disabled row ignores the click: no toggle, no selection.
    Click(c.list, c.CellCentre(2, 1));
    EXPECT_EQ(c.list.GetCheckbox(2, 1), 0);
    EXPECT_EQ(c.list.GetSelectedItem(), 0);
    EXPECT_EQ(c.list.m_lastClickedRow, 2);

    Click(c.list, c.CellCentre(1, 1));
    c.list.SetCheckbox(2, 1, 1); // the last unchecked row, from code
    EXPECT_EQ(c.list.GetHeaderCheckedState(1), 2);
    EXPECT_TRUE(c.list.IsHeaderChecked());
    Click(c.list, c.CellCentre(1, 1));
    EXPECT_EQ(c.list.GetHeaderCheckedState(1), 1);
    EXPECT_EQ(c.list.GetCheckedCount(1), 2);
    Shot(c.host, "CVARDOListCtrl-checks");

    // The header click checks every box of the column, the disabled row's too, then unchecks.
    c.ClickHeader(1);
    EXPECT_EQ(c.list.GetHeaderCheckedState(1), 2);
    EXPECT_EQ(c.list.GetCheckedCount(1), 3);
    c.ClickHeader(1);
    EXPECT_EQ(c.list.GetCheckedCount(1), 0);
    EXPECT_EQ(c.list.GetCheckbox(2, 1), 0);
    // A header without a box changes nothing; the parent saw both column clicks after the list.
    c.ClickHeader(2);
    EXPECT_EQ(c.list.GetHeaderCheckedState(2), 0);
    int columnClicks = 0;
    for (UINT code : c.host.NotifyCodes(kList))
        columnClicks += code == LVN_COLUMNCLICK;
    EXPECT_EQ(columnClicks, 3);
}

TEST(ListCtrl, DisabledRowsAndCheckMarksShowGrey) {
    CheckList c;
    c.list.SetCheckbox(2, 1, 1);
    c.list.SetEnabled(2, FALSE);
    Settle();
    const QImage shot = Widget(c.list)->grab().toImage();
    Shot(c.host, "CVARDOListCtrl-disabled");
    // The darkest pixel of a cell: the text's colour, however its edges are smoothed.
    auto darkest = [&](const CRect& cell) {
        int sum = 3 * 255;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x) {
                const QColor p = shot.pixelColor(x, y);
                sum = std::min(sum, p.red() + p.green() + p.blue());
            }
        return sum;
    };
    CRect disabled, enabled, mark;
    c.list.GetCellRect(2, 0, disabled);
    c.list.GetCellRect(0, 0, enabled);
    c.list.GetCellRect(2, 1, mark);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    const int greySum = GetRValue(grey) + GetGValue(grey) + GetBValue(grey);
    EXPECT_NEAR(darkest(disabled), greySum, 45);
    EXPECT_LT(darkest(enabled), 120);        // black text
    EXPECT_NEAR(darkest(mark), greySum, 45); // the grey check mark
}

// A check cell's box is a sunken edge inside the cell, and its mark stays inside the edge: the
// box follows the row's height, which follows the font's cell.
TEST(ListCtrl, ACheckCellsBoxLiesInsideTheCellAndItsMarkInsideTheBox) {
    CheckList c;
    c.list.SetCheckbox(0, 1, 1);
    Settle();
    const QImage shot = Widget(c.list)->grab().toImage();
    CRect cell;
    c.list.GetCellRect(0, 1, cell);
    auto is = [&](int x, int y, int colour) {
        const QColor p = shot.pixelColor(x, y);
        const COLORREF c = GetSysColor(colour);
        return p.red() == GetRValue(c) && p.green() == GetGValue(c) && p.blue() == GetBValue(c);
    };
    // The edge's outer top and left lines are the shadow, its inner bottom and right ones the light.
    CRect box(cell.right, cell.bottom, cell.left, cell.top);
    CRect inner(cell.right, cell.bottom, cell.left, cell.top);
    std::vector<CPoint> mark;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x) {
            if (is(x, y, COLOR_BTNSHADOW)) {
                box.left = std::min(box.left, static_cast<LONG>(x));
                box.top = std::min(box.top, static_cast<LONG>(y));
            }
            if (is(x, y, COLOR_3DLIGHT)) {
                inner.right = std::max(inner.right, static_cast<LONG>(x));
                inner.bottom = std::max(inner.bottom, static_cast<LONG>(y));
            }
            if (shot.pixelColor(x, y) == QColor(Qt::black))
                mark.emplace_back(x, y);
        }
    ASSERT_LT(box.left, inner.right);
    ASSERT_FALSE(mark.empty());
    box.right = inner.right + 2;
    box.bottom = inner.bottom + 2;
    EXPECT_TRUE(box.left >= cell.left && box.top >= cell.top && box.right <= cell.right && box.bottom <= cell.bottom)
        << "box " << box.top << "-" << box.bottom << " in the cell " << cell.top << "-" << cell.bottom;
    const CRect inside(box.left + 2, box.top + 2, box.right - 2, box.bottom - 2);
    for (const CPoint& point : mark)
        EXPECT_TRUE(inside.PtInRect(point)) << "mark at " << point.x << "," << point.y << " box " << box.left << ","
                                            << box.top << "-" << box.right << "," << box.bottom;
}

// The check mark is a V of seven one-pixel strokes of 3 pixels side by side: four going down
// from the right, then three going up again.
TEST(ListCtrl, TheCheckMarkIsSevenAdjacentStrokesDownFourAndUpThree) {
    CheckList c;
    c.list.SetCheckbox(0, 1, 1);
    Settle();
    const QImage shot = Widget(c.list)->grab().toImage();
    CRect cell;
    c.list.GetCellRect(0, 1, cell);
    std::map<int, std::pair<int, int>> strokes; // x -> (top, bottom) of the black pixels
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x)
            if (shot.pixelColor(x, y) == QColor(Qt::black)) {
                auto [it, added] = strokes.try_emplace(x, y, y);
                it->second.first = std::min(it->second.first, y);
                it->second.second = std::max(it->second.second, y);
            }
    ASSERT_EQ(strokes.size(), 7u);
    EXPECT_EQ(strokes.rbegin()->first - strokes.begin()->first, 6) << "no gap between the strokes";
    const int top = strokes.rbegin()->second.first;
    const int expectedTops[] = {0, 1, 2, 3, 2, 1, 0}; // from the right
    int i = 0;
    for (auto it = strokes.rbegin(); it != strokes.rend(); ++it, ++i) {
        EXPECT_EQ(it->second.first - top, expectedTops[i]) << "stroke " << i;
        EXPECT_EQ(it->second.second - it->second.first, 2) << "stroke " << i;
    }
}

TEST(ListCtrl, AnEmptyListSaysSoBelowTheHeader) {
    ControlHost host("Leer", 300, 160);
    CVARDOListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 290, 150), &host, kList);
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
    Settle();
    const QImage empty = Widget(list)->grab().toImage();
    Shot(host, "CVARDOListCtrl-empty");
    CRect header;
    list.GetHeaderCtrl()->GetItemRect(0, header);
    auto darkPixels = [](const QImage& image, int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y).lightness() < 100;
        return count;
    };
    EXPECT_GT(darkPixels(empty, header.bottom + 10, header.bottom + 30), 20);
    list.AddItem(0, "", "ITEM", "a"); // an empty row: nothing dark where the text stood
    const QImage filled = Widget(list)->grab().toImage();
    EXPECT_EQ(darkPixels(filled, header.bottom + 22, header.bottom + 30), 0);
}

// The notice stands whole in the client area below the header: no ink of it on the list's edge,
// where the client area would cut it, in a wide list and in narrow ones where it wraps.
TEST(ListCtrl, AnEmptyListsNoticeIsDrawnWholeInsideTheClientArea) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{280, 140}, Case{140, 80}, Case{90, 70}, Case{50, 70}}) {
        ControlHost host("Leer", c.width + 20, c.height + 20);
        CVARDOListCtrl list;
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 10 + c.width, 10 + c.height), &host, kList);
        list.InsertColumn(0, "Name", LVCFMT_LEFT, c.width - 10); // no horizontal scroll bar
        Settle();
        const QImage shot = Widget(list)->grab().toImage();
        CRect header;
        list.GetHeaderCtrl()->GetItemRect(0, header);
        CRect client;
        list.GetClientRect(client);
        const QPoint origin = afxwin::testing::ClientWidgetOf(list.m_hWnd)->mapTo(Widget(list), QPoint(0, 0));
        Shot(host, "CVARDOListCtrl-empty-" + std::to_string(c.width) + "x" + std::to_string(c.height));
        // The notice's ink: what an empty row leaves light (the scroll bars and edges stay dark).
        list.AddItem(0, "", "ITEM", "a");
        const QImage filled = Widget(list)->grab().toImage();
        auto dark = [&](const QImage& image, int x, int y) {
            return image.pixelColor(origin.x() + x, origin.y() + y).lightness() < 100;
        };
        QRect ink;
        for (int y = header.bottom + 1; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                if (dark(shot, x, y) && !dark(filled, x, y))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << c.width << "x" << c.height;
        EXPECT_GT(ink.left(), 0) << c.width << "x" << c.height;
        EXPECT_LT(ink.right(), client.right - 2) << c.width << "x" << c.height;
        EXPECT_LT(ink.bottom(), client.bottom - 2) << c.width << "x" << c.height;
    }
}

// A list whose columns come later (the measured-data table before its first read-out) shows
// the header's empty bar all the same: the notice stands below that bar, not under it.
TEST(ListCtrl, AnEmptyListWithoutColumnsSaysSoBelowTheHeadersBar) {
    ControlHost host("Leer", 300, 160);
    CVARDOListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 290, 150), &host, kList);
    Settle();
    const QImage shot = Widget(list)->grab().toImage();
    Shot(host, "CVARDOListCtrl-empty-no-columns");
    CRect bar;
    list.GetHeaderCtrl()->GetWindowRect(bar);
    list.ScreenToClient(bar);
    ASSERT_GT(bar.Height(), 0);
    const QPoint origin = afxwin::testing::ClientWidgetOf(list.m_hWnd)->mapTo(Widget(list), QPoint(0, 0));
    CRect client;
    list.GetClientRect(client);
    // The middle half of the width, where the centred notice stands; the bar's own lines are left out.
    auto darkPixels = [&](int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = client.right / 4; x < client.right * 3 / 4; ++x)
                count += shot.pixelColor(origin.x() + x, origin.y() + y).lightness() < 100;
        return count;
    };
    EXPECT_EQ(darkPixels(bar.top + 1, bar.bottom - 1), 0);
    EXPECT_GT(darkPixels(bar.bottom + 10, bar.bottom + 30), 20);
}

// A cell shows its text as it is: "date & time" (an M-Bus unit) is wider than "date  time",
// where a "&" taken as a mnemonic would only underline the blank after it. Check cells draw
// their caption the same way.
TEST(ListCtrl, AnAmpersandInACellIsShownAsItIs) {
    ControlHost host("Zeichen", 420, 160);
    CVARDOListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 410, 150), &host, kList);
    list.InsertColumn(0, "Einheit", LVCFMT_LEFT, 180);
    list.InsertColumn(1, "Aktiv", LVCFMT_LEFT, 180);
    const char* texts[] = {"date & time", "date  time"};
    for (int row = 0; row < 2; ++row) {
        list.AddItem(row, texts[row], "ITEM", texts[row]);
        list.SetItemText(row, 1, texts[row]);
        list.SetCheckbox(row, 1, 0);
    }
    Settle();
    const QImage shot = Widget(list)->grab().toImage();
    Shot(host, "CVARDOListCtrl-ampersand");
    // The rightmost dark pixel of a cell: where its text ends.
    auto textEnd = [&](int row, int column) {
        CRect cell;
        list.GetCellRect(row, column, cell);
        int end = -1;
        for (int y = cell.top + 1; y < cell.bottom - 1; ++y)
            for (int x = cell.left; x < cell.right - 1; ++x)
                if (shot.pixelColor(x, y).lightness() < 110)
                    end = std::max(end, x);
        return end;
    };
    for (int column = 0; column < 2; ++column) {
        ASSERT_GT(textEnd(1, column), 0) << column;
        EXPECT_GE(textEnd(0, column) - textEnd(1, column), 4) << "the & takes its own place, column " << column;
    }
}

TEST(ListCtrl, RowsAreFoundByIdInAnyLetterCaseAndEveryMatchIsUpdated) {
    CheckList c;
    c.list.SetNewItemID(2, "ID0");
    EXPECT_TRUE(c.list.IsAddItemWithId("Id0"));
    EXPECT_FALSE(c.list.IsAddItemWithId("id9"));
    CStringArray texts;
    texts.Add("Neu");
    texts.Add("x");
    texts.Add("99");
    texts.Add("surplus");
    EXPECT_TRUE(c.list.UpdateItemsById("iD0", texts));
    for (int row : {0, 2}) {
        EXPECT_STREQ(c.list.GetItemText(row, 0), "Neu");
        EXPECT_STREQ(c.list.GetItemText(row, 2), "99");
    }
    EXPECT_STREQ(c.list.GetItemText(1, 0), "Wasser");
    CStringArray one;
    one.Add("Nur");
    EXPECT_TRUE(c.list.UpdateItemsById("ID1", one));
    EXPECT_STREQ(c.list.GetItemText(1, 0), "Nur");
    EXPECT_STREQ(c.list.GetItemText(1, 2), "20"); // fewer texts leave the other cells
    EXPECT_FALSE(c.list.UpdateItemsById("none", one));
    EXPECT_EQ(c.list.GetItemType(1), CString("ITEM"));
}

TEST(ListCtrl, AColumnAddedAfterTheRowsAnswersAsWithoutRecords) {
    CheckList c;
    ASSERT_EQ(c.list.InsertColumn(3, "Neu", LVCFMT_LEFT, 50), 3);
    EXPECT_EQ(c.list.GetColumnCount(), 4);
    EXPECT_EQ(c.list.GetCheckbox(0, 3), -1);
    EXPECT_FALSE(c.list.SetCheckbox(0, 3, 1));
    EXPECT_FALSE(c.list.SetItemColor(0, 3, 0, 0));
    EXPECT_FALSE(c.list.SetBold(0, 3, TRUE));
    EXPECT_FALSE(c.list.GetBold(0, 3));
    EXPECT_FALSE(c.list.SetItemImage(0, 3, 1));
    EXPECT_EQ(c.list.GetSubItemSelectedState(0, 3), 0);
    EXPECT_TRUE(c.list.SetItemText(0, 3, "Text")); // the list view's own text is there
    EXPECT_TRUE(c.list.SetSubItemSelectedState(0, 3, TRUE));
    EXPECT_EQ(c.list.GetSubItemSelectedState(0, 3), 0);
    Click(c.list, c.CellCentre(1, 3)); // a click there toggles nothing and reads nothing past the row
    EXPECT_EQ(c.list.m_lastClickedColumn, 3);
    c.list.SetHeaderCheckedState(3, 1);
    c.ClickHeader(3);
    EXPECT_EQ(c.list.GetCheckedCount(3), 0);
    Shot(c.host, "CVARDOListCtrl-added-column");
}

TEST(ListCtrl, SelectedCellColoursAndTheirReset) {
    CheckList c;
    EXPECT_TRUE(c.list.SetSubItemSelectedState(0, 2, TRUE));
    EXPECT_EQ(c.list.GetSubItemSelectedState(0, 2), 1);
    c.list.SetItemColor(1, 2, RGB(255, 0, 0), RGB(0, 255, 0));
    EXPECT_TRUE(c.list.SetSubItemSelectedState(1, 2, TRUE));
    EXPECT_TRUE(c.list.SetSubItemSelectedState(1, 2, FALSE));
    Settle();
    const QImage shot = Widget(c.list)->grab().toImage();
    CRect selected, cleared;
    c.list.GetCellRect(0, 2, selected);
    c.list.GetCellRect(1, 2, cleared);
    EXPECT_LE(ColourDistance(shot.pixelColor(selected.left + 3, selected.top + 2), QColor(0, 0, 255)),
              40); // white on blue
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_LE(ColourDistance(shot.pixelColor(cleared.left + 3, cleared.top + 2),
                             QColor(GetRValue(window), GetGValue(window), GetBValue(window))),
              30); // not the earlier green
}

TEST(HeaderCtrl, CaptionsAreBlueCentredAndCutAndPropertiesTakeCodesOneToFour) {
    ControlHost host("Kopf", 360, 120);
    CVARDOListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 350, 110), &host, kList);
    list.InsertColumn(0, "Kanal", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Eine sehr lange Spaltenueberschrift", LVCFMT_RIGHT, 90);
    Settle();
    const QImage shot = Widget(*list.GetHeaderCtrl())->grab().toImage();
    Shot(host, "CVARDOListCtrl-header");
    CRect first, second;
    list.GetHeaderCtrl()->GetItemRect(0, first);
    list.GetHeaderCtrl()->GetItemRect(1, second);
    auto blueSpan = [&](const CRect& item, int& left, int& right) {
        left = item.right;
        right = item.left;
        for (int y = item.top; y < item.bottom; ++y)
            for (int x = item.left; x < item.right; ++x) {
                const QColor p = shot.pixelColor(x, y);
                if (p.blue() > 150 && p.red() < 100 && p.green() < 100) {
                    left = std::min<int>(left, x);
                    right = std::max<int>(right, x);
                }
            }
    };
    int left = 0, right = 0;
    blueSpan(first, left, right);
    ASSERT_LT(left, right) << "no blue caption";
    EXPECT_NEAR((left + right) / 2.0, first.CenterPoint().x, 3.0); // centred, though formatted left
    blueSpan(second, left, right);
    ASSERT_LT(left, right);
    EXPECT_GE(left, second.left + 6); // cut inside the spacing on both sides
    EXPECT_LE(right, second.right - 6);

    EXPECT_TRUE(list.m_header.ModifyProperty(1, 4));
    EXPECT_EQ(list.m_header.GetSpacing(), 4);
    EXPECT_TRUE(list.m_header.ModifyProperty(2, 0x000C000A));
    EXPECT_EQ(list.m_header.GetArrowSize(), CSize(10, 12));
    EXPECT_TRUE(list.m_header.ModifyProperty(3, TRUE));
    EXPECT_TRUE(list.m_header.ModifyProperty(4, 7));
    EXPECT_FALSE(list.m_header.ModifyProperty(5, 1));
}

// ---- the timer list ------------------------------------------------------------------------

struct TimerList {
    ControlHost host{"Schaltzeiten", 420, 220};
    CImageList rowHeight;
    CVARDOTimerListCtrl list;

    explicit TimerList(BOOL dayTimer) {
        list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(10, 10, 400, 200), &host, kList);
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        rowHeight.Create(24, 24, ILC_COLOR32, 1, 0);
        list.SetImageList(&rowHeight, LVSIL_SMALL);
        list.m_notifyWindow = &host;
        list.m_dayTimer = dayTimer;
        list.InsertColumn(0, "Nr.", LVCFMT_LEFT, 60);
        list.InsertColumn(1, "Start", LVCFMT_LEFT, 150);
        list.InsertColumn(2, "Ende", LVCFMT_LEFT, 150);
        list.AddItem(0, "1", "TIMER", "1");
        list.SetItemText(0, 1, dayTimer ? "24.12.2026 08:15:00" : "08:15:00");
        list.SetItemText(0, 2, "unbegrenzt");
        host.received.clear();
    }
    CPoint CellCentre(int row, int column) {
        CRect cell;
        list.GetCellRect(row, column, cell);
        return cell.CenterPoint();
    }
    QDateTimeEdit* Editor() {
        if (list.GetEditor() == nullptr)
            return nullptr;
        QWidget* widget = Widget(*list.GetEditor());
        auto* edit = qobject_cast<QDateTimeEdit*>(widget);
        return edit != nullptr ? edit : widget->findChild<QDateTimeEdit*>();
    }
    void SpinMinutesUp() {
        QDateTimeEdit* edit = Editor();
        ASSERT_NE(edit, nullptr);
        edit->setCurrentSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(edit, Qt::Key_Up);
    }
};

TEST(TimerListCtrl, ATimeCellOpensTheEditorOverItAndEverySpinLandsInTheCell) {
    PinnedClock pinned(2026, 6, 1, 9, 45, 30);
    TimerList t(FALSE);
    Click(t.list, t.CellCentre(0, 1));
    ASSERT_NE(t.list.GetEditor(), nullptr);
    CRect editor, cell;
    t.list.GetEditor()->GetWindowRect(editor);
    t.list.ScreenToClient(editor);
    t.list.GetCellRect(0, 1, cell);
    EXPECT_EQ(editor, cell);
    EXPECT_EQ(t.list.GetSelectedItem(), -1); // the row is not selected
    Shot(t.host, "CVARDOTimerListCtrl-editor");

    t.SpinMinutesUp();
    EXPECT_STREQ(t.list.GetItemText(0, 1), "08:16:00");
    EXPECT_NE(t.list.GetEditor(), nullptr); // still open
    for (const Received& r : t.host.received)
        EXPECT_NE(r.code, static_cast<UINT>(DTN_DATETIMECHANGE)) << "the editor's change reached the dialog";

    // "unbegrenzt" opens at the pinned now; the first editor goes.
    Click(t.list, t.CellCentre(0, 2));
    ASSERT_NE(t.list.GetEditor(), nullptr);
    const COleDateTime value = t.list.GetEditor()->GetWindowTime();
    EXPECT_EQ(value.GetHour(), 9);
    EXPECT_EQ(value.GetMinute(), 45);
    EXPECT_EQ(value.GetSecond(), 30);

    // A click below the last row closes the editor; column 0 selects the row and opens nothing.
    Click(t.list, CPoint(100, 150));
    EXPECT_EQ(t.list.GetEditor(), nullptr);
    Click(t.list, t.CellCentre(0, 0));
    EXPECT_EQ(t.list.GetEditor(), nullptr);
    EXPECT_EQ(t.list.GetSelectedItem(), 0);

    QTest::keyClick(Widget(t.list), Qt::Key_Delete);
    std::vector<UINT> codes = t.host.NotifyCodes(kList);
    EXPECT_NE(std::find(codes.begin(), codes.end(), 1u), codes.end()) << "no Delete notification";
}

TEST(TimerListCtrl, ADayTimerWritesTheDateAndTimeOfTheGermanLocale) {
    TimerList t(TRUE);
    Click(t.list, t.CellCentre(0, 1));
    ASSERT_NE(t.list.GetEditor(), nullptr);
    t.SpinMinutesUp();
    EXPECT_STREQ(t.list.GetItemText(0, 1), "24.12.2026 08:16:00");
    t.list.SetEnabled(0, FALSE);
    Click(t.list, CPoint(100, 150));
    Click(t.list, t.CellCentre(0, 1)); // a disabled row opens nothing
    EXPECT_EQ(t.list.GetEditor(), nullptr);
}

TEST(MBusChannelListCtrl, OnlyTheFirstColumnTakesClicksAndAnEditedLabelReplacesTheCell) {
    ControlHost host("Kanaele", 360, 160);
    CVARDOMBusChannelListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_EDITLABELS, CRect(10, 10, 350, 150), &host, kList);
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
    list.InsertColumn(1, "Einheit", LVCFMT_LEFT, 120);
    list.AddItem(0, "Kanal 1", "ITEM", "1");
    list.SetItemText(0, 1, "kWh");
    CRect second;
    list.GetCellRect(0, 1, second);
    Click(list, second.CenterPoint());
    EXPECT_EQ(list.GetSelectedItem(), -1);
    EXPECT_EQ(list.m_lastClickedColumn, 1);

    list.EditLabel(0);
    QLineEdit* editor = Widget(list)->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Vorlauf");
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_STREQ(list.GetItemText(0, 0), "Vorlauf");

    // The end of an edit as the notification brings it: with a text it replaces the cell, so the
    // handler hears it this way; a cancelled edit (no text) then leaves the cell.
    char edited[] = "R\xFC"
                    "cklauf";
    NMLVDISPINFO done{};
    done.hdr = {list.m_hWnd, kList, LVN_ENDLABELEDIT};
    done.item.iItem = 0;
    done.item.pszText = edited;
    host.SendMessage(WM_NOTIFY, kList, reinterpret_cast<LPARAM>(&done));
    ASSERT_STREQ(list.GetItemText(0, 0), edited);
    NMLVDISPINFO cancelled{};
    cancelled.hdr = {list.m_hWnd, kList, LVN_ENDLABELEDIT};
    cancelled.item.iItem = 0;
    host.SendMessage(WM_NOTIFY, kList, reinterpret_cast<LPARAM>(&cancelled));
    EXPECT_STREQ(list.GetItemText(0, 0), edited);
}

} // namespace

namespace {

TEST(ListCtrl, AListAttachedToAnExistingWindowSubclassesItsHeader) {
    ControlHost host("Vorlage", 300, 120);
    HWND existing =
        ::CreateWindowEx(0, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 280, 100, host.m_hWnd,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kList)), nullptr, nullptr);
    ASSERT_NE(existing, nullptr);
    CVARDOListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &host));
    ASSERT_NE(list.m_header.m_hWnd, nullptr);
    EXPECT_EQ(list.m_header.m_hWnd, list.GetHeaderCtrl()->m_hWnd);
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    EXPECT_EQ(list.AddItem(0, "eins", "ITEM", "1"), 0);
    EXPECT_EQ(list.GetItemID(0), CString("1"));
}

} // namespace
