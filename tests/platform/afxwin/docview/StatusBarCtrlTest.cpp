// A status bar reached as its common control: the minimum height reaches the frame's layout,
// pane rectangles and icons by index, and a pane that shows its icon beside its text.
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CStatusBar.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPaintEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class BarFrame : public CFrameWnd {
public:
    CStatusBar status;
};

class StatusBarCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new BarFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Leiste", WS_OVERLAPPEDWINDOW, CRect(0, 0, 500, 300)));
        static const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
        ASSERT_TRUE(frame->status.Create(frame));
        ASSERT_TRUE(frame->status.SetIndicators(kIndicators, 3));
        frame->RecalcLayout();
    }
    void TearDown() override {
        if (frame != nullptr && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
    }
    // Two panes of 120 pixels beside the message line, the second one a clock.
    void ShowAClock() {
        frame->status.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, 120);
        frame->status.SetPaneInfo(2, ID_SEPARATOR, SBPS_NORMAL, 120);
        frame->status.SetPaneText(0, "Bereit");
        frame->status.SetPaneText(2, "30.12.2026 18:00:00");
    }
    int BarHeight() const {
        CRect rect;
        frame->status.GetWindowRect(&rect);
        return rect.Height();
    }
    BarFrame* frame = nullptr;
};

TEST_F(StatusBarCtrlTest, TheControlIsTheBarsWindowAndItsMinimumHeightReachesTheLayout) {
    CStatusBarCtrl& control = frame->status.GetStatusBarCtrl();
    EXPECT_EQ(control.m_hWnd, frame->status.m_hWnd);
    EXPECT_EQ(CWnd::FromHandle(frame->status.m_hWnd), &frame->status); // no second owner
    const int before = BarHeight();
    control.SetMinHeight(before + 17);
    frame->RecalcLayout();
    EXPECT_EQ(BarHeight(), before + 17);
}

TEST_F(StatusBarCtrlTest, RectanglesAndIconsByPane) {
    CStatusBarCtrl& control = frame->status.GetStatusBarCtrl();
    CRect viaControl;
    CRect viaBar;
    ASSERT_TRUE(control.GetRect(2, &viaControl));
    frame->status.GetItemRect(2, &viaBar);
    EXPECT_EQ(viaControl, viaBar);
    EXPECT_FALSE(control.GetRect(3, &viaControl));
    EXPECT_FALSE(control.GetRect(-1, &viaControl));

    // A standard cursor stands in for an icon: both are images of the same table.
    HICON icon = reinterpret_cast<HICON>(::LoadCursor(nullptr, IDC_ARROW));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(control.GetIcon(1), nullptr);
    EXPECT_TRUE(control.SetIcon(1, icon));
    EXPECT_EQ(control.GetIcon(1), icon);
    EXPECT_FALSE(control.SetIcon(5, icon));
    EXPECT_TRUE(control.SetIcon(1, nullptr));
    EXPECT_EQ(control.GetIcon(1), nullptr);
}

// The first and last column of the pane's inside that hold a dark pixel, from the pane's left
// edge; {-1, -1} when there is none.
std::pair<int, int> DarkColumns(CStatusBar& bar, int pane) {
    // The panes are laid out anew first, as before the next paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    CRect rect;
    bar.GetItemRect(pane, &rect);
    const QImage image = afxwin::testing::WidgetOf(bar.m_hWnd)->grab().toImage();
    EXPECT_TRUE(image.rect().contains(QRect(rect.left, rect.top, rect.Width(), rect.Height())))
        << rect.left << "," << rect.top << " " << rect.Width() << "x" << rect.Height() << " in " << image.width() << "x"
        << image.height();
    std::pair<int, int> columns{-1, -1};
    // The frame's own lines stay out: two pixels on each side.
    for (int x = rect.left + 2; x < rect.right - 2; ++x)
        for (int y = rect.top + 2; y < rect.bottom - 2; ++y)
            if (qGray(image.pixel(x, y)) < 100) {
                if (columns.first < 0)
                    columns.first = x - rect.left;
                columns.second = x - rect.left;
                break;
            }
    return columns;
}

