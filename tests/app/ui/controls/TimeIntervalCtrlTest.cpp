// The time-interval control in a host built from the week interval template, driven with QTest
// on a pinned clock: intervals made, moved, stretched, merged and deleted with the mouse, nudged
// with the keys, and exchanged with the timer editor. Beside it the interval tooltip window.
#include "ControlHost.h"
#include "AppTestSupport.h"
#include "app/model/instructions/CVARDOTimer.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CVARDOTimeIntervalCtrl.h"
#include "app/ui/controls/CVARDOTimeIntervalTooltypWnd.h"
#include "app/ui/dialogs/instructions/CVARDOTimerDlg.h"
#include "afxwin/dialogs/CDialog.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/testing/WindowTesting.h"
#include "afxwin/window/Cursors.h"
#include "win/Locale.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace controltest;
using Pairs = std::vector<std::pair<std::string, std::string>>;

constexpr int kHour = CVARDOTimeIntervalCtrl::kHour;
constexpr int kMinute = CVARDOTimeIntervalCtrl::kMinute;

CVARDOTimer* MakeTimer(const char* id, const char* from, const char* to) {
    auto* timer = new CVARDOTimer;
    timer->SetId(id);
    timer->SetDateTimeFrom(from);
    timer->SetDateTimeTo(to);
    return timer;
}

// The week dialog as the timer editor opens it: the control takes the placeholder's place and
// copies the editor's instruction; OK hands the intervals back, Cancel only counts. It records what
// reaches it, as every host of the gallery does.
class WeekIntervalHost : public Recording<CDialog> {
public:
    explicit WeekIntervalHost(CVARDOTimerDlg& editor) : m_editor(editor) {
        Create(IDD_VARDO_WEEK_TIME_INTERVAL_DLG, nullptr);
        ShowWindow(SW_SHOW);
        Settle();
    }
    ~WeekIntervalHost() override {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_created = m_control.CreateFromStatic(GetDlgItem(IDC_VARDO_TIME_INTERVAL_PLACEHOLDER), this);
        m_initResult = m_control.InitTimers(&m_editor);
        return TRUE;
    }
    void OnOK() override { m_setResult = m_control.SetTimers(&m_editor); }
    void OnCancel() override { ++m_cancels; }

    CVARDOTimeIntervalCtrl m_control;
    CVARDOTimerDlg& m_editor;
    BOOL m_created = FALSE;
    bool m_initResult = false;
    bool m_setResult = false;
    int m_cancels = 0;
};

class TimeIntervalCtrlTest : public ::testing::Test {
protected:
    TimeIntervalCtrlTest() : m_clock(2026, 3, 10, 12, 0, 0) {
        win::SetUserLocale(win::GermanLocale());
        m_editor.m_pTimerInstruction = &m_instruction;
    }

    void Add(const char* id, const char* from, const char* to) { m_instruction.AddTimer(MakeTimer(id, from, to)); }

    // The template's size gives some 9 pixels an hour; the host is made taller, as a user may
    // size the dialog, so that an hour has 12 pixels and every 5 minutes a pixel of its own.
    WeekIntervalHost& Open() {
        m_host = std::make_unique<WeekIntervalHost>(m_editor);
        CRect control;
        Control().GetWindowRect(&control);
        m_host->ScreenToClient(&control);
        const int grow = 24 * 12 + 30 - control.Height();
        CRect window;
        m_host->GetWindowRect(&window);
        m_host->MoveWindow(window.left, window.top, window.Width(), window.Height() + grow);
        Control().MoveWindow(control.left, control.top, control.Width(), control.Height() + grow);
        for (int id : {IDOK, IDCANCEL}) {
            CWnd* button = m_host->GetDlgItem(id);
            CRect place;
            button->GetWindowRect(&place);
            m_host->ScreenToClient(&place);
            button->MoveWindow(place.left, place.top + grow, place.Width(), place.Height());
        }
        Settle();
        EXPECT_EQ(Control().GetHourHeight(), 12);
        return *m_host;
    }
    CVARDOTimeIntervalCtrl& Control() { return m_host->m_control; }

