// The tab control: items read back through the wrapper and by message, the selection as items
// come and go, the geometry of tabs and display area, hit tests, images, and the user's click
// that the parent may refuse (TCN_SELCHANGING) before it is told (TCN_SELCHANGE).
#include "ControlsResource.h"
#include "NotifiedParent.h"
#include "afxwin/controls/CImageList.h"
#include "afxwin/controls/CTabCtrl.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/testing/WindowTesting.h"

#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::WidgetOf;
using controls_test::Notifications;
using controls_test::NotifiedParent;

constexpr UINT kTabs = 2488;

struct Tabs {
    NotifiedParent parent;
    CTabCtrl tabs;

    Tabs() {
        tabs.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 370, 250), &parent, kTabs);
        tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 0, "Tabellen&eintr\xE4ge", 0, 100);
        tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 1, "Messdaten", 0, 101);
        tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, 2, "Netzwerkvariablen", 0, 102);
        parent.seen.clear();
    }
    QTabBar* Bar() const { return WidgetOf(tabs.m_hWnd)->findChild<QTabBar*>(); }
    void Click(int index) const { QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->tabRect(index).center()); }
};

TEST(TabCtrl, ItemsReadBackAndKeepTheirMnemonicMark) {
    Tabs t;
    EXPECT_STREQ(t.tabs.GetClassName(), "SysTabControl32");
    EXPECT_EQ(t.tabs.GetItemCount(), 3);
    char text[32] = {};
    TCITEM item{TCIF_TEXT | TCIF_PARAM | TCIF_IMAGE, 0, 0, text, sizeof text, 0, 0};
    ASSERT_TRUE(t.tabs.GetItem(0, &item));
    EXPECT_STREQ(text, "Tabellen&eintr\xE4ge");
    EXPECT_EQ(item.lParam, 100);
    EXPECT_EQ(item.iImage, -1);
    EXPECT_EQ(t.Bar()->tabText(0), QString::fromUtf8("Tabelleneinträge")) << "Qt gets no mnemonic of its own";
    item.cchTextMax = 4; // a short buffer gets the text cut, terminated
    ASSERT_TRUE(t.tabs.GetItem(1, &item));
    EXPECT_STREQ(text, "Mes");
    EXPECT_FALSE(t.tabs.GetItem(3, &item));
    EXPECT_FALSE(t.tabs.GetItem(-1, &item));

    TCITEM change{TCIF_TEXT, 0, 0, const_cast<char*>("Werte"), 0, 0, 0};
    ASSERT_TRUE(t.tabs.SetItem(1, &change));
    EXPECT_EQ(t.Bar()->tabText(1), QStringLiteral("Werte"));
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(t.tabs.GetItem(1, &item));
    EXPECT_EQ(item.lParam, 101) << "what the mask leaves out stays";
    EXPECT_EQ(t.tabs.InsertItem(-1, "falsch"), -1);
    EXPECT_EQ(t.tabs.InsertItem(99, "hinten"), 3) << "past the end appends";
    EXPECT_TRUE(t.parent.seen.empty()) << "changes by code notify nothing";
}

// A dialog fills its tab control before the dialog is shown: the row still gets its height.
TEST(TabCtrl, TabsInsertedWhileHiddenShowTheirRowOnceShown) {
    NotifiedParent parent;
    parent.ShowWindow(SW_HIDE);
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &parent, kTabs));
    tabs.InsertItem(0, "Tabelleneintr\xE4ge");
    tabs.InsertItem(1, "Messdaten");
    parent.ShowWindow(SW_SHOW);
    CRect item;
    ASSERT_TRUE(tabs.GetItemRect(0, &item));
    auto* bar = WidgetOf(tabs.m_hWnd)->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(item.bottom, 0);
    EXPECT_GE(bar->height(), item.bottom);
}

TEST(TabCtrl, TheSelectionFollowsInsertsAndDeletesAndCodeNotifiesNothing) {
    NotifiedParent parent;
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 300, 200), &parent, kTabs));
    EXPECT_EQ(tabs.GetCurSel(), -1);
    tabs.InsertItem(0, "A");
    EXPECT_EQ(tabs.GetCurSel(), 0) << "the first tab is selected";
    tabs.InsertItem(1, "C");
    EXPECT_EQ(tabs.SetCurSel(1), 0) << "the selection before comes back";
    tabs.InsertItem(1, "B");
    EXPECT_EQ(tabs.GetCurSel(), 2) << "a tab inserted before the selection moves it";
    EXPECT_EQ(tabs.GetCurFocus(), 2);
    EXPECT_EQ(tabs.SetCurSel(7), -1);
    EXPECT_EQ(tabs.GetCurSel(), 2) << "an index past the tabs changes nothing";
    EXPECT_TRUE(tabs.DeleteItem(0));
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_TRUE(tabs.DeleteItem(1));
    EXPECT_EQ(tabs.GetCurSel(), -1) << "the selected tab gone, none is selected";
    EXPECT_FALSE(tabs.DeleteItem(5));
    EXPECT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_TRUE(parent.seen.empty());
}

