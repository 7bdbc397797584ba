// The tab window by itself in a test frame: pages from classes, activation with and without a
// frame update, captions, a click on a tab that refuses, removal; and the bottom tab pane
// switching a recording monitor.
#include "app/ui/frame/CVARDOTabDisplay.h"
#include "app/ui/controls/CVARDOTabItem.h"
#include "app/ui/controls/CVARDOTabWnd.h"

#include "LayoutWindows.h"
#include "afxwin/docview/CListView.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/testing/WindowTesting.h"

#include <QTabBar>
#include <memory>
#include <QTest>
#include <gtest/gtest.h>

using namespace layouttest;

namespace {

class TabWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        RefusingTabs::refused.clear();
        ASSERT_TRUE(frame.Open());
        ASSERT_TRUE(tabs.Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 600, 400), &frame, 100));
        for (CRuntimeClass* pageClass : {RUNTIME_CLASS(PlainView), RUNTIME_CLASS(OtherView), RUNTIME_CLASS(PlainView)})
            ASSERT_NE(tabs.CreatePane("Seite", pageClass, &frame.context, nullptr), nullptr);
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        tabs.DestroyWindow();
        frame.DestroyWindow();
    }
    LayoutFrame frame;
    RefusingTabs tabs;
};

TEST_F(TabWndTest, SetActivePaneShowsOnlyTheNewPage) {
    struct Row {
        int index;
        BOOL frameUpdate;
        BOOL result;
        int active;
    };
    const Row rows[] = {
        {0, TRUE, TRUE, 0},                        // the active tab: nothing changes
        {-1, TRUE, FALSE, 0}, {3, TRUE, FALSE, 0}, // no such item
        {2, FALSE, TRUE, 2},  {1, TRUE, TRUE, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(tabs.SetActivePane(row.index, row.frameUpdate), row.result);
        EXPECT_EQ(tabs.GetActiveTab(), row.active);
        EXPECT_EQ(tabs.GetActiveTabIndex(), row.active);
        for (int page = 0; page < tabs.GetItemCount(); ++page)
            EXPECT_EQ(tabs.GetTabWnd(page)->IsWindowVisible() != FALSE, page == row.active) << page;
        // The frame update makes the shown page the frame's active view.
        if (row.result && row.frameUpdate && row.index != 0) {
            EXPECT_EQ(static_cast<CWnd*>(frame.GetActiveView()), tabs.GetTabWnd(row.index));
        }
    }
}

// A form view refreshes its controls when it gets the focus: each activation by its tab gives it
// WM_SETFOCUS, also when the focus sat on one of its own controls when it was last hidden.
TEST(TabWndFocus, TheActivatedFormViewGetsTheFocus) {
    LayoutFrame frame;
    ASSERT_TRUE(frame.Open());
    CVARDOTabWnd tabs;
    ASSERT_TRUE(tabs.Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 600, 400), &frame, 100));
    for (int page = 0; page < 2; ++page)
        ASSERT_NE(tabs.CreatePane("Seite", RUNTIME_CLASS(FocusForm), &frame.context, nullptr), nullptr);
    frame.ShowWindow(SW_SHOW);
    auto* first = static_cast<FocusForm*>(tabs.GetTabWnd(0));
    auto* second = static_cast<FocusForm*>(tabs.GetTabWnd(1));
    first->focused = second->focused = 0;
    ASSERT_TRUE(tabs.SetActivePane(1, TRUE));
    EXPECT_EQ(second->focused, 1);
    ASSERT_TRUE(tabs.SetActivePane(0, TRUE));
    EXPECT_EQ(first->focused, 1);
    // The second page's own control holds the focus, then the page is hidden and shown again.
    ASSERT_TRUE(tabs.SetActivePane(1, TRUE));
    if (CWnd* control = second->GetWindow(GW_CHILD))
        control->SetFocus();
    ASSERT_TRUE(tabs.SetActivePane(0, TRUE));
    ASSERT_TRUE(tabs.SetActivePane(1, TRUE));
    EXPECT_EQ(second->focused, 3);
    tabs.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(TabWndTest, ItemsAnswerByIndexAndCaptionsReachTheTabs) {
    EXPECT_EQ(tabs.findTabItem(-1), nullptr);
    EXPECT_EQ(tabs.findTabItem(3), nullptr);
    EXPECT_EQ(tabs.GetTabIndex(nullptr), -1);
    EXPECT_EQ(tabs.GetTabIndex(&frame), -1);
    EXPECT_EQ(tabs.GetTabIndex(tabs.GetTabWnd(2)), 2);
    EXPECT_EQ(tabs.GetTabCaption(7), "");
    EXPECT_FALSE(tabs.IsTabEnabled(7));
    EXPECT_TRUE(tabs.IsTabEnabled(1));
    EXPECT_EQ(tabs.addTab(nullptr, "leer", nullptr), nullptr);
    EXPECT_EQ(tabs.addTab(&frame, nullptr, nullptr), nullptr);

    tabs.findTabItem(1)->SetCaption("Neu");
    tabs.SetTabCaption(2, nullptr);
    CString label;
    ASSERT_TRUE(tabs.GetTabLabel(1, label));
    EXPECT_EQ(label, "Neu");
    EXPECT_EQ(tabs.GetTabCaption(1), "Neu");
    ASSERT_TRUE(tabs.GetTabLabel(2, label));
    EXPECT_EQ(label, "Seite");
    EXPECT_TRUE(tabs.SetActivePane(1, FALSE));
    EXPECT_EQ(tabs.GetActiveTabLabel(), "Neu");

    EXPECT_TRUE(tabs.ShowTabItem(2, FALSE));
    EXPECT_FALSE(tabs.IsTabVisible(2));
    tabs.EnableTabItem(2, TRUE);
    EXPECT_TRUE(tabs.IsTabVisible(2));
}