TEST_F(StatusBarCtrlTest, APaneShowsItsIconWithItsTextBesideIt) {
    CStatusBar& bar = frame->status;
    bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, 120);
    bar.SetPaneText(1, "WWWW");
    const auto textOnly = DarkColumns(bar, 1);
    ASSERT_GE(textOnly.first, 0);

    QImage black(16, 16, QImage::Format_ARGB32);
    black.fill(Qt::black);
    HICON icon = afxwin::IconFromImage(black);
    ASSERT_TRUE(bar.GetStatusBarCtrl().SetIcon(1, icon));
    const auto withIcon = DarkColumns(bar, 1);
    EXPECT_LT(withIcon.first, textOnly.first) << "the icon at the left edge";
    // The text keeps its width and begins after the icon, a few pixels further than its own
    // indent at the edge.
    EXPECT_GE(withIcon.second, textOnly.second + 10) << "the text beside the icon";
    EXPECT_EQ(bar.GetPaneText(1), "WWWW");

    // Without its icon the text is back at the edge.
    ASSERT_TRUE(bar.GetStatusBarCtrl().SetIcon(1, nullptr));
    EXPECT_EQ(DarkColumns(bar, 1), textOnly);
    ::DestroyIcon(icon);
}

// A bar whose panes are set up anew, pane by pane, as a program adds them: the message pane takes
// what the others leave, and its text stands in it whole.
TEST_F(StatusBarCtrlTest, PanesSetUpAgainLeaveTheMessagePaneTheFreeWidth) {
    CStatusBar& bar = frame->status;
    const UINT indicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    for (int count = 1; count <= 4; ++count) {
        ASSERT_TRUE(bar.SetIndicators(indicators, count));
        for (int pane = 1; pane < count; ++pane)
            bar.SetPaneInfo(pane, ID_SEPARATOR, SBPS_NORMAL, 40);
    }
    frame->RecalcLayout();
    EXPECT_EQ(afxwin::testing::WidgetOf(bar.m_hWnd)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 4);

    const CString text = "WWWWWWWWWWWWWWWWWWWW";
    bar.SetPaneText(0, text);
    const auto columns = DarkColumns(bar, 0);
    CRect message, next;
    bar.GetItemRect(0, &message);
    bar.GetItemRect(1, &next);
    EXPECT_LE(message.left, 4);
    EXPECT_GE(message.right + 8, next.left) << "the message pane ends where the next begins";
    const int textWidth =
        QFontMetrics(afxwin::testing::WidgetOf(bar.m_hWnd)->font()).horizontalAdvance(text.GetString());
    ASSERT_LT(textWidth + 8, message.Width()) << "the bar is wide enough for the text";
    EXPECT_GE(columns.second, textWidth - 4) << "the text's last letter is in the pane";
}

// The paints each of the bar's panes get, and where the bar itself painted (under the panes
// that have no background of their own).
class PanePaints : public QObject {
public:
    explicit PanePaints(QWidget* bar) : m_bar(bar) {
        m_panes = bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        bar->installEventFilter(this);
        for (QLabel* pane : m_panes)
            pane->installEventFilter(this);
    }
    // Paints per pane, in their order on the bar.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (QLabel* pane : Panes())
            counts.push_back(m_counts.value(pane));
        return counts;
    }
    // Where pane `index` painted itself since the last reset, in its own coordinates.
    QRect PaneArea(int index) const { return m_areas.value(Panes()[static_cast<std::size_t>(index)]); }
    // Whether the bar painted nowhere but under pane `index`.
    bool BarPaintedUnder(int index) const {
        return m_barPainted.isEmpty() || Panes()[static_cast<std::size_t>(index)]->geometry().contains(m_barPainted);
    }
    void Reset() {
        m_counts.clear();
        m_areas.clear();
        m_barPainted = QRect();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == m_bar)
            m_barPainted |= static_cast<QPaintEvent*>(event)->rect();
        else {
            ++m_counts[watched];
            m_areas[watched] |= static_cast<QPaintEvent*>(event)->rect();
        }
        return false;
    }