TEST(TabCtrl, TabsLieInARowAboveTheDisplayAreaAndAreHit) {
    Tabs t;
    CRect first;
    CRect second;
    ASSERT_TRUE(t.tabs.GetItemRect(0, &first));
    ASSERT_TRUE(t.tabs.SendMessage(TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second)));
    CRect none;
    EXPECT_FALSE(t.tabs.GetItemRect(3, &none));
    EXPECT_GE(first.left, 0);
    EXPECT_GT(first.Height(), 10);
    EXPECT_GE(second.left, first.right - 1) << "left to right";
    EXPECT_EQ(second.top, first.top);

    TCHITTESTINFO hit{{second.CenterPoint().x, second.CenterPoint().y}, 0};
    EXPECT_EQ(t.tabs.HitTest(&hit), 1);
    EXPECT_EQ(hit.flags, TCHT_ONITEM);
    hit.pt = POINT{100, 200};
    EXPECT_EQ(t.tabs.HitTest(&hit), -1);
    EXPECT_EQ(hit.flags, TCHT_NOWHERE);

    CRect client;
    t.tabs.GetClientRect(&client);
    CRect display = client;
    t.tabs.AdjustRect(FALSE, &display);
    EXPECT_GE(display.top, first.bottom) << "the display area starts below the tabs";
    EXPECT_TRUE(client.PtInRect(display.TopLeft()) && client.PtInRect(CPoint(display.right - 1, display.bottom - 1)));
    t.tabs.AdjustRect(TRUE, &display);
    EXPECT_EQ(display, client) << "larger undoes smaller";
}

TEST(TabCtrl, AClickAsksTheParentThenTellsIt) {
    Tabs t;
    t.Click(1);
    EXPECT_EQ(t.parent.seen, (Notifications{{kTabs, TCN_SELCHANGING}, {kTabs, TCN_SELCHANGE}}));
    EXPECT_EQ(t.tabs.GetCurSel(), 1);
    EXPECT_EQ(t.tabs.GetCurFocus(), 1);
    t.parent.seen.clear();
    t.Click(1);
    EXPECT_TRUE(t.parent.seen.empty()) << "the selected tab is no change";
    afxwin::testing::SaveScreenshot(t.parent.m_hWnd, "tab-control");
}

TEST(TabCtrl, AParentThatRefusesKeepsTheTabAgainstClicksDoubleClicksAndTheWheel) {
    Tabs t;
    t.parent.answer = [](NMHDR* header) -> LRESULT { return header->code == TCN_SELCHANGING ? TRUE : 0; };
    t.Click(2);
    QTest::mouseDClick(t.Bar(), Qt::LeftButton, {}, t.Bar()->tabRect(2).center());
    QWheelEvent wheel(QPointF(t.Bar()->tabRect(0).center()), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(t.Bar(), &wheel);
    EXPECT_EQ(t.tabs.GetCurSel(), 0);
    EXPECT_EQ(t.Bar()->currentIndex(), 0) << "the tab shown stays too";
    for (const auto& [id, code] : t.parent.seen)
        EXPECT_EQ(code, TCN_SELCHANGING);
    EXPECT_FALSE(t.parent.seen.empty());
}

TEST(TabCtrl, TabsShowTheirImagesFromTheList) {
    Tabs t;
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_STRIP));
    ASSERT_EQ(images.Add(&strip, RGB(0, 255, 0)), 0);
    EXPECT_EQ(t.tabs.SetImageList(&images), nullptr);
    EXPECT_EQ(t.tabs.GetImageList()->GetSafeHandle(), images.GetSafeHandle());
    EXPECT_TRUE(t.Bar()->tabIcon(1).isNull()) << "a tab without an image shows none";
    TCITEM item{TCIF_IMAGE, 0, 0, nullptr, 0, 2, 0};
    ASSERT_TRUE(t.tabs.SetItem(1, &item));
    EXPECT_FALSE(t.Bar()->tabIcon(1).isNull());
    item.iImage = 0;
    ASSERT_TRUE(t.tabs.GetItem(1, &item));
    EXPECT_EQ(item.iImage, 2);
    afxwin::testing::SaveScreenshot(t.parent.m_hWnd, "tab-control-images");
}

} // namespace