TEST_F(TabWndTest, AClickOnARefusingTabLeavesTheActiveTabMarked) {
    RefusingTabs::refused = {1};
    auto* bar = afxwin::testing::WidgetOf(tabs.GetSafeHwnd())->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs.GetActiveTab(), 0);
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_TRUE(tabs.GetTabWnd(0)->IsWindowVisible());
    // A click runs with a frame update: the page's view becomes the active view.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(tabs.GetActiveTab(), 2);
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_EQ(static_cast<CWnd*>(frame.GetActiveView()), tabs.GetTabWnd(2));
}

TEST_F(TabWndTest, RemoveAllItemsKeepsOrRemovesTheTabs) {
    EXPECT_TRUE(tabs.RemoveAllItems(TRUE));
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_EQ(tabs.GetTabsNum(), 3);
    EXPECT_TRUE(tabs.RemoveAllItems(FALSE));
    EXPECT_EQ(tabs.GetTabsNum(), 0);
    EXPECT_EQ(tabs.GetActiveTab(), -1);
    EXPECT_FALSE(tabs.SetActivePane(0, TRUE));
}

// A tab window whose pages after the first get their windows when first shown or asked for.
class LaterTabs : public CVARDOTabWnd {
public:
    LaterTabs() { m_bLaterPagesWhenShown = TRUE; }
};

// Counts the frame's first updates it gets.
class CountingView : public CView {
    DECLARE_DYNCREATE(CountingView)
public:
    void OnInitialUpdate() override { ++initialUpdates; }
    int initialUpdates = 0;

protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CountingView, CView)