private:
    std::vector<QLabel*> Panes() const {
        std::vector<QLabel*> panes(m_panes.begin(), m_panes.end());
        std::sort(panes.begin(), panes.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        return panes;
    }

    QWidget* m_bar;
    QRect m_barPainted;
    QList<QLabel*> m_panes;
    QHash<QObject*, int> m_counts;
    QHash<QObject*, QRect> m_areas;
};

// A clock's pane changes every second: its new text, or a pane's new icon, repaints that pane
// and neither the others nor the rest of the bar.
TEST_F(StatusBarCtrlTest, ANewTextOrIconRepaintsItsPaneAlone) {
    CStatusBar& bar = frame->status;
    ShowAClock();
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    QWidget* widget = afxwin::testing::WidgetOf(bar.m_hWnd);
    PanePaints paints(widget);
    const auto settle = [] { EXPECT_TRUE(afxwin::testing::RunPosted()) << "the repaints ran"; };
    settle();
    paints.Reset();

    bar.SetPaneText(2, "30.12.2026 18:00:01");
    settle();
    EXPECT_EQ(paints.Counts(), (std::vector<int>{0, 0, 1})) << "the message pane, pane 1, the clock";
    EXPECT_TRUE(paints.BarPaintedUnder(2));
    EXPECT_EQ(bar.GetPaneText(2), "30.12.2026 18:00:01");

    paints.Reset();
    QImage black(16, 16, QImage::Format_ARGB32);
    black.fill(Qt::black);
    HICON icon = afxwin::IconFromImage(black);
    ASSERT_TRUE(bar.GetStatusBarCtrl().SetIcon(1, icon));
    settle();
    EXPECT_EQ(paints.Counts(), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(paints.BarPaintedUnder(1));

    paints.Reset();
    bar.SetPaneText(2, "30.12.2026 18:00:01");
    ASSERT_TRUE(bar.GetStatusBarCtrl().SetIcon(1, icon));
    settle();
    EXPECT_EQ(paints.Counts(), (std::vector<int>{0, 0, 0})) << "the same text and icon again change nothing";
    EXPECT_TRUE(paints.BarPaintedUnder(0));
    ::DestroyIcon(icon);
}

// What the screen holds of pane `index` now, painted by the paints that came before.
QImage PaneOnScreen(CStatusBar& bar, int index) {
    QWidget* widget = afxwin::testing::WidgetOf(bar.m_hWnd);
    CRect pane;
    bar.GetItemRect(index, &pane);
    const QPoint at = widget->mapTo(widget->window(), QPoint(pane.left, pane.top));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), pane.Width(), pane.Height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The same pane painted whole, as a paint of the bar draws it.
QImage PanePaintedWhole(CStatusBar& bar, int index) {
    CRect pane;
    bar.GetItemRect(index, &pane);
    return afxwin::testing::WidgetOf(bar.m_hWnd)
        ->grab(QRect(pane.left, pane.top, pane.Width(), pane.Height()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The connection's icon blinks twice a second beside its pane's text: each change paints the
// icon's square alone, and the pane then shows what a whole paint of it shows.
TEST_F(StatusBarCtrlTest, ABlinkingIconRepaintsItsSquareAloneAndThePaneShowsItWhole) {
    CStatusBar& bar = frame->status;
    bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, 120);
    bar.SetPaneText(1, "Verbunden");
    QImage dark(16, 16, QImage::Format_ARGB32);
    dark.fill(QColor(20, 20, 120));
    QImage light(16, 16, QImage::Format_ARGB32);
    light.fill(Qt::transparent);
    for (int i = 0; i < 16; ++i)
        light.setPixelColor(i, i, QColor(200, 30, 30)); // a diagonal over the bar's own ground
    HICON icons[] = {afxwin::IconFromImage(dark), afxwin::IconFromImage(light)};
    ASSERT_TRUE(bar.GetStatusBarCtrl().SetIcon(1, icons[0]));
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    PanePaints paints(afxwin::testing::WidgetOf(bar.m_hWnd));
    const auto settle = [] { EXPECT_TRUE(afxwin::testing::RunPosted()) << "the repaints ran"; };
    settle();

    for (HICON icon : {icons[1], icons[0], icons[1]}) {
        paints.Reset();
        ASSERT_TRUE(bar.GetStatusBarCtrl().SetIcon(1, icon));
        settle();
        EXPECT_EQ(paints.Counts(), (std::vector<int>{0, 1, 0}));
        EXPECT_LE(paints.PaneArea(1).width(), 16) << "the icon's square";
        EXPECT_LE(paints.PaneArea(1).height(), 16);
        EXPECT_TRUE(paints.BarPaintedUnder(1));
        EXPECT_EQ(PaneOnScreen(bar, 1), PanePaintedWhole(bar, 1)) << "the icon and the text beside it";
    }
    EXPECT_EQ(bar.GetPaneText(1), "Verbunden");
    for (HICON icon : icons)
        ::DestroyIcon(icon);
}

// The layout requests that reach a widget.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::LayoutRequest ? 1 : 0;
        return false;
    }
};

// The pane labels from left to right.
std::vector<QLabel*> PaneLabels(CStatusBar& bar) {
    const QList<QLabel*> labels =
        afxwin::testing::WidgetOf(bar.m_hWnd)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::vector<QLabel*> panes(labels.begin(), labels.end());
    std::sort(panes.begin(), panes.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return panes;
}

// A clock's new second in a pane of its own width changes that pane alone: nothing is laid
// out, and the pane shows the text as the label shows a text of its own. A pane whose width
// follows its text (the message line) is laid out again.
TEST_F(StatusBarCtrlTest, ANewClockTextInAPaneOfItsWidthLaysNothingOutAndShowsTheTextWhole) {
    CStatusBar& bar = frame->status;
    ShowAClock();
    bar.SetPaneText(1, "Sim1 - TCP/IP");
    QWidget* widget = afxwin::testing::WidgetOf(bar.m_hWnd);
    PanePaints paints(widget);
    LayoutRequests layouts(widget);
    const auto clockPainted = [&] { return paints.Counts()[2] > 0; };
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    ASSERT_TRUE(afxwin::testing::RunUntil(clockPainted, 3000));
    const int height = BarHeight();

    for (const char* text : {"30.12.2026 18:00:01", "31.12.2026 23:59:59", "01.01.2027 00:00:00"}) {
        paints.Reset();
        layouts.count = 0;
        bar.SetPaneText(2, text);
        ASSERT_TRUE(afxwin::testing::RunUntil(clockPainted, 3000)) << text;
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(layouts.count, 0) << text;
        EXPECT_EQ(paints.Counts(), (std::vector<int>{0, 0, 1})) << text;
        EXPECT_TRUE(paints.BarPaintedUnder(2)) << text;
        EXPECT_EQ(bar.GetPaneText(2), text);
        const QImage shown = PaneOnScreen(bar, 2);
        ASSERT_FALSE(shown.isNull());
        PaneLabels(bar)[2]->setText(text); // the label's own painting of the same text
        EXPECT_EQ(shown, PanePaintedWhole(bar, 2)) << text;
        QCoreApplication::sendPostedEvents(); // the layout that setting the label's text asks
    }
    EXPECT_EQ(BarHeight(), height);

    layouts.count = 0;
    bar.SetPaneText(0, "Verbindung wird hergestellt, bitte warten");
    EXPECT_TRUE(afxwin::testing::RunUntil([&] { return layouts.count > 0; }, 3000))
        << "the message pane is as wide as its text at least";
    EXPECT_EQ(PaneLabels(bar)[0]->text(), "Verbindung wird hergestellt, bitte warten");
}

} // namespace
