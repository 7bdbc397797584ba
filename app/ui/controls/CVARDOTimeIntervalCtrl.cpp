/*
 * Shows one day as a vertical hour axis and lets the user create, move, resize, merge and delete
 * time intervals on it. InitTimers copies the timers of an instruction into m_intervals, the mouse
 * and keyboard change these copies, and SetTimers writes them back to the editor. The table owns
 * its timers under the keys "1" to "n"; InsertTimeInterval and RemoveTimeInterval renumber them
 * through Store. A drag runs from OnLButtonDown through OnMouseMove to OnLButtonUp, and the
 * selection, hover, drag and merge pointers refer to timers of the table, so removal has to clear
 * them. The one exception is m_newInterval, owned by the control until it is inserted.
 */
#include "app/ui/controls/CVARDOTimeIntervalCtrl.h"

#include "app/ui/Resource.h"

#include "afx/AfxResource.h"
#include "afx/COleDateTime.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/window/Cursors.h"
#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "win/Locale.h"
#include "win/Resource.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kClassName[] = "VARDOTimeInterval";
constexpr int kMargin = 12;
// Candidate distances in hours between two labels, ascending so that AdjustSize can take the first
// that fits. They all divide 24, so the 24:00 line gets a label whichever is chosen.
constexpr int kLabelSteps[] = {1, 2, 3, 4, 6, 8, 12};

// The parts of a day's time, the seconds modulo a day.
int Hours(int seconds) {
    return seconds / CVARDOTimeIntervalCtrl::kHour;
}

// GetLocaleInfo returns 0 on failure, also when the text does not fit the buffer; the caller then
// gets an empty string, and its test of the first character simply fails.
CString LocaleText(LCTYPE type) {
    char buffer[16] = {};
    return GetLocaleInfo(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer) > 0 ? CString(buffer) : CString();
}

} // namespace

IMPLEMENT_DYNAMIC(CVARDOTimeIntervalCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVARDOTimeIntervalCtrl, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
ON_WM_KEYDOWN()
ON_WM_TIMER()
END_MESSAGE_MAP()

CVARDOTimeIntervalCtrl::CVARDOTimeIntervalCtrl() {
    // The date has no meaning for the intervals: FormatTime needs some day to which it can add the
    // seconds.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_year = now.GetYear();
    m_month = now.GetMonth();
    m_day = now.GetDay();
}

CVARDOTimeIntervalCtrl::~CVARDOTimeIntervalCtrl() {
    if (::IsWindow(m_tooltip.m_hWnd))
        m_tooltip.DestroyWindow();
    for (HCURSOR cursor : {m_moveCursor, m_startEdgeCursor, m_endEdgeCursor, m_deleteCursor})
        if (cursor != nullptr)
            DestroyCursor(cursor);
    delete m_newInterval;
    RemoveAllTimers();
}

// ---- Creation and size ----

BOOL CVARDOTimeIntervalCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::Create", FALSE, [&]() -> BOOL {
        m_pApp = AfxGetApp();
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOTimeIntervalCtrl::Create - Failed to get main application");
            return FALSE;
        }
        if (m_intervalBrush.m_hObject == nullptr)
            m_intervalBrush.CreateSolidBrush(m_intervalColor);
        // The window class is registered once for the process and shared by every control. The
        // flag is set after success, so a failed registration is tried again by the next Create.
        static bool registered = false;
        if (!registered) {
            WNDCLASS wndClass{CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                              &::DefWindowProc,
                              0,
                              0,
                              AfxGetInstanceHandle(),
                              nullptr,
                              ::LoadCursor(nullptr, IDC_ARROW),
                              GetSysColorBrush(COLOR_BTNFACE),
                              nullptr,
                              kClassName};
            if (RegisterClass(&wndClass) == 0) {
                vardo::LogFailure("CVARDOTimeIntervalCtrl::Create - Failed to register class");
                return FALSE;
            }
            registered = true;
        }
        if (!CreateEx(0, kClassName, "", dwStyle, rect, pParentWnd, nID)) {
            vardo::LogFailure("CVARDOTimeIntervalCtrl::Create - Failed to create time control");
            return FALSE;
        }
        m_moveCursor = m_pApp->LoadCursor(IDC_VARDO_INTERVAL_MOVE);
        m_startEdgeCursor = m_pApp->LoadCursor(IDC_VARDO_INTERVAL_START_EDGE);
        m_endEdgeCursor = m_pApp->LoadCursor(IDC_VARDO_INTERVAL_END_EDGE);
        m_deleteCursor = m_pApp->LoadCursor(IDC_VARDO_INTERVAL_DELETE);
        m_arrowCursor = ::LoadCursor(nullptr, IDC_ARROW);

        m_tooltip.Create(this, TRUE);
        m_tooltip.SetOwner(this);
        m_tooltip.Hide();

        LOGFONT logFont{};
        std::strcpy(logFont.lfFaceName, "Arial");
        logFont.lfHeight = 12;
        m_intervalFont.CreateFontIndirect(&logFont);
        logFont.lfHeight = 13;
        m_labelFont.CreateFontIndirect(&logFont);

        // The user's locale decides the texts. With a 24-hour clock, leading zeros and ":" as
        // separator, 09:15 reads "09:15:00" in a box and its hour label is "09"; with a 12-hour
        // clock the box says "9:15:00" and the label adds the AM or PM text.
        const CString separator = LocaleText(LOCALE_STIME);
        const bool leadingZero = LocaleText(LOCALE_ITLZERO).Left(1) == "1";
        if (LocaleText(LOCALE_ITIME).Left(1) == "1") {
            m_hourFormat = leadingZero ? "%H" : "%#H";
            m_timeFormat = m_hourFormat + separator + "%M" + separator + "%S";
        } else {
            m_hourFormat = "%#I %p";
            m_timeFormat = "%#I" + separator + "%M" + separator + "%S";
        }
        // The window's first size came before the fonts and formats that measure the labels.
        CRect client;
        GetClientRect(&client);
        AdjustSize(client.Width(), client.Height());
        return TRUE;
    });
}

// Puts the control in the place of a static control from a dialog template. Rectangle and id are
// read before the static window is destroyed, because neither can be asked for afterwards, and the
// new window takes over both. The CWnd object of the static stays with the caller.
BOOL CVARDOTimeIntervalCtrl::CreateFromStatic(CWnd* pStatic, CWnd* pParent) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::CreateFromStatic", FALSE, [&]() -> BOOL {
        if (pStatic == nullptr || pParent == nullptr)
            return FALSE;
        CRect rect;
        pStatic->GetWindowRect(&rect);
        pParent->ScreenToClient(&rect);
        const UINT id = static_cast<UINT>(pStatic->GetDlgCtrlID());
        pStatic->DestroyWindow();
        return Create(WS_CHILD | WS_VISIBLE, rect, pParent, id);
    });
}

void CVARDOTimeIntervalCtrl::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    AdjustSize(cx, cy);
}