// The later pages are tabs at once, windows when shown or asked for: with the id and class they
// would have had, hidden unless shown, and with the frame's first update once, whether they are
// made before it or after.
TEST(TabWndLaterPages, ALaterPageGetsItsWindowWhenShownOrAskedForAndOneFirstUpdate) {
    LayoutFrame frame;
    ASSERT_TRUE(frame.Open());
    LaterTabs tabs;
    ASSERT_TRUE(tabs.Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 600, 400), &frame, 100));
    for (const char* caption : {"Eins", "Zwei", "Drei"})
        ASSERT_NE(tabs.CreatePane(caption, RUNTIME_CLASS(CountingView), &frame.context, nullptr), nullptr);
    frame.ShowWindow(SW_SHOW);
    ASSERT_EQ(tabs.GetTabsNum(), 3);
    ASSERT_NE(tabs.GetTabWnd(0), nullptr);
    EXPECT_EQ(tabs.GetTabWnd(1), nullptr);
    EXPECT_EQ(tabs.GetTabWnd(2), nullptr);
    EXPECT_EQ(tabs.GetTabCaption(2), "Drei");

    auto* second = dynamic_cast<CountingView*>(tabs.MakePage(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(tabs.GetTabWnd(1), second);
    EXPECT_EQ(tabs.MakePage(1), second);
    EXPECT_EQ(second->GetDlgCtrlID(), 13577);
    EXPECT_FALSE(second->IsWindowVisible());
    EXPECT_TRUE(tabs.GetTabWnd(0)->IsWindowVisible());
    frame.SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    EXPECT_EQ(second->initialUpdates, 1);

    ASSERT_TRUE(tabs.SetActivePane(2, TRUE));
    auto* third = dynamic_cast<CountingView*>(tabs.GetTabWnd(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetDlgCtrlID(), 13578);
    EXPECT_TRUE(third->IsWindowVisible());
    EXPECT_FALSE(tabs.GetTabWnd(0)->IsWindowVisible());
    EXPECT_EQ(third->initialUpdates, 1);
    EXPECT_EQ(static_cast<CWnd*>(frame.GetActiveView()), third);
    EXPECT_EQ(tabs.GetTabIndex(third), 2);
    tabs.DestroyWindow();
    frame.DestroyWindow();
}

// A page that never got its window goes with the tab window.
TEST(TabWndLaterPages, APageNeverShownGoesWithItsTabWindow) {
    LayoutFrame frame;
    ASSERT_TRUE(frame.Open());
    auto tabs = std::make_unique<LaterTabs>();
    ASSERT_TRUE(tabs->Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 600, 400), &frame, 100));
    for (int page = 0; page < 2; ++page)
        ASSERT_NE(tabs->CreatePane("Seite", RUNTIME_CLASS(TestForm), &frame.context, nullptr), nullptr);
    tabs->DestroyWindow();
    tabs.reset();
    frame.DestroyWindow();
}

TEST(TabDisplay, SwitchesTheMonitorAsTheActiveTabWants) {
    LayoutFrame frame;
    ASSERT_TRUE(frame.Open());
    auto* display = new CVARDOTabDisplay; // deletes itself with its window
    ASSERT_TRUE(display->Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 400, 200), &frame, 101));
    // With a single tab nothing happens, even when it is the monitor.
    CVARDOTabItem* only = display->CreatePane("Monitor", RUNTIME_CLASS(RecordingMonitor), &frame.context, nullptr);
    ASSERT_NE(only, nullptr);
    auto* lone = static_cast<RecordingMonitor*>(only->GetWnd());
    display->UpdateDisplay();
    EXPECT_TRUE(lone->calls.empty());
    display->DestroyWindow();

    display = new CVARDOTabDisplay;
    ASSERT_TRUE(display->Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 400, 200), &frame, 101));
    ASSERT_NE(display->CreatePane("Nachrichten", RUNTIME_CLASS(CListView), &frame.context, nullptr), nullptr);
    CVARDOTabItem* item = display->CreatePane("Monitor", RUNTIME_CLASS(RecordingMonitor), &frame.context, nullptr);
    ASSERT_NE(item, nullptr);
    auto* monitor = static_cast<RecordingMonitor*>(item->GetWnd());
    using Calls = std::vector<std::string>;
    const Calls on{"remove", "stop", "enable", "start"};
    const Calls off{"remove", "stop", "disable"};
    struct Row {
        int tab;
        int startResult;
        Calls calls;
    };
    const Row rows[] = {
        {1, 1, on},                                               // starts
        {1, 1, off},                                              // the next release stops it
        {1, 0, {"remove", "stop", "enable", "start", "disable"}}, // a start that fails
        {1, 1, on},
        {0, 1, off}, // the message list stops it
        {0, 1, {}},  // and nothing more while it is stopped
    };
    int step = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(step++);
        monitor->calls.clear();
        RecordingMonitor::startResult = row.startResult;
        ASSERT_TRUE(display->SetActivePane(row.tab, FALSE));
        display->UpdateDisplay();
        EXPECT_EQ(monitor->calls, row.calls);
    }
    RecordingMonitor::startResult = 1;
    frame.DestroyWindow();
}

} // namespace