    // The point of a clock time in the middle of the interval column.
    CPoint At(int seconds, int dy = 0) {
        CRect client;
        Control().GetClientRect(&client);
        const int x = (client.left + 12 + Control().GetLabelWidth() + client.right - 12) / 2;
        return CPoint(x, Control().StartTimeToY(seconds) + dy);
    }
    QWidget* W() { return Widget(Control()); }
    void Press(CPoint p) { QTest::mousePress(W(), Qt::LeftButton, {}, QPoint(p.x, p.y)); }
    void Move(CPoint p) { QTest::mouseMove(W(), QPoint(p.x, p.y)); }
    void Release(CPoint p) { QTest::mouseRelease(W(), Qt::LeftButton, {}, QPoint(p.x, p.y)); }
    void Drag(CPoint from, CPoint to) {
        Press(from);
        Move(CPoint(from.x, (from.y + to.y) / 2));
        Move(to);
        Release(to);
        Settle();
    }
    // A press, one movement straight to `to`, and the release there.
    void Jump(CPoint from, CPoint to) {
        Press(from);
        Move(to);
        Release(to);
        Settle();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(W(), key, modifiers);
        Settle();
    }

    // The control's intervals in key order, as (start, end) texts.
    Pairs Intervals() {
        Pairs pairs;
        for (int n = 1; n <= static_cast<int>(Control().GetIntervals().GetCount()); ++n) {
            CString key;
            key.Format("%i", n);
            CVARDOTimer* timer = nullptr;
            if (!Control().GetIntervals().Lookup(key, timer)) {
                ADD_FAILURE() << "no interval under key " << n;
                break;
            }
            EXPECT_EQ(std::string(timer->GetId()), std::string(key));
            pairs.emplace_back(std::string(timer->GetDateTimeFrom()), std::string(timer->GetDateTimeTo()));
        }
        return pairs;
    }

    CWinApp m_app{"TimeIntervalTest"};
    PinnedClock m_clock;
    CVARDOTimerInstruction m_instruction;
    CVARDOTimerDlg m_editor;
    std::unique_ptr<WeekIntervalHost> m_host;
};

TEST_F(TimeIntervalCtrlTest, InitTimersCopiesUpToTheFirstMissingIdAndLogsIt) {
    Add("1", "06:00:00", "07:00:00");
    Add("2", "09:00:00", "10:00:00");
    Add("4", "20:00:00", "21:00:00");
    apptest::LogCapture log;
    WeekIntervalHost& host = Open();
    ASSERT_TRUE(host.m_created);
    EXPECT_FALSE(host.m_initResult);
    EXPECT_EQ(Intervals(), (Pairs{{"06:00:00", "07:00:00"}, {"09:00:00", "10:00:00"}}));
    EXPECT_NE(log.Lines().find("CVARDOTimeIntervalCtrl::InitTimers - Failed to get timer with ID: 3"),
              std::string::npos);
    // The placeholder went; the control has its id and place.
    EXPECT_EQ(host.GetDlgItem(IDC_VARDO_TIME_INTERVAL_PLACEHOLDER), &Control());
    Shot(host, "CVARDOTimeIntervalCtrl_InitTimers");
}

TEST_F(TimeIntervalCtrlTest, APressDragAndReleaseMakesAnIntervalWithItsTooltip) {
    Open();
    Press(At(8 * kHour));
    Move(At(9 * kHour));
    Move(At(10 * kHour + 30 * kMinute));
    Settle();
    CVARDOTimeIntervalTooltypWnd& tooltip = Control().GetTooltip();
    EXPECT_TRUE(tooltip.IsWindowVisible());
    CString text;
    tooltip.GetWindowText(text);
    EXPECT_EQ(std::string(text), "08:00:00 - 10:30:00\n2 Stunde 30 Minute");
    EXPECT_EQ(tooltip.GetAlignment(), 0u); // two lines: left-aligned
    // The tooltip never takes the focus from the control.
    EXPECT_EQ(CWnd::GetFocus(), &Control());
    Shot(*m_host, "CVARDOTimeIntervalCtrl_Dragging");
    afxwin::testing::SaveScreenshot(tooltip.m_hWnd, "CVARDOTimeIntervalCtrl_Tooltip");
    Release(At(10 * kHour + 30 * kMinute));
    Settle();
    EXPECT_FALSE(tooltip.IsWindowVisible());
    EXPECT_EQ(Intervals(), (Pairs{{"08:00:00", "10:30:00"}}));
    ASSERT_NE(Control().GetSelectedInterval(), nullptr);
    EXPECT_EQ(std::string(Control().GetSelectedInterval()->GetDateTimeFrom()), "08:00:00");
    Shot(*m_host, "CVARDOTimeIntervalCtrl_Made");
}