// Derives the geometry that painting and hit testing share: hour height, label column width and
// label distance. It runs from OnSize, even before Create has made the fonts, and therefore
// accepts a missing label font and measures with the font already in the DC.
void CVARDOTimeIntervalCtrl::AdjustSize(int cx, int cy) {
    vardo::Guarded("CVARDOTimeIntervalCtrl::AdjustSize", [&] {
        // A height of 510 gives (510 - 30) / 24 = 20 pixels an hour. With a label column of 20 the
        // last line would lie at 20 + 10 + 480 = 510, just outside, so the loop below goes down to
        // 19, where it lies at 20 + 9 + 456 = 485.
        m_hourHeight = (cy - 30) / 24;
        CClientDC dc(this);
        CFont* oldFont = m_labelFont.m_hObject != nullptr ? dc.SelectObject(&m_labelFont) : nullptr;
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        const int spacing = metrics.tmHeight * 3 / 2;
        const int room = cy - 20;
        int widest = 0;
        for (int hour = 0; hour <= 24; ++hour)
            widest = std::max(widest, static_cast<int>(dc.GetTextExtent(FormatTime(hour * kHour, m_hourFormat)).cx));
        m_labelWidth = 5 + widest;
        // The label column's width is also the axis's distance from the top: wide labels (those of
        // a 12-hour clock) would push the last hours below the window, where no pointer reaches
        // them, so the hours shrink until the 24:00 line lies inside.
        while (m_hourHeight > 1 && m_labelWidth + m_hourHeight / 2 + 24 * m_hourHeight >= cy)
            --m_hourHeight;
        // Takes the smallest step whose share of the height exceeds one and a half text lines.
        // With 490 pixels of room and a spacing of 19, step 1 gives 19 and fails, step 2 gives 39
        // and is taken. When no step fits, 0 remains and OnPaint draws no labels.
        m_labelStep = 0;
        for (int step : kLabelSteps)
            if (room * step / 25 > spacing) {
                m_labelStep = step;
                break;
            }
        if (oldFont != nullptr)
            dc.SelectObject(oldFont);
    });
}

// ---- The timer editor ----

bool CVARDOTimeIntervalCtrl::InitTimers(IVARDOTimerEditor* pTimerDlg) {
    // Replaces the table with copies, so the instruction's own timers stay unchanged while the
    // user edits. The instruction must number its timers "1" to its count: a missing number stops
    // the loop with false, and the intervals copied until then stay in the table.
    return vardo::Guarded("CVARDOTimeIntervalCtrl::InitTimers", false, [&] {
        RemoveAllTimers();
        const CVARDOTimerInstruction* instruction = pTimerDlg != nullptr ? pTimerDlg->m_pTimerInstruction : nullptr;
        if (instruction == nullptr)
            return false;
        for (int n = 1; n <= instruction->GetTimerCount(); ++n) {
            const CString key = vardo::DecimalText(n);
            const CVARDOTimer* timer = instruction->getTimerWithId(key);
            if (timer == nullptr) {
                vardo::LogFailure("CVARDOTimeIntervalCtrl::InitTimers - Failed to get timer with ID: " + key);
                return false;
            }
            auto* copy = new CVARDOTimer;
            copy->SetId(timer->GetId());
            copy->SetDateTimeFrom(timer->GetDateTimeFrom());
            copy->SetDateTimeTo(timer->GetDateTimeTo());
            m_intervals.SetAt(copy->GetId(), copy);
        }
        return true;
    });
}

// Replaces the editor's timers with new copies, which the editor's table then holds. Call it while
// the window still exists: OnDestroy empties m_intervals, and a later call would clear the
// editor's timers and put nothing in their place.
bool CVARDOTimeIntervalCtrl::SetTimers(IVARDOTimerEditor* pTimerDlg) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::SetTimers", false, [&] {
        if (pTimerDlg == nullptr)
            return false;
        pTimerDlg->RemoveAllTimers();
        const CString unlimited = vardo::LoadText(IDS_VARDO_UNLIMITED);
        for (int n = 1; n <= static_cast<int>(m_intervals.GetCount()); ++n) {
            const CString key = vardo::DecimalText(n);
            CVARDOTimer* timer = nullptr;
            if (!m_intervals.Lookup(key, timer))
                continue;
            auto* copy = new CVARDOTimer;
            copy->SetId(timer->GetId());
            copy->SetDateTimeFrom(timer->GetDateTimeFrom());
            const CString end = timer->GetDateTimeTo();
            // MoveSelectedInterval writes the end of the day as "00:00:00", while WriteEnd writes
            // the unlimited text. Both leave the control in the same form, in the current
            // language.
            copy->SetDateTimeTo(end.CompareNoCase("00:00:00") == 0 ? unlimited : end);
            pTimerDlg->m_timers.SetAt(copy->GetId(), copy);
        }
        return true;
    });
}

bool CVARDOTimeIntervalCtrl::RemoveAllTimers() {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::RemoveAllTimers", false, [&] {
        IVARDOTimerEditor::DeleteTimers(m_intervals);
        // An interval still being drawn is not in the table and survives, so the drag may keep
        // pointing to it. The other pointers refer to timers that have just been deleted and must
        // be cleared.
        m_dragged = m_dragged == m_newInterval ? m_dragged : nullptr;
        m_selected = m_hover = m_mergeTarget = m_mergeSource = nullptr;
        return true;
    });
}

// ---- Texts and the table ----

CString CVARDOTimeIntervalCtrl::TimeToString(int seconds) {
    // Adding a day before the second modulo brings negative values into range: -60 becomes 86340,
    // "23:59:00". The end of the day, 86400, becomes "00:00:00" like its start, so the text alone
    // does not tell them apart; ReadSpan does that for an end.
    seconds = ((seconds % kDayEnd) + kDayEnd) % kDayEnd;
    CString text;
    text.Format("%s:%s:%s", static_cast<LPCSTR>(vardo::TwoDigitText(Hours(seconds))),
                static_cast<LPCSTR>(vardo::TwoDigitText(seconds % kHour / kMinute)),
                static_cast<LPCSTR>(vardo::TwoDigitText(seconds % kMinute)));
    return text;
}

bool CVARDOTimeIntervalCtrl::IsUnlimited(const CString& text) const {
    // The current language's text, and the program's own, which records written before a change
    // of language carry.
    const CString current = vardo::LoadText(IDS_VARDO_UNLIMITED);
    char builtIn[64] = {};
    ::LoadString(AfxGetInstanceHandle(), IDS_VARDO_UNLIMITED, builtIn, sizeof builtIn);
    // A text that failed to load is left out of the comparison; otherwise an empty time would
    // match it and count as unlimited.
    return (!current.IsEmpty() && text.CompareNoCase(current) == 0) ||
           (builtIn[0] != '\0' && text.CompareNoCase(builtIn) == 0);
}

// Gives the seconds since midnight. Unlimited text and text that cannot be parsed both give 0, so
// a caller that needs the end of the day must go through ReadSpan or treat 0 itself.
int CVARDOTimeIntervalCtrl::ReadTime(const CString& text) const {
    if (IsUnlimited(text))
        return 0;
    COleDateTime time;
    if (!time.ParseDateTime(text, 0, LOCALE_USER_DEFAULT))
        return 0;
    return time.GetHour() * kHour + time.GetMinute() * kMinute + time.GetSecond();
}

