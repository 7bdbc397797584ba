// Ctrl+Tab and Ctrl+Shift+Tab in a tab window: the next or previous shown page, wrapping round,
// through the tab window's own activation, with the keys staying inside the tab window.
#include "afxwin/controls/CEdit.h"
#include "afxwin/docview/CMFCTabCtrl.h"
#include "afxwin/testing/WindowTesting.h"

#include <QTest>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

// Notes every activation, as a tab window that reacts to the shown page does.
class NotingTabs : public CMFCTabCtrl {
public:
    std::vector<int> activated;
    BOOL SetActiveTab(int iTab) override {
        activated.push_back(iTab);
        return CMFCTabCtrl::SetActiveTab(iTab);
    }
};

class TabWindowKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            parent.CreateEx(0, nullptr, "Reiter", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        ASSERT_TRUE(tabs.Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 380, 260), &parent, 100));
        const char* labels[] = {"Nachrichten", "Monitor", "Tabelle", "Grafik"};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            ASSERT_TRUE(pages[i].Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 10, 10), &tabs,
                                        static_cast<UINT>(200 + i)));
            tabs.AddTab(&pages[i], labels[i]);
        }
        tabs.ShowTab(2, FALSE); // hidden pages are passed over
        ASSERT_TRUE(RunUntil([this] { return WidgetOf(parent.m_hWnd)->isVisible(); }, 5000));
        pages[0].SetFocus();
        tabs.activated.clear();
    }
    void Press(Qt::KeyboardModifiers modifiers) { QTest::keyClick(WidgetOf(::GetFocus()), Qt::Key_Tab, modifiers); }

    CWnd parent;
    NotingTabs tabs;
    std::array<CEdit, 4> pages;
};

TEST_F(TabWindowKeysTest, CtrlTabWalksTheShownPagesBothWaysAndWrapsRound) {
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int active;
    };
    const Step steps[] = {
        {Qt::ControlModifier, 1},
        {Qt::ControlModifier, 3}, // past the hidden "Tabelle"
        {Qt::ControlModifier, 0}, // round to the first
        {Qt::ControlModifier | Qt::ShiftModifier, 3},
        {Qt::ControlModifier | Qt::ShiftModifier, 1},
    };
    std::vector<int> expected;
    for (const Step& step : steps) {
        Press(step.modifiers);
        expected.push_back(step.active);
        EXPECT_EQ(tabs.GetActiveTab(), step.active);
        EXPECT_TRUE(pages[static_cast<std::size_t>(step.active)].IsWindowVisible());
        EXPECT_EQ(::GetFocus(), pages[static_cast<std::size_t>(step.active)].m_hWnd)
            << "the keys stay in the tab window";
    }
    EXPECT_EQ(tabs.activated, expected) << "each switch goes through SetActiveTab";
}

TEST_F(TabWindowKeysTest, TabWithoutCtrlAndASingleShownPageSwitchNothing) {
    Press(Qt::NoModifier);
    EXPECT_EQ(tabs.GetActiveTab(), 0);
    tabs.ShowTab(1, FALSE);
    tabs.ShowTab(3, FALSE);
    pages[0].SetFocus();
    Press(Qt::ControlModifier);
    EXPECT_EQ(tabs.GetActiveTab(), 0);
    EXPECT_TRUE(tabs.activated.empty());
}

} // namespace