TEST_F(TimeIntervalCtrlTest, AClickOnAFreePartMakesOneMinuteAndUpwardsTheStartFollows) {
    Open();
    Press(At(14 * kHour));
    Release(At(14 * kHour));
    Settle();
    ASSERT_EQ(Intervals(), (Pairs{{"14:00:00", "14:01:00"}}));
    EXPECT_EQ(std::string(Control().BuildTooltipText(*Control().GetSelectedInterval())),
              "14:00:00 - 14:01:00\n 1 Minute");
    Drag(At(20 * kHour), At(18 * kHour));
    EXPECT_EQ(Intervals(), (Pairs{{"14:00:00", "14:01:00"}, {"18:00:00", "20:01:00"}}));
    // A new interval dragged down to 24:00 is discarded on release.
    Drag(At(22 * kHour), At(24 * kHour));
    EXPECT_EQ(Intervals().size(), 2u);
}

TEST_F(TimeIntervalCtrlTest, EdgesAndMiddleStretchAndMoveAndStopAtNeighbours) {
    Add("1", "08:00:00", "10:00:00");
    Add("2", "14:00:00", "16:00:00");
    Open();
    // The bottom edge of the first down to 12:00.
    Drag(At(10 * kHour, -1), At(12 * kHour));
    EXPECT_EQ(Intervals(), (Pairs{{"08:00:00", "12:00:00"}, {"14:00:00", "16:00:00"}}));
    // The top edge of the second up to 13:00.
    Drag(At(14 * kHour), At(13 * kHour));
    EXPECT_EQ(Intervals(), (Pairs{{"08:00:00", "12:00:00"}, {"13:00:00", "16:00:00"}}));
    // The middle of the first moved down by two hours runs into the second and stops there,
    // keeping its length; released at once, the two touch without merging.
    Drag(At(10 * kHour), At(12 * kHour));
    EXPECT_EQ(Intervals(), (Pairs{{"09:00:00", "13:00:00"}, {"13:00:00", "16:00:00"}}));
    // Moved up beyond 00:00, the start stays at 00:00 and the interval shrinks against it.
    Jump(At(14 * kHour + 30 * kMinute), At(1 * kHour));
    EXPECT_EQ(Intervals(), (Pairs{{"00:00:00", "02:30:00"}, {"09:00:00", "13:00:00"}}));
    Shot(*m_host, "CVARDOTimeIntervalCtrl_Moved");
}

TEST_F(TimeIntervalCtrlTest, RestingAgainstANeighbourMergesAfterHalfASecond) {
    Add("1", "08:00:00", "10:00:00");
    Add("2", "12:00:00", "14:00:00");
    Open();
    Press(At(9 * kHour));
    Move(At(10 * kHour));
    Move(At(12 * kHour)); // the end runs into the second's start
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return Control().GetIntervals().GetCount() == 1; }, 3000));
    EXPECT_EQ(Intervals(), (Pairs{{"10:00:00", "14:00:00"}}));
    // The merged interval goes on following the pointer.
    Move(At(11 * kHour));
    Release(At(11 * kHour));
    Settle();
    EXPECT_EQ(Intervals(), (Pairs{{"09:00:00", "13:00:00"}}));
}

TEST_F(TimeIntervalCtrlTest, DraggedOutSidewaysShowsTheBinAndDeletes) {
    Add("1", "08:00:00", "10:00:00");
    Add("2", "12:00:00", "14:00:00");
    Open();
    CRect client;
    Control().GetClientRect(&client);
    Press(At(9 * kHour));
    Move(At(9 * kHour + 30 * kMinute));
    const CPoint outside(client.right + 30, Control().StartTimeToY(9 * kHour + 30 * kMinute));
    Move(outside);
    Settle();
    const QCursor bin = afxwin::CursorOf(m_app.LoadCursor(IDC_VARDO_INTERVAL_DELETE));
    EXPECT_EQ(W()->cursor().pixmap().toImage(), bin.pixmap().toImage());
    EXPECT_FALSE(Control().GetTooltip().IsWindowVisible());
    Release(outside);
    Settle();
    EXPECT_EQ(Intervals(), (Pairs{{"12:00:00", "14:00:00"}}));
    EXPECT_EQ(Control().GetSelectedInterval(), nullptr);
}