// Turns the two texts into seconds that can be compared. An end of 0, or one before the start,
// means the end of the day: 22:00 to "00:00:00" becomes 79200 to 86400, and 10:00 to 09:00 becomes
// 36000 to 86400.
CVARDOTimeIntervalCtrl::Span CVARDOTimeIntervalCtrl::ReadSpan(const CVARDOTimer& timer) const {
    Span span{ReadTime(timer.GetDateTimeFrom()), ReadTime(timer.GetDateTimeTo())};
    if (span.end == 0 || span.end < span.start)
        span.end = kDayEnd;
    return span;
}

// The counterpart of ReadSpan: an end of 86400 becomes "00:00:00" and is then stored as the
// unlimited text, which reads back as the end of the day.
void CVARDOTimeIntervalCtrl::WriteEnd(CVARDOTimer& timer, int seconds) const {
    CString text = TimeToString(seconds);
    if (text == "00:00:00")
        text = vardo::LoadText(IDS_VARDO_UNLIMITED);
    timer.SetDateTimeTo(text);
}

// Adding 86400 seconds lands on midnight of the next day, so the line at the bottom of the axis is
// labelled as hour zero in the user's format.
CString CVARDOTimeIntervalCtrl::FormatTime(int seconds, const CString& format) const {
    const COleDateTime day(m_year, m_month, m_day, 0, 0, 0);
    return (day + COleDateTimeSpan(0, 0, 0, seconds)).Format(format);
}

// Lists the timers by counting through the keys instead of walking the map, whose own order says
// nothing about time. The list stops at the first missing key; one shorter than the table
// therefore tells a caller that the numbering is broken.
std::vector<CVARDOTimer*> CVARDOTimeIntervalCtrl::Ordered(const char* where) const {
    std::vector<CVARDOTimer*> timers;
    for (int n = 1; n <= static_cast<int>(m_intervals.GetCount()); ++n) {
        const CString key = vardo::DecimalText(n);
        CVARDOTimer* timer = nullptr;
        if (!m_intervals.Lookup(key, timer) || timer == nullptr) {
            vardo::LogFailure(CString(where) + key);
            break;
        }
        timers.push_back(timer);
    }
    return timers;
}

// Rebuilds the table from the list and numbers it from "1" without gaps, setting each timer's id
// to its key. RemoveAll drops the entries and not the timers, so a timer left out of the list is
// no longer owned by the table and the caller must delete it.
void CVARDOTimeIntervalCtrl::Store(const std::vector<CVARDOTimer*>& timers) {
    m_intervals.RemoveAll();
    for (size_t i = 0; i < timers.size(); ++i) {
        const CString key = vardo::DecimalText(static_cast<int>(i + 1));
        timers[i]->SetId(key);
        m_intervals.SetAt(key, timers[i]);
    }
}

void CVARDOTimeIntervalCtrl::KeepStartOrder() {
    std::vector<CVARDOTimer*> timers =
        Ordered("CVARDOTimeIntervalCtrl::KeepStartOrder - Failed to get timer with ID: ");
    // Storing an incomplete list would lose the timers behind the gap, so the table is left as it
    // is.
    if (static_cast<int>(timers.size()) != static_cast<int>(m_intervals.GetCount()))
        return;
    std::stable_sort(timers.begin(), timers.end(), [&](const CVARDOTimer* a, const CVARDOTimer* b) {
        return ReadTime(a->GetDateTimeFrom()) < ReadTime(b->GetDateTimeFrom());
    });
    Store(timers);
}

// Returns the position counted from 1, which is also the key, or 0 for a timer that is not in the
// table. UpdateIntervalWithId takes 0 as a request to redraw everything.
int CVARDOTimeIntervalCtrl::KeyOf(const CVARDOTimer* timer) const {
    const std::vector<CVARDOTimer*> timers = Ordered("CVARDOTimeIntervalCtrl::KeyOf - Failed to get timer with ID: ");
    const auto found = std::find(timers.begin(), timers.end(), timer);
    return found == timers.end() ? 0 : static_cast<int>(found - timers.begin()) + 1;
}

// ---- Geometry ----

int CVARDOTimeIntervalCtrl::StartTimeToY(int seconds) const {
    CRect client;
    GetClientRect(&client);
    const int hours = std::min(Hours(seconds), 24);
    const int minutes = hours == 24 ? 0 : seconds % kHour / kMinute;
    return client.top + m_labelWidth + m_hourHeight / 2 + hours * m_hourHeight + minutes * m_hourHeight / 60;
}

// As an end, 0 means midnight at the bottom of the axis and not the line at the top.
int CVARDOTimeIntervalCtrl::EndTimeToY(int seconds) const {
    return StartTimeToY(seconds == 0 ? kDayEnd : seconds);
}

CRect CVARDOTimeIntervalCtrl::GetIntervalRect(const CVARDOTimer& timer) const {
    CRect client;
    GetClientRect(&client);
    const Span span = ReadSpan(timer);
    return CRect(client.left + kMargin + m_labelWidth, StartTimeToY(span.start), client.right - kMargin,
                 EndTimeToY(span.end));
}

// The reverse of StartTimeToY. With strict set, as for a button press, points outside the axis are
// refused; during a drag the result is clamped to the range 0 to kDayEnd. Whole pixels limit the
// precision: with 19 pixels an hour, row 228 reads as 10 hours and 9 * 60 / 19 = 28 minutes,
// although 10:30 is drawn there.
bool CVARDOTimeIntervalCtrl::PointToTime(CPoint point, bool strict, int& seconds) const {
    CRect client;
    GetClientRect(&client);
    CRect area(client.left, client.top + kMargin, client.right, client.bottom - kMargin);
    if (strict) {
        area.DeflateRect(kMargin, 0);
        area.left += m_labelWidth;
        if (!area.PtInRect(point))
            return false;
    }
    // AdjustSize can leave an hour height of zero or less in a very low window, which must not
    // become a divisor.
    const int height = std::max(m_hourHeight, 1);
    const int d = std::max(0, static_cast<int>(point.y) - (client.top + m_labelWidth) - m_hourHeight / 2);
    const int hours = d / height;
    const int minutes = (d % height) * 60 / height;
    // The 24:00 line itself still counts as the end of the day; a press below it is refused.
    if (strict && hours >= 24 && !(hours == 24 && minutes == 0))
        return false;
    seconds = hours >= 24 ? kDayEnd : hours * kHour + minutes * kMinute;
    return true;
}

// Tells which timer lies under the point and which part of it was hit. Only the sides of the
// window count as outside, which is the zone for deleting; a point above or below is still
// compared with the intervals. Within the window just the row matters, so the margins beside a box
// belong to it too.
CVARDOTimer* CVARDOTimeIntervalCtrl::HitTest(CPoint point, int& zone) {
    CRect client;
    GetClientRect(&client);
    zone = kNone;
    if (point.x < client.left || point.x > client.right) {
        zone = kOutside;
        return nullptr;
    }
    for (CVARDOTimer* timer : Ordered("CVARDOTimeIntervalCtrl::HitTest - Failed to get timer with ID: ")) {
        const CRect rect = GetIntervalRect(*timer);
        // Edges are tested before the body, and earlier intervals before later ones. Where one
        // interval ends and the next starts at row 100, rows 98 to 100 take the end edge of the
        // first and row 101 the start edge of the second.
        if (std::abs(rect.top - point.y) < 2)
            zone = kStartEdge;
        else if (std::abs(rect.bottom - point.y - 1) < 2)
            zone = kEndEdge;
        else if (rect.top <= point.y && point.y <= rect.bottom)
            zone = kMove;
        if (zone != kNone)
            return timer;
    }
    return nullptr;
}

