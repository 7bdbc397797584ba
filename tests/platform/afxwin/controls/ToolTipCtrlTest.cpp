// The tooltip control: tools as rectangles of a window and as whole windows, texts given, from
// the string table and asked for with TTN_NEEDTEXT; relayed mouse messages show the tip after
// the initial delay and a click hides it; deactivated, it shows nothing.
#include "ControlsResource.h"
#include "NotifiedParent.h"
#include "afxwin/controls/CStatic.h"
#include "afxwin/controls/CToolTipCtrl.h"
#include "afxwin/testing/WindowTesting.h"
#include "win/Clock.h"

#include <QToolTip>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using afxwin::testing::RunUntil;
using controls_test::NotifiedParent;

constexpr UINT_PTR kHourTool = 5;
constexpr UINT_PTR kAskingTool = 6;

class ToolTips : public ::testing::Test {
protected:
    void SetUp() override {
        m_scale = win::Clock::Scale();
        win::Clock::SetScale(10.0);
        ASSERT_TRUE(clock.Create("12:00", WS_CHILD | WS_VISIBLE, CRect(10, 100, 110, 130), &parent, 77));
        ASSERT_TRUE(tips.Create(&parent, TTS_ALWAYSTIP));
        tips.Activate(TRUE);
        const CRect hour(0, 0, 100, 30), asking(100, 0, 200, 30);
        ASSERT_TRUE(tips.AddTool(&parent, "Stunde", &hour, kHourTool));
        ASSERT_TRUE(tips.AddTool(&parent, LPSTR_TEXTCALLBACK, &asking, kAskingTool));
        ASSERT_TRUE(tips.AddTool(&clock, IDS_TIP_CLOCK));
        parent.answer = [this](NMHDR* header) {
            if (header->code == TTN_NEEDTEXTA) {
                asked.push_back(header->idFrom);
                std::strcpy(reinterpret_cast<NMTTDISPINFOA*>(header)->szText, "R\xFC"
                                                                              "ckfrage");
            }
            return LRESULT{0};
        };
    }
    void TearDown() override {
        QToolTip::hideText(); // the next test starts without a tip
        EXPECT_TRUE(RunUntil([] { return !QToolTip::isVisible(); }, 2000));
        win::Clock::SetScale(m_scale);
    }

    void Move(const CWnd& window, int x, int y, UINT message = WM_MOUSEMOVE) {
        MSG mouse{window.m_hWnd, message, 0, MAKELONG(x, y), 0, {}};
        tips.RelayEvent(&mouse);
    }
    static bool Showing(const QString& text) { return QToolTip::isVisible() && QToolTip::text() == text; }
    // Qt puts a tip away shortly after it is told to.
    static bool Hidden() {
        return RunUntil([] { return !QToolTip::isVisible(); }, 2000);
    }

    NotifiedParent parent;
    CStatic clock;
    CToolTipCtrl tips;
    std::vector<UINT_PTR> asked;
    double m_scale = 1.0;
};

TEST_F(ToolTips, EachToolShowsItsTextAfterTheDelayAndAClickHidesIt) {
    EXPECT_EQ(tips.GetToolCount(), 3);
    Move(parent, 50, 10);
    EXPECT_FALSE(QToolTip::isVisible()); // not before the initial delay
    ASSERT_TRUE(RunUntil([] { return Showing(QStringLiteral("Stunde")); }, 2000));
    Move(parent, 60, 12); // inside the same tool: the tip stays
    EXPECT_TRUE(Showing(QStringLiteral("Stunde")));
    Move(parent, 60, 12, WM_LBUTTONDOWN);
    EXPECT_TRUE(Hidden());

    // The callback tool asks its window each time it shows.
    Move(parent, 150, 10);
    ASSERT_TRUE(RunUntil([] { return Showing(QStringLiteral("R\u00fcckfrage")); }, 2000));
    EXPECT_EQ(asked, (std::vector<UINT_PTR>{kAskingTool}));
    // The whole window's tool: its text from the string table; outside every tool nothing shows.
    Move(clock, 5, 5);
    ASSERT_TRUE(RunUntil([] { return Showing(QStringLiteral("Datum und Uhrzeit")); }, 2000));
    Move(parent, 300, 250);
    EXPECT_TRUE(Hidden());
}

TEST_F(ToolTips, ToolsChangeTheirTextAndRectangleAndGoAway) {
    tips.UpdateTipText("Minute", &parent, kHourTool);
    const CRect lower(0, 40, 100, 70);
    tips.SetToolRect(&parent, kHourTool, &lower);
    char text[80] = {};
    TOOLINFOA info{};
    info.lpszText = text;
    ASSERT_TRUE(tips.GetToolInfo(info, &parent, kHourTool));
    EXPECT_STREQ(text, "Minute");
    EXPECT_EQ(CRect(info.rect), lower);
    Move(parent, 50, 10); // the old place is no tool any more
    Move(parent, 50, 50);
    ASSERT_TRUE(RunUntil([] { return Showing(QStringLiteral("Minute")); }, 2000));

    tips.DelTool(&parent, kHourTool);
    EXPECT_EQ(tips.GetToolCount(), 2);
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(tips.GetToolInfo(info, &parent, kHourTool));
}

TEST_F(ToolTips, DeactivatedShowsNothingAndTheWidthWrapsLongTips) {
    tips.Activate(FALSE);
    Move(parent, 50, 10);
    EXPECT_FALSE(RunUntil([] { return QToolTip::isVisible(); }, 300));

    tips.Activate(TRUE);
    EXPECT_EQ(tips.SetMaxTipWidth(60), -1);
    EXPECT_EQ(tips.GetMaxTipWidth(), 60);
    tips.UpdateTipText("eins zwei drei vier f\xFCnf", &parent, kHourTool);
    Move(parent, 300, 250);
    Move(parent, 50, 10);
    ASSERT_TRUE(RunUntil([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_TRUE(QToolTip::text().contains('\n'));
    EXPECT_EQ(QToolTip::text().simplified(), QStringLiteral("eins zwei drei vier f\u00fcnf"));

    tips.SetDelayTime(TTDT_INITIAL, 1500);
    EXPECT_EQ(tips.GetDelayTime(TTDT_INITIAL), 1500);
    tips.SetDelayTime(200);
    EXPECT_EQ(tips.GetDelayTime(TTDT_AUTOPOP), 2000);
    EXPECT_EQ(tips.GetDelayTime(TTDT_RESHOW), 40);
}

} // namespace