TEST_F(TimeIntervalCtrlTest, DeleteRemovesTheSelectedIntervalAndRenumbers) {
    Add("1", "08:00:00", "09:00:00");
    Add("2", "12:00:00", "13:00:00");
    Add("3", "18:00:00", "19:00:00");
    Open();
    Press(At(12 * kHour + 30 * kMinute));
    Release(At(12 * kHour + 30 * kMinute));
    Settle();
    Key(Qt::Key_Delete);
    EXPECT_EQ(Intervals(), (Pairs{{"08:00:00", "09:00:00"}, {"18:00:00", "19:00:00"}}));
    Key(Qt::Key_Delete); // nothing selected any more
    EXPECT_EQ(Intervals().size(), 2u);
}

TEST_F(TimeIntervalCtrlTest, EscapeCancelsADragAndLeavesTheDialogOpen) {
    Add("1", "08:00:00", "10:00:00");
    WeekIntervalHost& host = Open();
    Press(At(15 * kHour));
    Move(At(17 * kHour));
    Key(Qt::Key_Escape);
    Release(At(17 * kHour));
    Settle();
    EXPECT_EQ(Intervals(), (Pairs{{"08:00:00", "10:00:00"}}));
    EXPECT_EQ(Control().GetDragMode(), CVARDOTimeIntervalCtrl::kNone);
    EXPECT_EQ(host.m_cancels, 0);
    EXPECT_TRUE(host.IsWindowVisible());
    // Neither the key nor the drag reached the dialog: no IDCANCEL, no notification.
    EXPECT_TRUE(host.received.empty());
}

// Escape ends a move where it stands: an interval brought to touch the one before it stays an
// interval of its own (only a release merges the two).
TEST_F(TimeIntervalCtrlTest, EscapeAfterAMoveThatTouchesTheIntervalBeforeMergesNothing) {
    Add("1", "08:00:00", "09:00:00");
    Add("2", "12:00:00", "13:00:00");
    Open();
    Press(At(12 * kHour + 30 * kMinute));
    Move(At(9 * kHour + 30 * kMinute)); // the start lands on the first one's end, no overlap
    Key(Qt::Key_Escape);
    Release(At(9 * kHour + 30 * kMinute));
    Settle();
    EXPECT_EQ(Intervals(), (Pairs{{"08:00:00", "09:00:00"}, {"09:00:00", "10:00:00"}}));
}

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Pairs expected;
};

TEST_F(TimeIntervalCtrlTest, UpDownHomeAndEndMoveTheSelectionWithinTheDay) {
    const KeyCase cases[] = {
        {Qt::Key_Down, {}, {{"08:01:00", "10:31:00"}, {"12:00:00", "13:00:00"}}},
        {Qt::Key_Up, {}, {{"07:59:00", "10:29:00"}, {"12:00:00", "13:00:00"}}},
        {Qt::Key_Down, Qt::ShiftModifier, {{"08:00:00", "10:31:00"}, {"12:00:00", "13:00:00"}}},
        {Qt::Key_Up, Qt::ShiftModifier, {{"08:00:00", "10:29:00"}, {"12:00:00", "13:00:00"}}},
        {Qt::Key_Home, {}, {{"00:00:00", "02:30:00"}, {"12:00:00", "13:00:00"}}},
        {Qt::Key_Home, Qt::ShiftModifier, {{"00:00:00", "10:30:00"}, {"12:00:00", "13:00:00"}}},
        // To the end of the day with its length, past the later one: the keys follow start order.
        {Qt::Key_End, {}, {{"12:00:00", "13:00:00"}, {"21:30:00", "00:00:00"}}},
        // Only the end to 24:00 would take the later one inside: nothing moves.
        {Qt::Key_End, Qt::ShiftModifier, {{"08:00:00", "10:30:00"}, {"12:00:00", "13:00:00"}}},
    };
    for (const KeyCase& c : cases) {
        const std::unique_ptr<char[]> keyName(QTest::toString(c.key)); // the caller frees QTest's text
        SCOPED_TRACE(keyName.get());
        m_instruction.RemoveAllTimers();
        Add("1", "08:00:00", "10:30:00");
        Add("2", "12:00:00", "13:00:00");
        Open();
        Press(At(9 * kHour));
        Release(At(9 * kHour));
        Settle();
        Key(c.key, c.modifiers);
        EXPECT_EQ(Intervals(), c.expected);
        m_host.reset();
    }
}