HCURSOR CVARDOTimeIntervalCtrl::CursorOf(int zone) const {
    switch (zone) {
    case kStartEdge:
        return m_startEdgeCursor;
    case kEndEdge:
        return m_endEdgeCursor;
    case kMove:
        return m_moveCursor;
    case kOutside:
        return m_deleteCursor;
    default:
        return m_arrowCursor;
    }
}

// ---- Painting ----

void CVARDOTimeIntervalCtrl::OnPaint() {
    vardo::Guarded("CVARDOTimeIntervalCtrl::OnPaint", [&] {
        CPaintDC paintDC(this);
        CRect client;
        GetClientRect(&client);
        CDC memoryDC;
        CBitmap bitmap;
        // Everything is drawn into a bitmap and copied in one step, which avoids flicker; if the
        // bitmap or its DC cannot be made, drawing goes straight to the window.
        const bool offScreen = memoryDC.CreateCompatibleDC(&paintDC) &&
                               bitmap.CreateCompatibleBitmap(&paintDC, client.Width(), client.Height());
        CDC& dc = offScreen ? memoryDC : static_cast<CDC&>(paintDC);
        CBitmap* oldBitmap = offScreen ? memoryDC.SelectObject(&bitmap) : nullptr;

        CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
        CBrush background(RGB(198, 198, 255));
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&background);
        CFont* oldFont = dc.SelectObject(&m_labelFont);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc.SetBkMode(TRANSPARENT);
        dc.Rectangle(&client);

        CPen shadowPen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        CPen lightPen(PS_SOLID, 1, GetSysColor(COLOR_3DLIGHT));
        const int m = m_labelWidth;
        const int h = m_hourHeight;
        for (int hour = 0; hour <= 24; ++hour) {
            const int y = StartTimeToY(hour * kHour);
            // A step of 0 means that no labels fit. Testing it first also keeps the remainder from
            // dividing by zero.
            if (m_labelStep >= 1 && hour % m_labelStep == 0) {
                CRect label(client.left + m / 2, y - m_labelStep * h / 2, client.left + m / 2 + m - 5,
                            y + m_labelStep * h / 2);
                dc.DrawText(FormatTime(hour * kHour, m_hourFormat), &label, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            }
            dc.SelectObject(&shadowPen);
            dc.MoveTo(client.left + m / 2 + m, y);
            dc.LineTo(client.right - m / 2, y);
            dc.SelectObject(&lightPen);
            dc.MoveTo(client.left + m / 2 + m, y + 1);
            dc.LineTo(client.right - m / 2, y + 1);
        }
        dc.SelectObject(&pen);

        CRect groove(client.left, client.top + m, client.right, client.bottom - m);
        groove.DeflateRect(10, 0);
        groove.left += m;
        // Deflating by half the width less one on both sides leaves a groove 2 or 3 pixels wide in
        // the middle, whichever makes the width even or odd.
        const int narrow = groove.Width() / 2 - 1;
        groove.DeflateRect(narrow, 0);
        dc.FillSolidRect(&groove, GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&groove, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_3DLIGHT));
        groove.DeflateRect(0, 1);
        groove.left += 1;
        dc.Draw3dRect(&groove, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));

        dc.SelectObject(&m_intervalFont);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        drawTimeIntervals(dc);
        if (m_newInterval != nullptr) {
            const int start = ReadTime(m_newInterval->GetDateTimeFrom());
            const int end = ReadTime(m_newInterval->GetDateTimeTo());
            if (end > start) {
                dc.SelectObject(&m_intervalBrush);
                DrawTimeInterval(dc, GetIntervalRect(*m_newInterval), start, end, true);
            }
        }
        // The original objects are selected back before the local pen, brush and bitmap are
        // destroyed, as GDI does not delete an object that is still selected into a DC.
        dc.SelectObject(oldFont);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
        if (offScreen) {
            CRect clip;
            paintDC.GetClipBox(&clip);
            paintDC.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &memoryDC, clip.left, clip.top, SRCCOPY);
            memoryDC.SelectObject(oldBitmap);
        }
    });
}

void CVARDOTimeIntervalCtrl::drawTimeIntervals(CDC& dc) {
    for (CVARDOTimer* timer : Ordered("CVARDOTimeIntervalCtrl::drawTimeIntervals - Failed to get timer with ID: ")) {
        const Span span = ReadSpan(*timer);
        dc.SelectObject(&m_intervalBrush);
        DrawTimeInterval(dc, GetIntervalRect(*timer), span.start, span.end, timer == m_selected);
    }
}

// Draws a box with the start time on top and one with the end time at the bottom, joined by a bar
// a third as wide. It uses the pen, brush and font already selected into the DC, so callers must
// select the interval brush and font beforehand.
void CVARDOTimeIntervalCtrl::DrawTimeInterval(CDC& dc, CRect rect, int start, int end, bool selected) {
    const CString startText = FormatTime(start, m_timeFormat);
    const CString endText = FormatTime(end, m_timeFormat);
    const int third = rect.Width() / 3;
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int lineHeight = metrics.tmHeight + 2;
    auto box = [&](CRect area) {
        dc.Rectangle(&area);
        if (selected) {
            dc.Draw3dRect(&area, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DDKSHADOW));
            area.DeflateRect(1, 1);
        }
        dc.Draw3dRect(&area, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    };
    // Too low for one line of text, the interval becomes a plain box. With a text height of 12 the
    // line height is 14, so this holds below 16 pixels.
    if (rect.Height() < lineHeight + 2) {
        box(rect);
        return;
    }
    CRect foot(rect.left, rect.bottom - lineHeight, rect.right, rect.bottom);
    box(foot);
    dc.SetTextColor(selected ? RGB(255, 255, 0) : RGB(255, 255, 255));
    const int footTop = foot.top;
    foot.top += 2;
    dc.DrawText(endText, &foot, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The head is drawn after the foot, so when the two overlap in a low interval the start time
    // stays on top.
    CRect head(rect.left, rect.top, rect.right, rect.top + lineHeight);
    box(head);
    dc.DrawText(startText, &head, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    CRect bar(rect.left + third, head.bottom - 1, rect.right - third, footTop + 1);
    // With a line height of 14 the bar is 26 pixels shorter than the interval, so up to a height
    // of 27 there is no gap to bridge.
    if (bar.Height() <= 1)
        return;
    dc.Rectangle(bar.left, bar.top - 3, bar.right, bar.bottom + 3);
    auto column = [&](int x, int colour) {
        CPen pen(PS_SOLID, 1, GetSysColor(colour));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(x, bar.top);
        dc.LineTo(x, bar.bottom);
        dc.SelectObject(old);
    };
    if (selected) {
        column(bar.left, COLOR_3DDKSHADOW);
        column(bar.right - 1, COLOR_3DDKSHADOW);
        bar.DeflateRect(1, 0);
    }
    column(bar.left, COLOR_BTNHIGHLIGHT);
    column(bar.right - 1, COLOR_BTNSHADOW);
}

// ---- Mouse ----

void CVARDOTimeIntervalCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOTimeIntervalCtrl::OnLButtonDown", [&] {
        m_dragged = nullptr;
        m_tooltip.Hide();
        m_hoverRect.SetRectEmpty();
        KillTimer(kHoverTimer);
        m_pressY = point.y;
        int time = 0;
        if (PointToTime(point, true, time)) {
            int zone = kNone;
            CVARDOTimer* timer = HitTest(point, zone);
            m_dragMode = zone;
            m_dragged = timer;
            if (timer == nullptr) {
                delete m_newInterval;
                m_newInterval = new CVARDOTimer;
                m_newInterval->SetDateTimeFrom(TimeToString(time));
                // A new interval starts one minute long, for example 10:28 to 10:29. Which end the
                // pointer pulls is left open until OnMouseMove sees the first vertical movement.
                m_newInterval->SetDateTimeTo(TimeToString(time + kMinute));
                m_dragged = m_newInterval;
                m_directionPending = TRUE;
            } else {
                ChangeSelection(timer);
            }
            m_anchorTime = time;
            // Capture keeps the mouse messages coming when the pointer leaves the window, which
            // dragging an interval out to delete it depends on.
            SetCapture();
        } else {
            ChangeSelection(nullptr);
        }
        if (m_dragged != nullptr) {
            // A copy of the values before the drag, from which OnLButtonUp restores the interval
            // after a mere click or a drop onto a neighbour.
            m_dragBackup = *m_dragged;
            CRect window;
            GetWindowRect(&window);
            m_tooltip.Track(window.right + 5, window.top + window.Height() / 2, BuildTooltipText(*m_dragged));
        }
        CWnd::OnLButtonDown(nFlags, point);
    });
}

