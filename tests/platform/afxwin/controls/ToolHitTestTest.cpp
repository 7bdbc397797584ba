// Tips found by hit testing: a window's OnToolHitTest names the tool under the mouse, each hit
// its own tool with its own text, and a click or leaving the window puts the tip away.
#include "afxwin/controls/ToolTipCodes.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/WindowToolTips.h"
#include "win/Clock.h"

#include <QTest>
#include <QToolTip>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using afxwin::testing::RunUntil;
using afxwin::testing::WidgetOf;

constexpr UINT_PTR kHalfTool = 0x42;

// Two halves, each a tool of one id with its own rectangle, whose text the window gives; a
// strip at the bottom is a tool with a text of its own.
class HalvesWindow : public CWnd {
public:
    HalvesWindow() {
        CreateEx(0, nullptr, "Hälften", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200, nullptr, nullptr);
    }
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const override {
        CRect client;
        GetClientRect(&client);
        if (!client.PtInRect(point))
            return -1;
        pTI->hwnd = m_hWnd;
        if (point.y >= 150) {
            pTI->uId = 7;
            pTI->rect = CRect(0, 150, client.right, client.bottom);
            static const char kText[] = "Leiste";
            pTI->lpszText = static_cast<LPSTR>(std::malloc(sizeof kText)); // the layer frees it, as the class library
            std::memcpy(pTI->lpszText, kText, sizeof kText);
            return 7;
        }
        const bool left = point.x < client.Width() / 2;
        pTI->uId = kHalfTool;
        pTI->rect = left ? CRect(0, 0, client.Width() / 2, 150) : CRect(client.Width() / 2, 0, client.right, 150);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        return left ? 1 : 2;
    }
    std::vector<std::string> asked;

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        if (info->hdr.code != TTN_NEEDTEXTA || info->hdr.idFrom != kHalfTool)
            return FALSE;
        POINT cursor{0, 0};
        ::GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        const char* text = cursor.x < 150 ? "links" : "rechts";
        asked.emplace_back(text);
        std::strcpy(info->szText, text);
        *pResult = 0;
        return TRUE;
    }
};

bool Showing(const char* text) {
    return QToolTip::isVisible() && QToolTip::text() == text;
}

TEST(ToolHitTest, EachHitIsAToolWithItsTextAndAClickPutsItAway) {
    const double scale = win::Clock::Scale();
    win::Clock::SetScale(10.0);
    HalvesWindow window;
    QWidget* widget = WidgetOf(window.m_hWnd);
    ASSERT_TRUE(afxwin::EnableToolTips(window, TRUE));

    QTest::mouseMove(widget, QPoint(40, 40));
    EXPECT_TRUE(RunUntil([] { return Showing("links"); }, 3000));
    // The other half has the same id but is another hit: a tool of its own.
    QTest::mouseMove(widget, QPoint(240, 40));
    EXPECT_TRUE(RunUntil([] { return Showing("rechts"); }, 3000));
    EXPECT_EQ(window.asked, (std::vector<std::string>{"links", "rechts"}));
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(240, 40));
    EXPECT_TRUE(RunUntil([] { return !QToolTip::isVisible(); }, 2000));

    // A text the hit test gives itself shows without asking.
    QTest::mouseMove(widget, QPoint(60, 170));
    EXPECT_TRUE(RunUntil([] { return Showing("Leiste"); }, 3000));
    EXPECT_EQ(window.asked.size(), 2u);

    QToolTip::hideText();
    EXPECT_TRUE(RunUntil([] { return !QToolTip::isVisible(); }, 2000));
    afxwin::EnableToolTips(window, FALSE);
    QTest::mouseMove(widget, QPoint(40, 40));
    QTest::qWait(300);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(window.asked.size(), 2u);
    win::Clock::SetScale(scale);
}

} // namespace