TEST_F(TimeIntervalCtrlTest, TheKeyboardWritesTheEndOfTheDayAsMidnightAndSetTimersAsUnlimited) {
    Add("1", "06:00:00", "07:00:00");
    Add("2", "20:00:00", "22:00:00");
    WeekIntervalHost& host = Open();
    Press(At(21 * kHour));
    Release(At(21 * kHour));
    Settle();
    Key(Qt::Key_End);
    EXPECT_EQ(Intervals(), (Pairs{{"06:00:00", "07:00:00"}, {"22:00:00", "00:00:00"}}));
    // The editor's earlier working intervals are replaced.
    m_editor.m_timers.SetAt("1", MakeTimer("1", "01:00:00", "02:00:00"));
    host.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(host.m_setResult);
    ASSERT_EQ(m_editor.m_timers.GetCount(), 2);
    CVARDOTimer* first = nullptr;
    CVARDOTimer* second = nullptr;
    ASSERT_TRUE(m_editor.m_timers.Lookup("1", first));
    ASSERT_TRUE(m_editor.m_timers.Lookup("2", second));
    EXPECT_EQ(std::string(first->GetDateTimeFrom()), "06:00:00");
    EXPECT_EQ(std::string(second->GetDateTimeFrom()), "22:00:00");
    EXPECT_EQ(std::string(second->GetDateTimeTo()), "unbegrenzt");
    // The control's records are its own copies.
    EXPECT_NE(second, Control().GetSelectedInterval());
}

TEST_F(TimeIntervalCtrlTest, AnUnlimitedEndReadsAsTheEndOfTheDay) {
    Add("1", "22:00:00", "UNBEGRENZT");
    Open();
    CVARDOTimer* first = nullptr;
    ASSERT_TRUE(Control().GetIntervals().Lookup("1", first));
    EXPECT_EQ(std::string(Control().BuildTooltipText(*first)), "22:00:00 - 00:00:00\n2 Stunde");
    // A new interval reaching into it stops at its start.
    Drag(At(20 * kHour), At(23 * kHour));
    EXPECT_EQ(Intervals(), (Pairs{{"20:00:00", "UNBEGRENZT"}}));
}

TEST_F(TimeIntervalCtrlTest, ADraggedEdgeThatMeetsTheOtherRemovesTheInterval) {
    Add("1", "08:00:00", "10:00:00");
    Open();
    Drag(At(10 * kHour, -1), At(8 * kHour));
    EXPECT_TRUE(Intervals().empty());
    EXPECT_EQ(Control().GetSelectedInterval(), nullptr);
    // The control goes on working with nothing left that points at the removed record.
    Drag(At(15 * kHour), At(16 * kHour));
    EXPECT_EQ(Intervals(), (Pairs{{"15:00:00", "16:00:00"}}));
}

TEST_F(TimeIntervalCtrlTest, AMoveOntoTheSameStartAsALongerIntervalIsRefused) {
    Add("1", "08:00:00", "09:00:00");
    Add("2", "12:00:00", "16:00:00");
    Open();
    // From 08:30 to 12:30 in one jump: the start lands on the longer interval's start.
    Jump(At(8 * kHour + 30 * kMinute), At(12 * kHour + 30 * kMinute));
    EXPECT_EQ(Intervals(), (Pairs{{"08:00:00", "09:00:00"}, {"12:00:00", "16:00:00"}}));
}

TEST_F(TimeIntervalCtrlTest, AJumpPastANeighbourKeepsKeyOrderInStartOrder) {
    Add("1", "08:00:00", "09:00:00");
    Add("2", "12:00:00", "13:00:00");
    Open();
    Jump(At(8 * kHour + 30 * kMinute), At(18 * kHour + 30 * kMinute));
    EXPECT_EQ(Intervals(), (Pairs{{"12:00:00", "13:00:00"}, {"18:00:00", "19:00:00"}}));
}