// Without a drag it sets the cursor and the hover tooltip. During one it computes the new span
// from the pointer, writes it into the dragged timer at once, corrects it against a neighbour and
// repaints. The table's key order is not touched here; that waits for the end of the drag.
void CVARDOTimeIntervalCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOTimeIntervalCtrl::OnMouseMove", [&] {
        CWnd::OnMouseMove(nFlags, point);
        int zone = kNone;
        HitTest(point, zone);
        if (m_dragged == nullptr) {
            ::SetCursor(CursorOf(zone));
            SetInfoWindow(point);
            return;
        }
        // The interval keeps its last place while the pointer is beside the window; the removal
        // itself happens when the button is released there.
        if (m_dragMode == kMove && zone == kOutside) {
            m_tooltip.Hide();
            ::SetCursor(m_deleteCursor);
            return;
        }
        const bool making = m_dragged == m_newInterval;
        if (making && m_directionPending) {
            if (point.y == m_pressY)
                return;
            m_dragMode = point.y > m_pressY ? kEndEdge : kStartEdge;
            m_directionPending = FALSE;
        }
        const CVARDOTimer before = *m_dragged;
        const CRect oldRect = GetIntervalRect(*m_dragged);
        Span span = ReadSpan(*m_dragged);
        const int length = span.end - span.start;
        int time = 0;
        if (!PointToTime(point, false, time)) {
            m_tooltip.Hide();
            return;
        }
        ::SetCursor(CursorOf(m_dragMode));
        switch (m_dragMode) {
        case kStartEdge:
        case kEndEdge: {
            if (m_dragMode == kStartEdge)
                span.start = time == kDayEnd ? 0 : time;
            else
                span.end = time;
            // A table interval dragged to less than a minute is removed; a new one only hides.
            const int newLength = (span.end < span.start ? kDayEnd : span.end) - span.start;
            if (!making && newLength < kMinute) {
                RemoveTimeInterval(m_dragged);
                m_dragged = nullptr;
                m_tooltip.Hide();
                Invalidate();
                return;
            }
            break;
        }
        case kMove: {
            // The shift counts from the previous pointer time, not from the press, because
            // m_anchorTime is moved on at the end of each accepted step.
            const int shift = time - m_anchorTime;
            span.start += shift;
            span.end += shift;
            // Both ends are held inside the day separately, so an interval pushed against the edge
            // gets shorter: 22:00 to 23:30 shifted by an hour becomes 23:00 to 24:00.
            span.start = std::max(span.start, 0);
            span.end = std::min(span.end, static_cast<int>(kDayEnd));
            if (TimeToString(span.start) == TimeToString(span.end)) {
                if (time > m_anchorTime)
                    span.end = kDayEnd;
                else if (time < m_anchorTime)
                    span.start = 0;
            }
            break;
        }
        default:
            return;
        }
        m_dragged->SetDateTimeFrom(TimeToString(span.start));
        WriteEnd(*m_dragged, span.end);

        int kind = 0;
        bool mergeStarted = false;
        if (CVARDOTimer* other = GetIntervalOverlapped(*m_dragged, kind)) {
            // One interval would lie inside the other, so this step is undone. The anchor time is
            // not moved on, and the next step still measures from the last accepted position.
            if (kind == 1) {
                *m_dragged = before;
                InvalidateRect(&oldRect);
                UpdateWindow();
                return;
            }
            // The dragged interval runs over the end of an earlier one and is placed right behind
            // it. With the other at 08:00 to 10:00, a one-hour interval moved to 09:30 becomes
            // 10:00 to 11:00, its length kept. The earlier one becomes the merge target, since
            // merging extends the target's end.
            if (kind == 3) {
                m_dragged->SetDateTimeFrom(other->GetDateTimeTo());
                if (m_dragMode == kMove)
                    WriteEnd(*m_dragged, ReadTime(m_dragged->GetDateTimeFrom()) + length);
                if (!making) {
                    m_mergeTarget = other;
                    m_mergeSource = m_dragged;
                }
            } else if (kind == 2) {
                m_dragged->SetDateTimeTo(other->GetDateTimeFrom());
                if (m_dragMode == kMove)
                    m_dragged->SetDateTimeFrom(TimeToString(ReadTime(m_dragged->GetDateTimeTo()) - length));
                if (!making) {
                    m_mergeTarget = m_dragged;
                    m_mergeSource = other;
                }
            }
            if (!making) {
                // Holding the interval against its neighbour for kMergeDelay merges the two in
                // OnTimer. Another overlapping step sets the same timer again and so restarts the
                // wait.
                SetTimer(kMergeTimer, kMergeDelay, nullptr);
                mergeStarted = true;
            }
        }
        const CRect newRect = GetIntervalRect(*m_dragged);
        const bool moved = newRect != oldRect;
        if (moved) {
            InvalidateRect(&oldRect);
            InvalidateRect(&newRect);
            UpdateWindow();
            SetInfoWindow(point);
        }
        // Moving to a place without an overlap calls off the merge. Mouse messages that leave the
        // rectangle unchanged let the wait go on.
        if (!mergeStarted && moved)
            StopMerge();
        m_anchorTime = time;
    });
}