TEST_F(TimeIntervalCtrlTest, HoveringOverAnIntervalShowsItsTooltipAfterASecond) {
    Add("1", "08:00:00", "10:30:00");
    Open();
    const CPoint over = At(9 * kHour);
    afxwin::testing::InjectedCursor cursor(CPoint(100, 100));
    Move(At(9 * kHour, -2));
    Move(over);
    ASSERT_TRUE(afxwin::testing::RunUntil([&] { return Control().GetTooltip().IsWindowVisible() != FALSE; }, 3000));
    CString text;
    Control().GetTooltip().GetWindowText(text);
    EXPECT_EQ(std::string(text), "08:00:00 - 10:30:00\n2 Stunde 30 Minute");
    CRect tip;
    Control().GetTooltip().GetWindowRect(&tip);
    EXPECT_EQ(tip.TopLeft(), CPoint(100 + GetSystemMetrics(SM_CXCURSOR) / 2, 100 + GetSystemMetrics(SM_CYCURSOR) / 2));
    // Leaving the interval hides it again.
    Move(At(20 * kHour));
    Settle();
    EXPECT_FALSE(Control().GetTooltip().IsWindowVisible());
}

TEST_F(TimeIntervalCtrlTest, TheCursorFollowsTheHitZone) {
    Add("1", "08:00:00", "10:00:00");
    Open();
    struct ZoneCase {
        CPoint at;
        UINT cursor;
    };
    const ZoneCase cases[] = {{At(8 * kHour), IDC_VARDO_INTERVAL_START_EDGE},
                              {At(10 * kHour, -1), IDC_VARDO_INTERVAL_END_EDGE},
                              {At(9 * kHour), IDC_VARDO_INTERVAL_MOVE}};
    for (const ZoneCase& c : cases) {
        Move(c.at);
        Settle();
        EXPECT_EQ(W()->cursor().pixmap().toImage(), afxwin::CursorOf(m_app.LoadCursor(c.cursor)).pixmap().toImage())
            << c.cursor;
    }
    Move(At(20 * kHour));
    Settle();
    EXPECT_EQ(W()->cursor().shape(), Qt::ArrowCursor);
    // The drawn cursors point where their pictures say: the arrow's tip, the bar under the arrow.
    EXPECT_EQ(afxwin::CursorOf(m_app.LoadCursor(IDC_VARDO_INTERVAL_MOVE)).hotSpot(), QPoint(1, 1));
    EXPECT_EQ(afxwin::CursorOf(m_app.LoadCursor(IDC_VARDO_INTERVAL_END_EDGE)).hotSpot(), QPoint(16, 27));
}

// A pixel row of a band of columns: one colour throughout, or mixed (a label's ink).
struct BandRow {
    bool uniform;
    QColor colour;
};

BandRow RowOf(const QImage& image, int y, int left, int right) {
    const QColor first = image.pixelColor(left, y);
    for (int x = left + 1; x < right; ++x)
        if (image.pixelColor(x, y) != first)
            return {false, first};
    return {true, first};
}

QColor SystemColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The selected interval's labels stand whole inside their boxes: the head's below its two edge
// lines and above the bar, the foot's below the bar and above its two edge lines. The bar is
// drawn after the labels, so a label it reaches into loses rows; one that reaches the box's
// edge breaks the edge line.
TEST_F(TimeIntervalCtrlTest, TheSelectedIntervalsLabelsStandWholeBetweenTheBoxEdgesAndTheBar) {
    Open();
    Drag(At(9 * kHour), At(13 * kHour));
    ASSERT_EQ(Intervals(), (Pairs{{"09:00:00", "13:00:00"}}));
    ASSERT_NE(Control().GetSelectedInterval(), nullptr);
    Settle();
    const QImage shot = W()->grab().toImage();
    const QColor fill(0, 0, 255); // the interval colour

    // The label's height in ink, drawn alone in the interval font: Arial with a 12-pixel cell.
    int whole = 0;
    {
        CFont font;
        LOGFONT logFont{};
        std::strcpy(logFont.lfFaceName, "Arial");
        logFont.lfHeight = 12;
        ASSERT_TRUE(font.CreateFontIndirect(&logFont));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dc, 80, 30);
        CBitmap* oldBitmap = dc.SelectObject(&bitmap);
        CFont* oldFont = dc.SelectObject(&font);
        dc.FillSolidRect(0, 0, 80, 30, RGB(0, 0, 255));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(255, 255, 0));
        CRect area(0, 0, 80, 30);
        dc.DrawText("09:00:00", &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        for (int y = 0; y < area.bottom; ++y) {
            bool mixed = false;
            for (int x = 1; x < area.right && !mixed; ++x)
                mixed = dc.GetPixel(x, y) != dc.GetPixel(0, y);
            whole += mixed;
        }
        dc.SelectObject(oldFont);
        dc.SelectObject(oldBitmap);
    }
    ASSERT_GT(whole, 4);

    // The band under the labels, inside the bar's columns; its black rows are the bar's outline.
    const int centre = At(0).x;
    const int left = centre - 26;
    const int right = centre + 26;
    int barTop = -1;
    int barBottom = -1;
    for (int y = Control().StartTimeToY(9 * kHour); y < Control().StartTimeToY(13 * kHour); ++y) {
        const BandRow row = RowOf(shot, y, left, right);
        if (row.uniform && row.colour == QColor(Qt::black)) {
            barBottom = y;
            if (barTop < 0)
                barTop = y;
        }
    }
    ASSERT_GT(barBottom, barTop);

    // From the bar outward: the label's ink rows and fill rows, then the two edge lines.
    struct Side {
        const char* name;
        int from, step;
        QColor inner, outer;
    };
    const Side sides[] = {{"head", barTop - 1, -1, SystemColour(COLOR_BTNHIGHLIGHT), SystemColour(COLOR_3DDKSHADOW)},
                          {"foot", barBottom + 1, 1, SystemColour(COLOR_BTNSHADOW), SystemColour(COLOR_3DDKSHADOW)}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        int ink = 0;
        int y = side.from;
        for (; y >= 0 && y < shot.height(); y += side.step) {
            const BandRow row = RowOf(shot, y, left, right);
            if (row.uniform && row.colour != fill)
                break;
            ink += !row.uniform;
        }
        EXPECT_EQ(ink, whole); // no row lost under the bar
        EXPECT_EQ(RowOf(shot, y, left, right).colour, side.inner);
        const BandRow outer = RowOf(shot, y + side.step, left, right);
        EXPECT_TRUE(outer.uniform && outer.colour == side.outer) << "the edge line beyond the label is broken";
    }
}

TEST(TimeIntervalCtrlLabels, AShortControlLabelsFewerHoursAndTwelveHourLocalesMarkAmPm) {
    CWinApp app("TimeIntervalLabels");
    PinnedClock clock(2026, 3, 10, 12, 0, 0);
    ControlHost host("Labels", 640, 700);
    int lastStep = 0;
    for (int height : {640, 320, 200, 120}) {
        CVARDOTimeIntervalCtrl control;
        ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 160, 10 + height), &host, 100));
        const int step = control.GetLabelStep();
        SCOPED_TRACE(height);
        EXPECT_TRUE(step == 1 || step == 2 || step == 3 || step == 4 || step == 6 || step == 8 || step == 12);
        EXPECT_GE(step, lastStep); // fewer labels as the control gets shorter
        lastStep = step;
        if (height == 200)
            Shot(host, "CVARDOTimeIntervalCtrl_Short");
    }
    {
        CVARDOTimeIntervalCtrl tiny;
        ASSERT_TRUE(tiny.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 160, 50), &host, 101));
        EXPECT_EQ(tiny.GetLabelStep(), 0);
    }
    const win::LocaleSetting before = win::UserLocale();
    win::SetUserLocale(win::TwelveHourLocale());
    {
        CVARDOTimeIntervalCtrl control;
        ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 650), &host, 102));
        EXPECT_EQ(std::string(control.GetHourFormat()), "%#I %p");
        EXPECT_EQ(std::string(control.GetTimeFormat()), "%#I:%M:%S");
        // The wider labels leave the whole day on the axis.
        EXPECT_LT(control.StartTimeToY(CVARDOTimeIntervalCtrl::kDayEnd), 640);
        Shot(host, "CVARDOTimeIntervalCtrl_TwelveHours");
    }
    win::SetUserLocale(before);
}

// ---- The tooltip window ----