// Ends the drag in one of four ways: a click restores the interval, a move released beside the
// window deletes it, a new interval is inserted or discarded, and a changed one is put back into
// the table in order.
void CVARDOTimeIntervalCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOTimeIntervalCtrl::OnLButtonUp", [&] {
        SetFocus();
        m_tooltip.Hide();
        ::SetCursor(m_arrowCursor);
        // Called first, so a merge cannot start once the button is up.
        StopMerge();
        // Also after an Escape that ended the drag before the button came up.
        if (m_dragged != nullptr || ::GetCapture() == m_hWnd)
            ReleaseCapture();
        CRect client;
        GetClientRect(&client);
        // A release less than two pixels in height from the press counts as a click, and the small
        // shifts that OnMouseMove may have written are taken back.
        const bool click = m_dragged != nullptr && client.PtInRect(point) && m_newInterval == nullptr &&
                           std::abs(m_pressY - point.y) < 2;
        if (click) {
            *m_dragged = m_dragBackup;
            const CRect rect = GetIntervalRect(*m_dragged);
            InvalidateRect(&rect);
        } else {
            if (m_dragMode == kMove && m_dragged != nullptr && (point.x < client.left || point.x > client.right)) {
                if (!RemoveTimeInterval(m_dragged)) {
                    vardo::LogFailure("CVARDOTimeIntervalCtrl::OnLButtonUp - Failed to remove dragged interval");
                    return;
                }
                if (m_newInterval != nullptr) {
                    ChangeSelection(nullptr);
                    delete m_newInterval;
                    m_newInterval = nullptr;
                }
                m_dragged = nullptr;
            }
            if (m_newInterval != nullptr) {
                const int start = ReadTime(m_newInterval->GetDateTimeFrom());
                const int end = ReadTime(m_newInterval->GetDateTimeTo());
                int kind = 0;
                if (end > start && GetIntervalOverlapped(*m_newInterval, kind) == nullptr) {
                    CVARDOTimer* made = m_newInterval;
                    // The table takes over the timer, so the member is cleared before the
                    // insertion; the delete at the end of this handler would otherwise free a
                    // timer that the table holds.
                    m_newInterval = nullptr;
                    ChangeSelection(made);
                    UpdateIntervalWithId(InsertTimeInterval(made));
                } else {
                    CRect rect = GetIntervalRect(*m_newInterval);
                    rect.InflateRect(0, 10);
                    InvalidateRect(&rect);
                    ChangeSelection(nullptr);
                    delete m_newInterval;
                    m_newInterval = nullptr;
                }
            } else if (m_dragged != nullptr) {
                // The place the drag ended at is checked against every interval: a pointer that
                // jumped may have carried it past or onto a neighbour.
                int kind = 0;
                if (GetIntervalOverlapped(*m_dragged, kind) != nullptr)
                    *m_dragged = m_dragBackup;
                // Inserting a timer already in the table moves it to its place in start order and
                // may join it to the interval before it.
                UpdateIntervalWithId(InsertTimeInterval(m_dragged));
            }
        }
        delete m_newInterval;
        m_newInterval = nullptr;
        m_dragged = nullptr;
        m_dragMode = kNone;
        Invalidate();
        CWnd::OnLButtonUp(nFlags, point);
    });
}

LRESULT CVARDOTimeIntervalCtrl::OnSetCursor(WPARAM, LPARAM) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::OnSetCursor", static_cast<LRESULT>(FALSE), [&]() -> LRESULT {
        const DWORD position = GetMessagePos();
        // The message position is in screen coordinates, which are negative on a monitor left of
        // or above the primary one; the casts to short keep the sign.
        CPoint point(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
        ScreenToClient(&point);
        int zone = kNone;
        HitTest(point, zone);
        ::SetCursor(CursorOf(zone));
        // TRUE ends the handling here, so the arrow of the window class does not replace the
        // cursor just set.
        return TRUE;
    });
}

void CVARDOTimeIntervalCtrl::OnTimer(UINT_PTR nIDEvent) {
    vardo::Guarded("CVARDOTimeIntervalCtrl::OnTimer", [&] {
        if (nIDEvent == kMergeTimer) {
            // Both pointers are copied because StopMerge clears them. The target then takes the
            // source's end: 08:00 to 10:00 followed by 10:00 to 11:00 becomes 08:00 to 11:00, and
            // the source is removed.
            CVARDOTimer* target = m_mergeTarget;
            CVARDOTimer* source = m_mergeSource;
            StopMerge();
            if (target == nullptr || source == nullptr)
                return;
            target->SetDateTimeTo(source->GetDateTimeTo());
            // The drag goes on with the merged interval. This has to come before the removal,
            // which clears m_dragged if it still points to the removed timer.
            if (source == m_dragged)
                m_dragged = target;
            if (!RemoveTimeInterval(source)) {
                vardo::LogFailure("CVARDOTimeIntervalCtrl::OnTimer - Failed to remove interval");
                return;
            }
            const int key = InsertTimeInterval(target);
            const CRect rect = GetIntervalRect(*target);
            InvalidateRect(&rect);
            UpdateIntervalWithId(key);
            return;
        }
        if (nIDEvent == kHoverTimer) {
            if (m_hover != nullptr) {
                CPoint cursor;
                GetCursorPos(&cursor);
                m_tooltip.Track(cursor.x + GetSystemMetrics(SM_CXCURSOR) / 2,
                                cursor.y + GetSystemMetrics(SM_CYCURSOR) / 2, BuildTooltipText(*m_hover));
                // With the capture held, OnMouseMove also sees the pointer leave the window;
                // SetInfoWindow then hides the tooltip and releases the capture.
                SetCapture();
            } else {
                m_tooltip.Hide();
                m_hoverRect.SetRectEmpty();
            }
            // The hover timer fires once; SetInfoWindow sets it again when the pointer enters
            // another interval.
            KillTimer(kHoverTimer);
        }
        CWnd::OnTimer(nIDEvent);
    });
}

void CVARDOTimeIntervalCtrl::SetInfoWindow(CPoint point) {
    vardo::Guarded("CVARDOTimeIntervalCtrl::SetInfoWindow", [&] {
        if (m_dragged != nullptr) {
            m_tooltip.SetWindowText(BuildTooltipText(*m_dragged));
            m_tooltip.ShowWindow(SW_SHOWNOACTIVATE);
            m_tooltip.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            return;
        }
        // Still over the interval handled last: the timer is not set again, as movement would
        // otherwise keep putting the tooltip off.
        if (m_hoverRect.PtInRect(point))
            return;
        int zone = kNone;
        CVARDOTimer* timer = HitTest(point, zone);
        const CRect rect = timer != nullptr ? GetIntervalRect(*timer) : CRect();
        // HitTest also accepts points in the margins and a pixel outside the edges, so the
        // rectangle is checked separately before the tooltip is scheduled.
        const bool inside = timer != nullptr && rect.PtInRect(point);
        if (inside) {
            SetTimer(kHoverTimer, kHoverDelay, nullptr);
        } else {
            if (::GetCapture() == m_hWnd)
                ReleaseCapture();
            m_tooltip.Hide();
            KillTimer(kHoverTimer);
            m_hoverRect.SetRectEmpty();
        }
        m_hover = timer;
        m_hoverRect = inside ? rect : CRect();
    });
}

CString CVARDOTimeIntervalCtrl::BuildTooltipText(const CVARDOTimer& timer) const {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::BuildTooltipText", CString(), [&] {
        const int start = ReadTime(timer.GetDateTimeFrom());
        const int end = ReadTime(timer.GetDateTimeTo());
        const CString endText = IsUnlimited(timer.GetDateTimeTo()) ? CString("00:00:00") : timer.GetDateTimeTo();
        CString text;
        text.Format("%s - %s\n", static_cast<LPCSTR>(timer.GetDateTimeFrom()), static_cast<LPCSTR>(endText));
        // Equal times count as a whole day, and an end before the start runs to midnight: 22:00 to
        // 00:00 gives 86400 - 79200 = 7200 seconds, shown as 2 hours. Parts that are zero are left
        // out of the text.
        const int length = end == start ? kDayEnd : end < start ? kDayEnd - start : end - start;
        struct Part {
            int value;
            const char* format;
            UINT unit;
        };
        const Part parts[] = {{length / kHour, "%d %s", IDS_VARDO_HOUR},
                              {length % kHour / kMinute, " %d %s", IDS_VARDO_MINUTE},
                              {length % kMinute, " %d %s", IDS_VARDO_SECOND}};
        for (const Part& part : parts) {
            if (part.value == 0)
                continue;
            CString unit;
            unit.LoadString(part.unit);
            CString piece;
            piece.Format(part.format, part.value, static_cast<LPCSTR>(unit));
            text += piece;
        }
        return text;
    });
}

// ---- Keyboard and focus ----

BOOL CVARDOTimeIntervalCtrl::PreTranslateMessage(MSG* pMsg) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::PreTranslateMessage", FALSE, [&]() -> BOOL {
        if (pMsg->hwnd == m_hWnd) {
            switch (pMsg->message) {
            case WM_KEYDOWN:
                if (pMsg->wParam == VK_ESCAPE) {
                    CancelTracking(); // Escape never closes the dialog
                    return TRUE;
                }
                if (pMsg->wParam == VK_END || pMsg->wParam == VK_HOME || pMsg->wParam == VK_UP ||
                    pMsg->wParam == VK_DOWN) {
                    // The dialog must not move the focus with these.
                    SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
                    return TRUE;
                }
                ClearHover();
                break;
            case WM_NCLBUTTONDOWN:
            case WM_NCRBUTTONDOWN:
            case WM_NCMBUTTONDOWN:
            case WM_LBUTTONDOWN:
            case WM_RBUTTONDOWN:
            case WM_MBUTTONDOWN:
            case WM_KEYUP:
            case WM_SYSKEYDOWN:
                ClearHover();
                break;
            default:
                break;
            }
        }
        return CWnd::PreTranslateMessage(pMsg);
    });
}

void CVARDOTimeIntervalCtrl::ClearHover() {
    // Also runs when the focus is lost or the window destroyed, where the tooltip's window need
    // not exist.
    if (::IsWindow(m_tooltip.m_hWnd))
        m_tooltip.Hide();
    m_hoverRect.SetRectEmpty();
    KillTimer(kHoverTimer);
}

void CVARDOTimeIntervalCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    vardo::Guarded("CVARDOTimeIntervalCtrl::OnKeyDown", [&] {
        m_tooltip.Hide();
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        switch (nChar) {
        case VK_ESCAPE:
            CancelTracking();
            break;
        case VK_END:
            MoveSelectedInterval(0, shift, kToDayEnd);
            break;
        case VK_HOME:
            MoveSelectedInterval(0, shift, kToDayStart);
            break;
        case VK_UP:
            MoveSelectedInterval(-1, shift, kStep);
            break;
        case VK_DOWN:
            MoveSelectedInterval(1, shift, kStep);
            break;
        case VK_DELETE:
            DeleteSelectedInterval();
            break;
        default:
            break;
        }
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    });
}

void CVARDOTimeIntervalCtrl::OnKillFocus(CWnd* pNewWnd) {
    CancelTracking();
    CWnd::OnKillFocus(pNewWnd);
}

void CVARDOTimeIntervalCtrl::OnDestroy() {
    // Tracking is ended while the timers still exist, because it may sort the table once more;
    // after that they can be freed.
    CancelTracking();
    RemoveAllTimers();
    CWnd::OnDestroy();
}

void CVARDOTimeIntervalCtrl::CancelTracking() {
    vardo::Guarded("CVARDOTimeIntervalCtrl::OnLButtonUp", [&] {
        ClearHover();
        if (m_newInterval != nullptr) {
            delete m_newInterval;
            m_newInterval = nullptr;
            Invalidate();
        } else if (m_dragged != nullptr) {
            // The interval keeps its last place and merges with nothing; the keys follow it, so
            // key order stays start order.
            KeepStartOrder();
            Invalidate();
        }
        // This pointer may refer to the new interval deleted above, so it is cleared in both
        // cases. The mouse capture is left for OnLButtonUp to release.
        m_dragged = nullptr;
        StopMerge();
        m_dragMode = kNone;
        ::SetCursor(m_arrowCursor);
    });
}

void CVARDOTimeIntervalCtrl::StopMerge() {
    KillTimer(kMergeTimer);
    m_mergeTarget = m_mergeSource = nullptr;
}

// Computes the new span, checks it and writes it only if it is acceptable. From 10:00 to 11:00,
// End gives 23:00 to 24:00 and Down gives 10:01 to 11:01. With Shift the interval is stretched
// instead: Shift+End gives 10:00 to 24:00 and Shift+Down 10:00 to 11:01.
BOOL CVARDOTimeIntervalCtrl::MoveSelectedInterval(int minutes, bool shift, MoveKind kind) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::MoveSelectedInterval", FALSE, [&]() -> BOOL {
        if (m_selected == nullptr)
            return FALSE;
        const CVARDOTimer before = *m_selected;
        const CRect oldRect = GetIntervalRect(*m_selected);
        Span span = ReadSpan(*m_selected);
        const int length = span.end - span.start;
        switch (kind) {
        case kToDayStart:
            span.start = 0;
            if (!shift)
                span.end = span.start + length;
            break;
        case kToDayEnd:
            span.end = kDayEnd;
            if (!shift)
                span.start = span.end - length;
            break;
        case kStep:
            if (!shift)
                span.start += minutes * kMinute;
            span.end += minutes * kMinute;
            break;
        }
        // A step that leaves the day or makes the interval shorter than a minute is refused whole
        // rather than cut to fit, and nothing has been written yet.
        if (span.end - span.start < kMinute || span.start < 0 || span.end > kDayEnd)
            return FALSE;
        // The keyboard writes the end of the day as "00:00:00".
        m_selected->SetDateTimeFrom(TimeToString(span.start));
        m_selected->SetDateTimeTo(TimeToString(span.end));
        int overlapKind = 0;
        if (GetIntervalOverlapped(*m_selected, overlapKind) != nullptr) {
            *m_selected = before;
            return FALSE;
        }
        const CRect newRect = GetIntervalRect(*m_selected);
        if (newRect != oldRect) {
            InvalidateRect(&oldRect);
            InvalidateRect(&newRect);
            UpdateWindow();
        }
        // Puts the interval back in start order. If it now touches the end of the one before it,
        // the two become one and the selected timer is the one that stays.
        UpdateIntervalWithId(InsertTimeInterval(m_selected));
        return TRUE;
    });
}