TEST(TimeIntervalTooltip, SizesToItsLinesAndKeepsOnTheScreen) {
    ControlHost owner("Owner", 200, 100);
    CVARDOTimeIntervalTooltypWnd tip;
    ASSERT_TRUE(tip.Create(&owner, TRUE));
    tip.Track(50, 50, "08:00:00 - 10:30:00");
    EXPECT_EQ(tip.GetAlignment(), static_cast<UINT>(DT_CENTER));
    CRect one;
    tip.GetWindowRect(&one);
    EXPECT_EQ(one.TopLeft(), CPoint(50, 50));
    tip.Track(50, 50, "08:00:00 - 10:30:00\n\n2 Stunde 30 Minute");
    EXPECT_EQ(tip.GetAlignment(), 0u);
    EXPECT_EQ(tip.GetLines().GetCount(), 3);
    CRect three;
    tip.GetWindowRect(&three);
    EXPECT_EQ(three.Height() - one.Height(), 2 * tip.GetLineHeight()); // the empty line counts
    // Near the screen's edges it moves left and up so that it ends at them.
    tip.Track(GetSystemMetrics(SM_CXFULLSCREEN) - 10, GetSystemMetrics(SM_CYFULLSCREEN) - 10, "x\ny");
    CRect edge;
    tip.GetWindowRect(&edge);
    EXPECT_EQ(edge.right, GetSystemMetrics(SM_CXFULLSCREEN));
    EXPECT_EQ(edge.bottom, GetSystemMetrics(SM_CYFULLSCREEN) - 20);
    EXPECT_TRUE(tip.IsWindowVisible());
    afxwin::testing::SaveScreenshot(tip.m_hWnd, "CVARDOTimeIntervalCtrl_TooltipWindow");
    tip.Hide();
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.Track(GetSystemMetrics(SM_CXFULLSCREEN) - 10, GetSystemMetrics(SM_CYFULLSCREEN) - 10, "x\ny");
    EXPECT_TRUE(tip.IsWindowVisible()); // after Hide the same text shows again
    tip.DestroyWindow();
}

TEST(TimeIntervalTooltip, TheShadowDarkensAStripRightAndBelowTheBox) {
    ControlHost owner("Owner", 200, 100);
    CVARDOTimeIntervalTooltypWnd shadowed;
    CVARDOTimeIntervalTooltypWnd plain;
    ASSERT_TRUE(shadowed.Create(&owner, TRUE));
    ASSERT_TRUE(plain.Create(&owner, FALSE));
    shadowed.Track(20, 20, "08:00:00 - 10:30:00");
    plain.Track(20, 120, "08:00:00 - 10:30:00");
    CRect withShadow;
    CRect without;
    shadowed.GetWindowRect(&withShadow);
    plain.GetWindowRect(&without);
    EXPECT_EQ(withShadow.Width() - without.Width(), 5);
    EXPECT_EQ(withShadow.Height() - without.Height(), 5);
    Settle();
    const QImage image = afxwin::testing::WidgetOf(shadowed.m_hWnd)->grab().toImage();
    const int boxRight = image.width() - 5;
    const int boxBottom = image.height() - 5;
    // The dither leaves some pixels of the strip dark and some light; the box's corner beyond
    // the strips' start stays untouched.
    int dark = 0;
    for (int y = boxBottom; y < image.height(); ++y)
        for (int x = 5; x < boxRight; ++x)
            dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    EXPECT_GT(dark, 0);
    EXPECT_LT(dark, (boxRight - 5) * 5);
    EXPECT_EQ(image.pixelColor(1, image.height() - 1), image.pixelColor(2, image.height() - 2));
    afxwin::testing::SaveScreenshot(shadowed.m_hWnd, "CVARDOTimeIntervalCtrl_TooltipShadow");
    shadowed.DestroyWindow();
    plain.DestroyWindow();
}

TEST(TimerEditor, RemoveAllTimersDestroysTheWorkingIntervals) {
    static int destroyed = 0;
    struct Counted : CVARDOTimer {
        ~Counted() override { ++destroyed; }
    };
    CVARDOTimerDlg editor; // no window
    editor.m_timers.SetAt("1", new Counted);
    editor.m_timers.SetAt("2", new Counted);
    EXPECT_TRUE(editor.RemoveAllTimers());
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(editor.m_timers.GetCount(), 0);
}

} // namespace