BOOL CVARDOTimeIntervalCtrl::DeleteSelectedInterval() {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::DeleteSelectedInterval", FALSE, [&]() -> BOOL {
        if (m_selected == nullptr)
            return FALSE;
        if (!RemoveTimeInterval(m_selected)) {
            vardo::LogFailure("CVARDOTimeIntervalCtrl::DeleteSelectedInterval - Failed to remove selected interval");
            return FALSE;
        }
        Invalidate();
        return TRUE;
    });
}

// ---- The interval table ----

CVARDOTimer* CVARDOTimeIntervalCtrl::GetIntervalOverlapped(const CVARDOTimer& timer, int& kind) {
    kind = 0;
    return vardo::Guarded("CVARDOTimeIntervalCtrl::GetIntervalOverlapped", static_cast<CVARDOTimer*>(nullptr), [&] {
        const Span span = ReadSpan(timer);
        for (CVARDOTimer* other :
             Ordered("CVARDOTimeIntervalCtrl::GetIntervalOverlapped - Failed to get timer with ID: ")) {
            if (other == &timer)
                continue;
            const Span o = ReadSpan(*other);
            if (span.end <= o.start || o.end <= span.start)
                continue; // touching is allowed
            if ((span.start > o.start && span.end < o.end) || (o.start > span.start && o.end < span.end))
                kind = 1;
            else if (span.end > o.start && span.start < o.start)
                kind = 2;
            else if (span.start < o.end && span.end > o.end)
                kind = 3;
            else
                kind = 1; // the same start, one inside the other: refused, so that neither is lost
            return other;
        }
        return static_cast<CVARDOTimer*>(nullptr);
    });
}

// Places a timer by its start, whether it is new or already in the table, joins it with neighbours
// it touches and returns its final key, or 0 when the table's numbering is broken. The table owns
// the timer afterwards.
int CVARDOTimeIntervalCtrl::InsertTimeInterval(CVARDOTimer* timer) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::InsertTimeInterval", -1, [&] {
        std::vector<CVARDOTimer*> timers =
            Ordered("CVARDOTimeIntervalCtrl::InsertTimeInterval - Failed to get interval with ID: ");
        if (static_cast<int>(timers.size()) != static_cast<int>(m_intervals.GetCount()))
            return 0;
        const auto self = std::find(timers.begin(), timers.end(), timer);
        const bool wasInTable = self != timers.end();
        if (wasInTable)
            timers.erase(self);
        const Span span = ReadSpan(*timer);
        // Finds the first interval that starts at or after this one; it relies on the other timers
        // being in start order already.
        const auto place = std::find_if(timers.begin(), timers.end(), [&](CVARDOTimer* other) {
            return ReadTime(other->GetDateTimeFrom()) >= span.start;
        });
        const int index = static_cast<int>(place - timers.begin());
        timers.insert(timers.begin() + index, timer);
        // A new interval that ends where the next starts takes the next one's end.
        CVARDOTimer* absorbed = nullptr;
        // New 08:00 to 09:00 before 09:00 to 10:00 becomes 08:00 to 10:00. An interval that was
        // already in the table is not joined this way, so it can be dropped against the next one
        // and stay separate.
        if (!wasInTable && index + 1 < static_cast<int>(timers.size()) &&
            ReadTime(timer->GetDateTimeTo()) == ReadTime(timers[index + 1]->GetDateTimeFrom())) {
            absorbed = timers[index + 1];
            timer->SetDateTimeTo(absorbed->GetDateTimeTo());
        }
        // An interval that starts where the one before it ends takes the earlier start.
        CVARDOTimer* absorbedBefore = nullptr;
        if (index > 0 && ReadTime(timers[index - 1]->GetDateTimeTo()) == span.start) {
            absorbedBefore = timers[index - 1];
            timer->SetDateTimeFrom(absorbedBefore->GetDateTimeFrom());
        }
        // The absorbed timers are stored along with the rest because RemoveTimeInterval must find
        // them in the table before it deletes them. Each removal renumbers the table, which is why
        // the key is looked up at the very end.
        Store(timers);
        for (CVARDOTimer* gone : {absorbed, absorbedBefore})
            if (gone != nullptr && !RemoveTimeInterval(gone)) {
                vardo::LogFailure("CVARDOTimeIntervalCtrl::InsertTimeInterval - Failed to remove selected interval");
                return 0;
            }
        return KeyOf(timer);
    });
}

// Takes the timer out of the table, closes the gap in the numbering and deletes the object, so a
// caller's pointer is invalid after TRUE. With FALSE the timer has not been deleted.
BOOL CVARDOTimeIntervalCtrl::RemoveTimeInterval(CVARDOTimer* timer) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::RemoveTimeInterval", FALSE, [&]() -> BOOL {
        // The selection goes first: ChangeSelection still reads the old timer's rectangle to
        // repaint it, which must happen while the timer exists.
        if (timer == m_selected)
            ChangeSelection(nullptr);
        std::vector<CVARDOTimer*> timers =
            Ordered("CVARDOTimeIntervalCtrl::RemoveTimeInterval - Failed to get time interval with ID: ");
        if (static_cast<int>(timers.size()) != static_cast<int>(m_intervals.GetCount()))
            return FALSE;
        const auto found = std::find(timers.begin(), timers.end(), timer);
        if (found == timers.end())
            return FALSE;
        timers.erase(found);
        Store(timers);
        // Clears the remaining pointers to the timer before it is deleted, so that later mouse and
        // timer messages do not reach a freed object.
        for (CVARDOTimer** reference : {&m_hover, &m_mergeTarget, &m_mergeSource, &m_dragged})
            if (*reference == timer)
                *reference = nullptr;
        if (m_hover == nullptr)
            m_hoverRect.SetRectEmpty();
        delete timer;
        return TRUE;
    });
}

void CVARDOTimeIntervalCtrl::ChangeSelection(CVARDOTimer* timer) {
    vardo::Guarded("CVARDOTimeIntervalCtrl::ChangeSelection", [&] {
        if (timer == m_selected)
            return;
        if (m_selected != nullptr) {
            const CRect rect = GetIntervalRect(*m_selected);
            InvalidateRect(&rect);
        }
        if (timer != nullptr) {
            const CRect rect = GetIntervalRect(*timer);
            InvalidateRect(&rect);
        }
        // Set before UpdateWindow, because painting compares the timers with m_selected to decide
        // which one is drawn as selected.
        m_selected = timer;
        UpdateWindow();
    });
}

// Repaints one interval by its key. A key of 0 or less means the insertion gave no usable
// position; the whole window is then redrawn, and that counts as success.
BOOL CVARDOTimeIntervalCtrl::UpdateIntervalWithId(int key) {
    return vardo::Guarded("CVARDOTimeIntervalCtrl::UpdateIntervalWithId", FALSE, [&]() -> BOOL {
        if (key <= 0) {
            Invalidate();
            return TRUE;
        }
        const CString id = vardo::DecimalText(key);
        CVARDOTimer* timer = nullptr;
        if (!m_intervals.Lookup(id, timer) || timer == nullptr) {
            vardo::LogFailure("CVARDOTimeIntervalCtrl::UpdateIntervalWithId - FAiled to get timer with  ID: " + id);
            return FALSE;
        }
        const CRect rect = GetIntervalRect(*timer);
        InvalidateRect(&rect);
        UpdateWindow();
        return TRUE;
    });
}
