/*
 * Draws a grid of months, lets the user mark days by pressing and dragging, and keeps the
 * resulting time intervals. Painting also records where each day, header and arrow was drawn, and
 * the mouse handlers look points up in these rectangles, so hit tests depend on the last paint. A
 * press starts one of three modes (day selection, paging or month list), and the release ends it,
 * turning a day selection into a stored interval. Intervals live in a map under the decimal keys
 * 1, 2, 3 and so on, own their objects and keep their dates as text. InitTimers copies them in
 * from an editor, and SetTimers merges overlaps and copies them back.
 */
#include "app/ui/controls/CVARDOCalendarCtrl.h"

#include "app/core/Guard.h"
#include "app/core/NumberText.h"
#include "app/core/Vocabulary.h"
#include "app/model/instructions/CVARDOTimerInstruction.h"
#include "app/ui/controls/ButtonFaceWindowClass.h"
#include "app/ui/controls/CVARDOCalendarListCtrl.h"
#include "app/ui/framework/CVARDOMemDC.h"
#include "app/ui/framework/IVARDOTimerEditor.h"
#include "app/ui/framework/WeekDayTexts.h"
#include "app/ui/Resource.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/controls/ListViewCodes.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/MoreMessageCodes.h"
#include "afxwin/window/RegisterWndClass.h"
#include "afxwin/window/WaitCursor.h"
#include "win/Locale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr LPCSTR kCalendarClassName = "VARDOCalendarCtrl";
constexpr UINT_PTR kListTimer = 1001;
constexpr UINT kListPeriod = 30;
constexpr DWORD kListStyle = 0x80800108u; // WS_POPUP | WS_BORDER and the list's own low bits

constexpr int kSideMargin = 15;
constexpr int kDayGap = 5;
constexpr int kWeekGap = 2;
constexpr int kHeaderMargin = 3;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kTodayFrame = RGB(132, 0, 0);

// The style bits of creation and the flag each one sets.
struct StyleBit {
    DWORD bit;
    BOOL CVARDOCalendarCtrl::*flag;
    BOOL value;
};

const COleDateTimeSpan kOneDay(1, 0, 0, 0);

// Selections are compared day by day against dates at 0:00, so a start with a later time would
// leave out its own first day.
COleDateTime Midnight(const COleDateTime& date) {
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

COleDateTime LastSecond(const COleDateTime& date) {
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 23, 59, 59);
}

bool IsValid(const COleDateTime& date) {
    return date.GetStatus() == COleDateTime::valid;
}

void MoveMonth(int& month, int& year, int months) {
    // Counts months from year 0, so a step over a year's end needs no special case: November 2024
    // plus 3 gives 2024 * 12 + 10 + 3 = 24301, which is year 2025 and month 2. The second branch
    // rounds down for negative totals, as division alone would round towards 0.
    const int total = year * 12 + (month - 1) + months;
    year = total >= 0 ? total / 12 : (total - 11) / 12;
    month = total - year * 12 + 1;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCalendarCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_NOTIFY_REFLECT(NM_CLICK, OnNMClick)
ON_MESSAGE(WM_DEVMODECHANGE, OnEnvironmentChange)
ON_MESSAGE(WM_FONTCHANGE, OnEnvironmentChange)
ON_MESSAGE(WM_PALETTECHANGED, OnEnvironmentChange)
ON_MESSAGE(WM_SETTINGCHANGE, OnEnvironmentChange)
ON_MESSAGE(WM_TIMECHANGE, OnEnvironmentChange)
ON_MESSAGE(WM_SYSCOLORCHANGE, OnEnvironmentChange)
END_MESSAGE_MAP()

CVARDOCalendarCtrl::CVARDOCalendarCtrl() {
    m_HeaderFontInfo.Set("Arial", 8, TRUE, FALSE, FALSE, 0);
    m_DaysOfWeekFontInfo.Set("Arial", 8, FALSE, FALSE, FALSE, 0);
    m_DaysFontInfo.Set("Arial", 8, FALSE, FALSE, FALSE, 0);
    m_SpecialDaysFontInfo.Set("Arial", 8, TRUE, FALSE, FALSE, 0);
    // Day zero of the OLE date, a valid value, so the three dates can be compared before the user
    // has chosen anything.
    m_dtTrackingStart.SetDateTime(1899, 12, 30, 0, 0, 0);
    m_dtSelBegin = m_dtTrackingStart;
    m_dtSelEnd = m_dtTrackingStart;
    SetRowsAndColumns(3, 4);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_iCurrentMonth = now.GetMonth();
    m_iCurrentYear = now.GetYear();
    SetAllMonthNames();
    // The locale's first day (0 Monday to 6 Sunday) in the calendar's count, 1 Sunday to 7 Saturday.
    char value[8] = {};
    // "0" for Monday gives 2; "6" for Sunday gives 8, which wraps to 1. If the call fails, the
    // zeroed buffer reads as 0 and the week starts on Monday.
    GetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, value, sizeof value);
    int first = std::atoi(value) + 2;
    if (first == 8)
        first = 1;
    SetFirstDayOfWeek(first >= 1 && first <= 7 ? first : 1);
}

CVARDOCalendarCtrl::~CVARDOCalendarCtrl() {
    // The window goes first, so that its destruction still finds the whole control.
    if (m_hWnd != nullptr)
        DestroyWindow();
    // A control that never had a window still owns the intervals it was given.
    RemoveAllTimers();
    // Further clean-up of the day rectangles and the cells; the month list is deleted here in case
    // it was still open.
    ClearSelection();
    ClearHotSpots();
    m_parCells.clear();
    delete m_pHeaderList;
    m_pHeaderList = nullptr;
}

// ---- Creation and setup ----

BOOL CVARDOCalendarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return vardo::Guarded("CVARDOCalendarCtrl::Create", FALSE, [&]() -> BOOL {
        m_pApp = AfxGetApp();
        if (m_pApp == nullptr) {
            vardo::LogFailure("CVARDOCalendarCtrl::Create - Failed to get main application");
            return FALSE;
        }
        if (!vardo::RegisterButtonFaceWindowClass(kCalendarClassName)) {
            vardo::LogFailure("CVARDOCalendarCtrl::Create - Failed to register class");
            return FALSE;
        }
        if (!CreateEx(0, kCalendarClassName, nullptr, dwStyle, rect, pParentWnd, nID)) {
            vardo::LogFailure("CVARDOCalendarCtrl::Create - Failed to create time control");
            return FALSE;
        }
        // The tool tip needs this window as its parent, so it is created last and stays hidden
        // until there is a text to show.
        m_wndToolTip.Create(this, TRUE);
        m_wndToolTip.SetOwner(this);
        m_wndToolTip.Hide();
        return TRUE;
    });
}

BOOL CVARDOCalendarCtrl::CreateFromStatic(CWnd* pPlaceholder, CWnd* pParentWnd, BOOL bIntervalMode) {
    return vardo::Guarded("CVARDOCalendarCtrl::CreateFromStatic", FALSE, [&]() -> BOOL {
        CRect place;
        pPlaceholder->GetWindowRect(place);
        pParentWnd->ScreenToClient(place);
        // Position and id are read before the placeholder is destroyed, and it is destroyed before
        // Create so that two children never share the id. The rectangle is converted because a
        // child window is placed in client coordinates of its parent.
        const UINT id = static_cast<UINT>(pPlaceholder->GetDlgCtrlID());
        pPlaceholder->DestroyWindow();
        // The mode has to be set before any interval is inserted, since InsertTimeInterval keeps a
        // single interval when it is off.
        m_bIntervalMode = bIntervalMode;
        return Create(WS_CHILD | WS_VISIBLE | FMC_MULTISELECT, place, pParentWnd, id);
    });
}

int CVARDOCalendarCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Each entry names a flag by member pointer and the value it gets when the bit is present. A
    // bit that is missing leaves the flag at its default, which is why the "no" styles write
    // FALSE.
    static const StyleBit kStyleBits[] = {
        {FMC_MULTISELECT, &CVARDOCalendarCtrl::m_bMultiSel, TRUE},
        {FMC_NOHIGHLIGHTTODAY, &CVARDOCalendarCtrl::m_bShowToday, FALSE},
        {FMC_NO3DBORDER, &CVARDOCalendarCtrl::m_bShow3dBorder, FALSE},
        {FMC_NOSHOWNONMONTHDAYS, &CVARDOCalendarCtrl::m_bShowNonMonthDays, FALSE},
    };
    const DWORD style = LOWORD(lpCreateStruct->style);
    for (const StyleBit& bit : kStyleBits)
        if (style & bit.bit)
            this->*bit.flag = bit.value;
    return 0;
}

void CVARDOCalendarCtrl::OnDestroy() {
    // Intervals are freed while the window still exists. The destructor calls the same method
    // again, which then finds an empty map.
    RemoveAllTimers();
    if (m_iHeaderTimerID != 0) {
        KillTimer(m_iHeaderTimerID);
        m_iHeaderTimerID = 0;
    }
    if (m_wndToolTip.m_hWnd != nullptr)
        m_wndToolTip.DestroyWindow();
    CWnd::OnDestroy();
}

void CVARDOCalendarCtrl::SetRowsAndColumns(int rows, int columns) {
    // Values outside 1 to 99 are ignored and the old grid stays. AdjustSize relies on this when
    // the window is smaller than one month and its division gives 0.
    if (rows < 1 || rows > 99 || columns < 1 || columns > 99)
        return;
    m_iRows = rows;
    m_iCols = columns;
    AllocateCells();
}

void CVARDOCalendarCtrl::AllocateCells() {
    m_pHeaderCell = nullptr; // it pointed into the old cells
    m_iCells = m_iRows * m_iCols;
    // The new cells replace the old ones with all recorded rectangles, so days can be hit again
    // after the next paint has filled them.
    m_parCells.assign(static_cast<size_t>(m_iCells), CVARDOCalendarCtrlCell());
}

CVARDOCalendarCtrlCell* CVARDOCalendarCtrl::GetCell(int index) {
    return index >= 0 && index < m_iCells ? &m_parCells[static_cast<size_t>(index)] : nullptr;
}

void CVARDOCalendarCtrl::SetCurrentMonthAndYear(int month, int year) {
    // A wrong month rejects the whole call, but a year outside 100 to 9999 is skipped on its own
    // and the month is still taken over. The pair names the month in the top left cell.
    if (month < 1 || month > 12)
        return;
    m_iCurrentMonth = month;
    if (year >= 100 && year <= 9999)
        m_iCurrentYear = year;
}

void CVARDOCalendarCtrl::SetFirstDayOfWeek(int day) {
    if (day < 1 || day > 7)
        return;
    m_iFirstDayOfWeek = day;
    // The names come from the program's string table; the process locale is left as it is.
    LoadDayNames();
}

void CVARDOCalendarCtrl::LoadDayNames() {
    // The names stand from Monday at index 0 to Sunday at index 6, whatever day the week starts
    // on. This runs with each accepted SetFirstDayOfWeek and overwrites names given through
    // SetDayName, so own names must be set afterwards.
    for (int i = 0; i < 7; ++i)
        m_arDaysNames[i] = vardo::LoadText(vardo::kWeekDayTexts[i]);
}

void CVARDOCalendarCtrl::SetMonthName(int index, LPCSTR text) {
    if (index >= 1 && index <= 12 && text != nullptr)
        m_arMonthNames[index - 1] = text;
}

CString CVARDOCalendarCtrl::GetMonthName(int index) const {
    return index >= 1 && index <= 12 ? m_arMonthNames[index - 1] : CString();
}

void CVARDOCalendarCtrl::SetDayName(int index, LPCSTR text) {
    if (index >= 1 && index <= 7 && text != nullptr)
        m_arDaysNames[index - 1] = text;
}

CString CVARDOCalendarCtrl::GetDayName(int index) const {
    return index >= 1 && index <= 7 ? m_arDaysNames[index - 1] : CString();
}

BOOL CVARDOCalendarCtrl::SetAllMonthNames() {
    for (int i = 0; i < 12; ++i)
        m_arMonthNames[i] = vardo::LoadText(IDS_VARDO_JANUARY + static_cast<UINT>(i));
    return TRUE;
}

void CVARDOCalendarCtrl::SetFontInfo(CVARDOCalendarCtrlFontInfo& font, LPCSTR name, int size, BOOL bold, BOOL italic,
                                     BOOL underline, COLORREF colour) {
    // A size outside 1 to 72 or a missing name changes nothing. AutoConfigure depends on the lower
    // bound, as its shrinking loop can arrive at 0 when the minimum size is 0.
    if (size < 1 || size > 72 || name == nullptr)
        return;
    font.Set(name, size, bold, italic, underline, colour);
    // The font objects and all measures derive from these settings, so both are marked stale; the
    // next ComputeSize creates the fonts again and measures with them.
    m_bFontsCreated = FALSE;
    m_bSizeComputed = FALSE;
}

void CVARDOCalendarCtrl::SetHeaderFont(LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline, COLORREF colour) {
    SetFontInfo(m_HeaderFontInfo, name, size, bold, italic, underline, colour);
}

void CVARDOCalendarCtrl::SetDaysOfWeekFont(LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline,
                                           COLORREF colour) {
    SetFontInfo(m_DaysOfWeekFontInfo, name, size, bold, italic, underline, colour);
}

void CVARDOCalendarCtrl::SetDaysFont(LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline, COLORREF colour) {
    SetFontInfo(m_DaysFontInfo, name, size, bold, italic, underline, colour);
}

void CVARDOCalendarCtrl::SetSpecialDaysFont(LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline,
                                            COLORREF colour) {
    SetFontInfo(m_SpecialDaysFontInfo, name, size, bold, italic, underline, colour);
}

CFont* CVARDOCalendarCtrl::GetDaysFont() {
    if (!m_bFontsCreated)
        CreateFontObjects();
    return m_DaysFontInfo.m_pFont;
}

void CVARDOCalendarCtrl::SetDefaultFontName(LPCSTR name) {
    if (name != nullptr)
        m_strDefaultFontName = name;
}

void CVARDOCalendarCtrl::SetMinFontSize(int size) {
    if (size >= 0 && size <= 72)
        m_iDefaultMinFontSize = size;
}

// ---- Dates ----

void CVARDOCalendarCtrl::SetDate(const COleDateTime& date) {
    // An invalid date clears the selection. A valid one is cut to midnight and selects that single
    // day, with begin and end equal.
    if (!IsValid(date)) {
        ClearSelection();
        return;
    }
    m_dtSelBegin = Midnight(date);
    m_dtSelEnd = m_dtSelBegin;
}

COleDateTime CVARDOCalendarCtrl::GetDate() const {
    // With multiple selection there is no single date, so the answer is an invalid date that
    // callers must check; GetDateSelection gives the range in that mode.
    if (!m_bMultiSel)
        return m_dtSelBegin;
    COleDateTime none;
    none.SetStatus(COleDateTime::invalid);
    return none;
}

void CVARDOCalendarCtrl::GetDateSelection(COleDateTime& start, COleDateTime& end) const {
    start = m_dtSelBegin;
    end = m_dtSelEnd;
}

void CVARDOCalendarCtrl::SetDateSelection(const COleDateTime& start, const COleDateTime& end) {
    if (!IsValid(start) || !IsValid(end)) {
        ClearSelection();
        return;
    }
    // The two dates may come in either order: the earlier one becomes the begin, and both lose
    // their time of day.
    m_dtSelBegin = Midnight(std::min(start, end));
    m_dtSelEnd = Midnight(std::max(start, end));
}

void CVARDOCalendarCtrl::ClearSelection() {
    // An empty selection is expressed by the status of both dates and not by their values, so code
    // that reads them has to test the status first.
    m_dtSelBegin.SetStatus(COleDateTime::invalid);
    m_dtSelEnd.SetStatus(COleDateTime::invalid);
}

void CVARDOCalendarCtrl::GoToToday() {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_iCurrentMonth = now.GetMonth();
    m_iCurrentYear = now.GetYear();
    ClearSelection();
    m_dtSelBegin = Midnight(now);
    m_dtSelEnd = m_dtSelBegin;
    Redraw();
}

BOOL CVARDOCalendarCtrl::IsToday(const COleDateTime& date) const {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // Compares day, month and year one by one, because the current time also carries hours and
    // minutes and would not equal a date at midnight.
    return date.GetDay() == now.GetDay() && date.GetMonth() == now.GetMonth() && date.GetYear() == now.GetYear();
}

// ---- Fonts and measures ----

CWnd* CVARDOCalendarCtrl::MeasuringWindow() const {
    // Measuring text needs a device context. Before the control has a window, the main window of
    // the application lends one, so sizes can be computed ahead of creation; with neither, the
    // result is null and ComputeSize returns 0 by 0.
    if (m_hWnd != nullptr)
        return const_cast<CVARDOCalendarCtrl*>(this);
    CWinApp* app = m_pApp != nullptr ? m_pApp : AfxGetApp();
    return app != nullptr && app->m_pMainWnd != nullptr && app->m_pMainWnd->m_hWnd != nullptr ? app->m_pMainWnd
                                                                                              : nullptr;
}

void CVARDOCalendarCtrl::CreateFontObjects() {
    vardo::Guarded("CVARDOCalendarCtrl::CreateFontObjects", [&] {
        CWnd* window = MeasuringWindow();
        if (window == nullptr) {
            m_bFontsCreated = FALSE;
            return;
        }
        CClientDC dc(window);
        m_HeaderFontInfo.CreateFont(&dc);
        m_DaysOfWeekFontInfo.CreateFont(&dc);
        m_DaysFontInfo.CreateFont(&dc);
        m_SpecialDaysFontInfo.CreateFont(&dc);
        m_bFontsCreated = TRUE;
    });
}

CSize CVARDOCalendarCtrl::ComputeSize() {
    return vardo::Guarded("CVARDOCalendarCtrl::ComputeSize", CSize(0, 0), [&]() -> CSize {
        if (!m_bFontsCreated)
            CreateFontObjects();
        CWnd* window = MeasuringWindow();
        if (!m_bFontsCreated || window == nullptr)
            return CSize(0, 0);
        CClientDC dc(window);
        CFont* oldFont = dc.SelectObject(m_DaysFontInfo.m_pFont);
        int cellWidth = 0;
        int cellHeight = 0;
        // Both day fonts are measured with all numbers from 1 to 31 and the largest extent wins,
        // so a day drawn in the special font fits the same cell.
        for (CVARDOCalendarCtrlFontInfo* font : {&m_DaysFontInfo, &m_SpecialDaysFontInfo}) {
            dc.SelectObject(font->m_pFont);
            for (int day = 1; day <= 31; ++day) {
                const CSize size = dc.GetTextExtent(vardo::TwoDigitText(day));
                cellWidth = std::max<int>(cellWidth, size.cx);
                cellHeight = std::max<int>(cellHeight, size.cy);
            }
        }
        dc.SelectObject(m_DaysOfWeekFontInfo.m_pFont);
        int initialWidth = 0;
        int initialHeight = 0;
        for (const char* initial : {"S", "M", "T", "W", "F"}) {
            const CSize size = dc.GetTextExtent(initial);
            initialWidth = std::max<int>(initialWidth, size.cx);
            initialHeight = std::max<int>(initialHeight, size.cy);
        }
        // A week is 7 columns, 6 gaps of 5 and a margin of 15 on each side: a column width of 14
        // gives 98 + 30 + 30 = 158. Six week rows are reserved for each month, so all months have
        // the same height.
        const int weekRowWidth = initialWidth * 7 + kDayGap * 6 + kSideMargin * 2;
        cellWidth = std::max(cellWidth, initialWidth);
        const int daysWidth = cellWidth * 7 + kDayGap * 6 + kSideMargin * 2;
        const int daysHeight = cellHeight * 6 + kWeekGap * 6;
        dc.SelectObject(m_HeaderFontInfo.m_pFont);
        CSize widestHeader(0, 0);
        // Measures the header for 21 years of 12 months each, so the width leaves room for the
        // longest month name, and months keep their size while the user pages nearby.
        for (int year = m_iCurrentYear - 10; year <= m_iCurrentYear + 10; ++year)
            for (int month = 1; month <= 12; ++month) {
                CString text;
                text.Format("%s %i", static_cast<LPCSTR>(GetMonthName(month)), year);
                const CSize size = dc.GetTextExtent(text);
                widestHeader.cx = std::max<int>(widestHeader.cx, size.cx);
                widestHeader.cy = std::max<int>(widestHeader.cy, size.cy);
            }
        // The old font goes back before the device context ends, because a font that is still
        // selected into one cannot be deleted properly.
        dc.SelectObject(oldFont);
        m_iIndividualDayWidth = cellWidth;
        m_iDaysHeight = cellHeight;
        m_iDaysOfWeekHeight = initialHeight;
        m_iHeaderHeight = widestHeader.cy + kHeaderMargin * 2;
        const int headerWidth = widestHeader.cx + kSideMargin * 2;
        // The widest of header, week day row and days decides the width. With a text height of 13
        // throughout, the height is 19 for the header, 13 for the initials, 6 * 13 + 6 * 2 = 90
        // for the days and 12 extra, 134 in all.
        m_szMonthSize = CSize(std::max({headerWidth, weekRowWidth, daysWidth}),
                              m_iHeaderHeight + m_iDaysOfWeekHeight + daysHeight + 12);
        m_bSizeComputed = TRUE;
        return m_szMonthSize;
    });
}

CSize CVARDOCalendarCtrl::ComputeTotalSize() {
    const CSize month = ComputeSize();
    const int border = m_bShow3dBorder ? 6 : 0;
    // Months of 158 by 134 in 3 rows and 4 columns take 632 by 402, and with the border 638 by
    // 408.
    return CSize(month.cx * m_iCols + border, month.cy * m_iRows + border);
}

void CVARDOCalendarCtrl::AdjustSize(int width, int height) {
    vardo::Guarded("CVARDOCalendarCtrl::AdjustSize", [&] {
        const CSize month = ComputeSize();
        if (month.cx <= 0 || month.cy <= 0)
            return;
        // Whole months that fit: 640 by 410 with months of 158 by 134 gives 3 rows and 4 columns.
        // The cells are allocated anew even if the numbers stay the same.
        SetRowsAndColumns(height / month.cy, width / month.cx);
        // Only a size that changes: the same size again would come back here as WM_SIZE.
        CRect window;
        GetWindowRect(window);
        if (window.Width() != width || window.Height() != height)
            SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

void CVARDOCalendarCtrl::SetAllFonts(int size) {
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    SetHeaderFont(m_strDefaultFontName, size, TRUE, FALSE, FALSE, text);
    SetDaysOfWeekFont(m_strDefaultFontName, size, FALSE, FALSE, FALSE, text);
    SetDaysFont(m_strDefaultFontName, size, FALSE, FALSE, FALSE, text);
    SetSpecialDaysFont(m_strDefaultFontName, size, TRUE, FALSE, FALSE, text);
}

void CVARDOCalendarCtrl::AutoConfigure() {
    vardo::Guarded("CVARDOCalendarCtrl::AutoConfigure", [&] {
        if (m_hWnd == nullptr)
            return;
        struct ScreenFont {
            int belowWidth;
            int size;
        };
        // The first entry whose limit is above the screen width decides. A width of 1024 is not
        // below 1024 and so takes the entry for 1280 with size 10; from 1280 on the size stays 12.
        static const ScreenFont kScreenFonts[] = {{800, 7}, {1024, 8}, {1280, 10}};
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        int size = 12;
        for (const ScreenFont& entry : kScreenFonts)
            if (screenWidth < entry.belowWidth) {
                size = entry.size;
                break;
            }
        SetAllFonts(size);
        // Two special targets: (-2, -2) keeps the size chosen from the screen, and (-1, -1) stands
        // for the room from the control's own corner to the right and lower end of the parent.
        if (m_szTarget == CSize(-2, -2))
            return;
        CSize target = m_szTarget;
        CWnd* parent = GetParent();
        if (target == CSize(-1, -1) && parent != nullptr) {
            CRect parentWindow;
            CRect own;
            parent->GetWindowRect(parentWindow);
            GetWindowRect(own);
            parent->ScreenToClient(own);
            target = CSize(parentWindow.Width() - own.left, parentWindow.Height() - own.top);
        }
        // Takes one point off all fonts at a time and measures again, until the whole grid fits
        // the target or the smallest allowed size is reached. At that size the grid may still be
        // larger than the target.
        for (CSize total = ComputeTotalSize();
             (total.cx > target.cx || total.cy > target.cy) && m_iDefaultMinFontSize < size; total = ComputeTotalSize())
            SetAllFonts(--size);
    });
}

void CVARDOCalendarCtrl::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    AdjustSize(cx, cy);
}

// ---- Painting ----

void CVARDOCalendarCtrl::Redraw() {
    if (m_hWnd != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

LRESULT CVARDOCalendarCtrl::OnEnvironmentChange(WPARAM, LPARAM) {
    // The default handling comes first. The redraw then picks up new system colours, as painting
    // asks for them with GetSysColor each time instead of keeping them.
    const LRESULT result = Default();
    Redraw();
    return result;
}

BOOL CVARDOCalendarCtrl::OnEraseBkgnd(CDC*) {
    // Nothing is erased here because OnPaint fills the entire client area in a memory context;
    // erasing first would make the control flicker.
    return FALSE;
}

void CVARDOCalendarCtrl::OnNMClick(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

int CVARDOCalendarCtrl::WeekDayOfColumn(int column) const {
    // Turns a column from 1 to 7 into a week day counted from 1 for Sunday to 7 for Saturday. With
    // Monday (2) as first day, column 1 gives 2 and column 7 gives (1 + 6) % 7 + 1 = 1, Sunday.
    return (m_iFirstDayOfWeek - 1 + column - 1) % 7 + 1;
}

void CVARDOCalendarCtrl::OnPaint() {
    CPaintDC paint(this);
    vardo::Guarded("CVARDOCalendarCtrl::OnPaint", [&] {
        // The drawing below divides the area by the measures ComputeSize stored, so they must
        // exist and match the present fonts.
        if (!m_bSizeComputed)
            ComputeSize();
        CVARDOMemDC dc(&paint);
        CRect client;
        GetClientRect(client);
        dc.FillSolidRect(client, m_cBackColor);
        CPoint start(0, 0);
        if (m_bShow3dBorder) {
            struct Frame {
                int topLeft;
                int bottomRight;
            };
            static const Frame kFrames[4] = {{COLOR_BTNFACE, COLOR_BTNTEXT},
                                             {COLOR_WINDOW, COLOR_BTNSHADOW},
                                             {COLOR_BTNFACE, COLOR_BTNFACE},
                                             {COLOR_BTNSHADOW, COLOR_WINDOW}};
            for (int inset = 0; inset < 4; ++inset)
                dc.Draw3dRect(inset, inset, client.Width() - 2 * inset, client.Height() - 2 * inset,
                              GetSysColor(kFrames[inset].topLeft), GetSysColor(kFrames[inset].bottomRight));
            // The four nested frames take one pixel each, so the first month starts behind them.
            start = CPoint(4, 4);
        }
        int month = m_iCurrentMonth;
        int year = m_iCurrentYear;
        int y = start.y;
        for (int row = 1; row <= m_iRows; ++row) {
            int x = start.x;
            for (int col = 1; col <= m_iCols; ++col) {
                int top = y;
                top += DrawHeader(dc, x, top, row, col, month, year);
                top += DrawDaysOfWeek(dc, x, top);
                DrawDays(dc, x, top, row, col, month, year);
                x += m_szMonthSize.cx;
                // Month and year run on across rows: with 4 columns the second row starts four
                // months after the first. OpenMonthList and CloseMonthList count cells in the same
                // order.
                MoveMonth(month, year, 1);
            }
            y += m_szMonthSize.cy;
        }
    });
}

int CVARDOCalendarCtrl::DrawHeader(CDC& dc, int x, int y, int row, int col, int month, int year) {
    return vardo::Guarded("CVARDOCalendarCtrl::DrawHeader", 0, [&]() -> int {
        const int w = m_szMonthSize.cx;
        const int h = m_iHeaderHeight;
        dc.FillSolidRect(x, y, w - 1, h, GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(x, y, w - 1, h, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNSHADOW));
        CString text;
        text.Format("%s %i", static_cast<LPCSTR>(GetMonthName(month)), year);
        CFont* oldFont = dc.SelectObject(m_HeaderFontInfo.m_pFont);
        dc.SetTextColor(m_HeaderFontInfo.m_cColor);
        dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
        dc.SetBkMode(TRANSPARENT);
        CRect textRect(x + 1, y + 1, x + w - 10, y + h - 2);
        dc.DrawText(text, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(oldFont);
        if (CVARDOCalendarCtrlCell* cell = GetCell((row - 1) * m_iCols + (col - 1))) {
            // The clickable part of the header is narrower than the drawn one, which leaves room
            // for the paging arrows. Row and column are stored with it so that the month list can
            // work out which month the cell shows.
            cell->m_rectHeader = CRect(x + 10, y + 1, x + w - 20, y + h - 2);
            cell->m_iRow = row;
            cell->m_iCol = col;
        }
        const int c = y + h / 2;
        const int d = h / 4;
        CGdiObject* oldPen = dc.SelectStockObject(BLACK_PEN);
        if (row == 1 && col == 1) {
            // The arrow is a fan of lines from its tip: for y = 4 and a height of 19 the middle is
            // 13 and the quarter 4, so nine lines run from the tip to rows 9 to 17. The rectangle
            // recorded afterwards is slightly larger than the arrow and is what OnLButtonDown
            // tests.
            for (int r = c - d; r <= c + d; ++r) {
                dc.MoveTo(x + 6, c);
                dc.LineTo(x + 6 + d, r);
            }
            m_rectScrollLeft = CRect(x + 5, c - d - 1, x + 7 + d, c + d + 1);
        }
        // The forward arrow belongs to the last cell of the first row; in a grid with one column
        // both arrows share a header.
        if (row == 1 && col == m_iCols) {
            for (int r = c - d; r <= c + d; ++r) {
                dc.MoveTo(x + w - 10, c);
                dc.LineTo(x + w - 10 - d, r);
            }
            m_rectScrollRight = CRect(x + w - 11 - d, c - d - 1, x + w - 9, c + d + 1);
        }
        dc.SelectObject(oldPen);
        return h;
    });
}

int CVARDOCalendarCtrl::DrawDaysOfWeek(CDC& dc, int x, int y) {
    return vardo::Guarded("CVARDOCalendarCtrl::DrawDaysOfWeek", 0, [&]() -> int {
        // Half the width of the seven columns with their gaps; the 30 is 6 gaps of 5. A column
        // width of 14 gives 64, and in a month 158 wide the row starts at 79 - 64 = 15. DrawDays
        // uses the same formula, so initials and numbers line up.
        const int half = (m_iIndividualDayWidth * 7 + 30) / 2;
        const int left = x + m_szMonthSize.cx / 2 - half;
        const int right = x + m_szMonthSize.cx / 2 + half;
        CFont* oldFont = dc.SelectObject(m_DaysOfWeekFontInfo.m_pFont);
        dc.SetTextColor(m_DaysOfWeekFontInfo.m_cColor);
        dc.SetBkMode(TRANSPARENT);
        int columnX = left;
        for (int column = 1; column <= 7; ++column) {
            // The names stand Monday to Sunday; the column shows the week day the grid puts there.
            const int weekDay = WeekDayOfColumn(column);
            const CString name = GetDayName(weekDay == 1 ? 7 : weekDay - 1);
            CRect place(columnX, y + 1, columnX + m_iIndividualDayWidth, y + 2 + m_iDaysOfWeekHeight);
            dc.DrawText(name.Left(1), place, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
            columnX += m_iIndividualDayWidth + kDayGap;
        }
        dc.SelectObject(oldFont);
        CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        CPen* oldPen = dc.SelectObject(&pen);
        dc.MoveTo(left, y + m_iDaysOfWeekHeight + 3);
        dc.LineTo(right, y + m_iDaysOfWeekHeight + 3);
        dc.SelectObject(oldPen);
        // The returned height includes the line below the initials, and OnPaint adds it to find
        // the top of the days.
        return m_iDaysOfWeekHeight + 4;
    });
}

int CVARDOCalendarCtrl::DrawDays(CDC& dc, int x, int y, int row, int col, int month, int year) {
    return vardo::Guarded("CVARDOCalendarCtrl::DrawDays", 0, [&]() -> int {
        CVARDOCalendarCtrlCell* cell = GetCell((row - 1) * m_iCols + (col - 1));
        const int half = (m_iIndividualDayWidth * 7 + 30) / 2;
        const int left = x + m_szMonthSize.cx / 2 - half;
        const int right = x + m_szMonthSize.cx / 2 + half;
        const COleDateTime first(year, month, 1, 0, 0, 0);
        COleDateTime day = first;
        // Steps back to the day that belongs in the first column: a month that starts on
        // Wednesday, in a week that starts on Monday, begins the grid two days early. It needs at
        // most six steps, as the first day is kept within 1 to 7.
        while (day.GetDayOfWeek() != m_iFirstDayOfWeek)
            day -= kOneDay;
        const bool firstCell = row == 1 && col == 1;
        const bool lastCell = row == m_iRows && col == m_iCols;
        const COLORREF face = GetSysColor(COLOR_BTNFACE);
        dc.SetBkMode(TRANSPARENT);
        const int top = y;
        for (int week = 1; week <= 6; ++week) {
            int columnX = left;
            for (int column = 1; column <= 7; ++column, day += kOneDay, columnX += m_iIndividualDayWidth + kDayGap) {
                // The 42 positions are numbered row by row from 0, so the third column of the
                // second week is 9.
                CVARDOCalendarCtrlFontHotSpot* spot =
                    cell != nullptr ? cell->HotSpot((week - 1) * 7 + column - 1) : nullptr;
                const bool otherMonth = day.GetMonth() != month;
                // Days of a neighbouring month appear before the first month and after the last
                // one of the grid. Between two shown months they are left out, since they already
                // stand in their own month.
                if (otherMonth && !(m_bShowNonMonthDays && ((day > first && lastCell) || (day < first && firstCell)))) {
                    // An empty position: nothing drawn there can be hit.
                    if (spot != nullptr)
                        spot->m_rect.SetRectEmpty();
                    continue;
                }
                const int weekDay = WeekDayOfColumn(column);
                const bool weekend = weekDay == 1 || weekDay == 7;
                COLORREF text = otherMonth ? m_cNonMonthDayColor : weekend ? kRed : m_DaysFontInfo.m_cColor;
                COLORREF back = face;
                bool filled = true;
                // The order is a ranking: the marked interval wins over stored intervals, and
                // these win over the selection, which shows just while the mouse is dragging.
                if (IsDateInSelectedInterval(day)) {
                    back = kRed;
                    text = kYellow;
                } else if (IsDateSelected(day)) {
                    text = weekend ? kRed : m_cBackColor;
                } else if (m_bTracking && IsDateInSelection(day)) {
                    back = kBlue;
                    text = weekend ? kRed : m_cBackColor;
                } else {
                    filled = false;
                }
                if (filled)
                    dc.FillSolidRect(columnX - 3, y, m_iIndividualDayWidth + 5, m_iDaysHeight + 3, back);
                // The callback gets the address of a copy, so a change it makes to the date cannot
                // disturb the walk through the days.
                COleDateTime asked = day;
                const bool special = m_pfnSpecialDaysCallback != nullptr && m_pfnSpecialDaysCallback(&asked);
                CFont* oldFont = dc.SelectObject(special ? m_SpecialDaysFontInfo.m_pFont : m_DaysFontInfo.m_pFont);
                dc.SetTextColor(text);
                dc.SetBkColor(back);
                const CString number = vardo::DecimalText(day.GetDay());
                CRect place(columnX, y, columnX + m_iIndividualDayWidth, y + m_iDaysHeight);
                dc.DrawText(number, place, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
                dc.SelectObject(oldFont);
                if (m_bShowToday && IsToday(day))
                    dc.Draw3dRect(columnX - 3, y, m_iIndividualDayWidth + 5, m_iDaysHeight + 1, kTodayFrame,
                                  kTodayFrame);
                if (spot != nullptr) {
                    // The position and its date are stored together; HitTest returns this record,
                    // and the mouse handlers take the pressed date from it.
                    spot->m_rect = CRect(columnX - 3, y, columnX + m_iIndividualDayWidth + 2, y + m_iDaysHeight + 2);
                    spot->m_dt = day;
                }
            }
            y += m_iDaysHeight + kWeekGap;
        }
        if (cell != nullptr)
            cell->m_rect = CRect(left, top, right, y);
        return 6 * (m_iDaysHeight + kWeekGap) + 5;
    });
}

// ---- Hit tests and paging ----

CVARDOCalendarCtrlFontHotSpot* CVARDOCalendarCtrl::HitTest(const CPoint& point) {
    for (CVARDOCalendarCtrlCell& cell : m_parCells) {
        // The month's area is tested first and its days after that. A point inside the area but on
        // no day ends the search, as the areas of different months do not overlap.
        if (!cell.m_rect.PtInRect(point))
            continue;
        for (CVARDOCalendarCtrlFontHotSpot& spot : cell.m_parHotSpots)
            if (spot.m_rect.PtInRect(point))
                return &spot;
        return nullptr;
    }
    return nullptr;
}

CVARDOCalendarCtrlCell* CVARDOCalendarCtrl::HeaderHitTest(const CPoint& point) {
    for (CVARDOCalendarCtrlCell& cell : m_parCells)
        if (cell.m_rectHeader.PtInRect(point))
            return &cell;
    return nullptr;
}

void CVARDOCalendarCtrl::ClearHotSpots() {
    // Empty rectangles contain no point, so old day positions cannot be hit between paging and the
    // next paint.
    for (CVARDOCalendarCtrlCell& cell : m_parCells)
        for (CVARDOCalendarCtrlFontHotSpot& spot : cell.m_parHotSpots)
            spot.m_rect.SetRectEmpty();
}

void CVARDOCalendarCtrl::ScrollBack(int pages) {
    for (int i = 0; i < pages; ++i) {
        CWaitCursor wait;
        ClearHotSpots();
        // One page is the number of visible months, so with 3 rows and 4 columns the calendar
        // moves by a whole year.
        MoveMonth(m_iCurrentMonth, m_iCurrentYear, -m_iRows * m_iCols);
    }
    Redraw();
}

void CVARDOCalendarCtrl::ScrollForward(int pages) {
    for (int i = 0; i < pages; ++i) {
        CWaitCursor wait;
        ClearHotSpots();
        MoveMonth(m_iCurrentMonth, m_iCurrentYear, m_iRows * m_iCols);
    }
    Redraw();
}

// ---- The month list ----

void CVARDOCalendarCtrl::DeleteMonthList() {
    delete m_pHeaderList;
    m_pHeaderList = nullptr;
}

void CVARDOCalendarCtrl::OpenMonthList(CVARDOCalendarCtrlCell* cell) {
    m_pHeaderCell = cell;
    int month = m_iCurrentMonth;
    int year = m_iCurrentYear;
    // The current month belongs to the top left cell, so the clicked one is ahead by its position:
    // row 2 and column 3 in a grid of 4 columns means 1 * 4 + 2 = 6 months.
    MoveMonth(month, year, (cell->m_iRow - 1) * m_iCols + (cell->m_iCol - 1));
    DeleteMonthList();
    m_pHeaderList = new CVARDOCalendarListCtrl;
    // The message map has no entry for timer messages; while the list is open, PreTranslateMessage
    // hands the ticks to it along with the other messages.
    m_iHeaderTimerID = SetTimer(kListTimer, kListPeriod, nullptr);
    m_pHeaderList->SetMiddleMonthYear(month, year);
    m_pHeaderList->SetCalendar(this);
    LPCSTR listClass = AfxRegisterWndClass(CS_BYTEALIGNCLIENT | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
    if (listClass == nullptr || !m_pHeaderList->CreateEx(0, listClass, "", kListStyle, CRect(0, 0, 0, 0), this, 0)) {
        // A failed creation takes back the list and the timer, so no timer is left running without
        // a list.
        vardo::LogFailure("CVARDOCalendarCtrl::OpenMonthList - Failed to create month list");
        DeleteMonthList();
        KillTimer(kListTimer);
        m_iHeaderTimerID = 0;
        return;
    }
    m_pHeaderList->AutoConfigure();
    // Shown without activation and followed by the capture, so this control goes on receiving the
    // mouse, and the button release that closes the list arrives here even outside its window.
    m_pHeaderList->ShowWindow(SW_SHOWNA);
    SetCapture();
    m_bHeaderTracking = TRUE;
}

void CVARDOCalendarCtrl::CloseMonthList() {
    if (m_pHeaderList != nullptr && m_pHeaderCell != nullptr) {
        // The chosen month has to be read before the list is deleted. Taking off the offset that
        // OpenMonthList added makes the choice appear in the clicked cell: October 2024 chosen in
        // a cell with offset 6 puts April 2024 at the top left. The cell pointer is null if the
        // grid was rebuilt meanwhile, and then the month stays unchanged.
        int month = m_pHeaderList->GetSelMonth();
        int year = m_pHeaderList->GetSelYear();
        MoveMonth(month, year, -((m_pHeaderCell->m_iRow - 1) * m_iCols + (m_pHeaderCell->m_iCol - 1)));
        SetCurrentMonthAndYear(month, year);
    }
    DeleteMonthList();
    if (m_iHeaderTimerID != 0)
        KillTimer(m_iHeaderTimerID);
    m_iHeaderTimerID = 0;
    m_bHeaderTracking = FALSE;
    ReleaseCapture();
    Redraw();
}

BOOL CVARDOCalendarCtrl::PreTranslateMessage(MSG* pMsg) {
    // The list is fed from here because it has neither the focus nor the mouse capture.
    if (m_bHeaderTracking && m_pHeaderList != nullptr)
        m_pHeaderList->ForwardMessage(pMsg);
    switch (pMsg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
        m_wndToolTip.Hide();
        break;
    default:
        break;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

// ---- Mouse and keys ----

void CVARDOCalendarCtrl::ShowToolTipAt(const CString& text) {
    m_wndToolTip.SetWindowText(text);
    // Shown without activation, so the calendar keeps the keyboard focus while the text follows
    // the pointer.
    m_wndToolTip.ShowWindow(SW_SHOWNOACTIVATE);
    m_wndToolTip.Invalidate();
    m_wndToolTip.UpdateWindow();
    CPoint cursor;
    GetCursorPos(&cursor);
    m_wndToolTip.Track(cursor.x, cursor.y, text);
}

void CVARDOCalendarCtrl::NotifyDayPressed() {
    // The owner is told if there is one, otherwise the parent. SendMessage returns after the
    // receiver is done, so the record can live on the stack.
    CWnd* target = GetOwner();
    if (target == nullptr)
        target = GetParent();
    if (target == nullptr || !::IsWindow(target->m_hWnd))
        return;
    NMVARDOCALENDARDAY notify{};
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    notify.hdr.code = DTN_DATETIMECHANGE;
    // The whole part of the OLE date, a plain count of days: 1 January 2000 is 36526.
    notify.day = static_cast<int>(static_cast<DATE>(m_dtSelBegin));
    target->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notify));
}

void CVARDOCalendarCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOCalendarCtrl::OnLButtonDown", [&] {
        m_wndToolTip.Hide();
        // Any press first drops the mark on an interval; the interval test below may set a new
        // one.
        if (m_pSelectedInterval != nullptr) {
            m_pSelectedInterval = nullptr;
            Redraw();
        }
        m_dtTrackingStart.SetStatus(COleDateTime::invalid);
        SetFocus();
        // The order of the tests matters. Arrows come before the header they are drawn in, and a
        // stored interval comes before the plain day, so a press inside an existing interval marks
        // it instead of starting a new selection.
        if (m_rectScrollLeft.PtInRect(point)) {
            m_bScrollTracking = TRUE;
            ScrollBack(1);
        } else if (m_rectScrollRight.PtInRect(point)) {
            m_bScrollTracking = TRUE;
            ScrollForward(1);
        } else if (CVARDOCalendarCtrlCell* header = HeaderHitTest(point)) {
            OpenMonthList(header);
        } else if (CVARDOTimer* interval = IntervalHitTest(point)) {
            m_pSelectedInterval = interval;
            Redraw();
        } else if (CVARDOCalendarCtrlFontHotSpot* spot = HitTest(point)) {
            if (m_bMultiSel) {
                ClearSelection();
                m_dtTrackingStart = spot->m_dt;
            }
            m_dtSelBegin = spot->m_dt;
            m_dtSelEnd = spot->m_dt;
            // The capture keeps the drag alive outside the window, so the release that stores the
            // interval is not lost.
            SetCapture();
            m_bTracking = TRUE;
            Redraw();
            CString text;
            // In interval mode this call also changes the selection: begin and end are equal here,
            // and the end passed by reference becomes 23:59:59 of that day.
            BuildTooltipText(m_dtSelBegin, m_dtSelEnd, text);
            CRect window;
            GetWindowRect(window);
            m_wndToolTip.Track(window.right + 5, window.top + window.Height() / 2, text);
            NotifyDayPressed();
        }
    });
    CWnd::OnLButtonDown(nFlags, point);
}

void CVARDOCalendarCtrl::SelectDragged(const COleDateTime& day) {
    if (!m_bMultiSel) {
        SetDate(day);
        return;
    }
    // The fixed end is the day first pressed, so the drag can go either way and cross it; begin
    // and end are sorted anew for each move.
    const COleDateTime from = std::min(day, m_dtTrackingStart);
    const COleDateTime to = std::max(day, m_dtTrackingStart);
    const double span = std::floor(static_cast<DATE>(to) - static_cast<DATE>(from));
    // A limit of -1 means no limit. The span counts the days between the ends, so a limit of 7
    // allows the 10th to the 17th.
    if (m_iMaxSelDays == -1 || m_iMaxSelDays >= span) {
        m_dtSelBegin = from;
        m_dtSelEnd = to;
        CString text;
        BuildTooltipText(m_dtSelBegin, m_dtSelEnd, text);
        ShowToolTipAt(text);
        return;
    }
    // Cut to the longest range, from the day first pressed in the direction of the drag.
    const COleDateTimeSpan longest(m_iMaxSelDays, 0, 0, 0);
    // With a limit of 7 and the press on the 10th, dragging to the 20th selects the 10th to the
    // 17th, and dragging back to the 1st selects the 3rd to the 10th.
    m_dtSelBegin = day > m_dtTrackingStart ? m_dtTrackingStart : m_dtTrackingStart - longest;
    m_dtSelEnd = day > m_dtTrackingStart ? m_dtTrackingStart + longest : m_dtTrackingStart;
}

void CVARDOCalendarCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    // With no drag in progress, moving shows the dates of the interval under the pointer, or hides
    // the tool tip where there is none.
    if (!m_bTracking) {
        vardo::Guarded("CVARDOCalendarCtrl::OnMouseMove", [&] {
            CVARDOTimer* interval = IntervalHitTest(point);
            if (interval == nullptr) {
                m_wndToolTip.Hide();
                return;
            }
            COleDateTime start;
            COleDateTime end;
            GetTimerDateTime(interval, start, end);
            CString text;
            BuildTooltipText(start, end, text);
            ShowToolTipAt(text);
        });
        return;
    }
    vardo::Guarded("CVARDOCalendarCtrl::OnMouseMove", [&] {
        // Between the days the last selection stays, so gaps and empty positions do not interrupt
        // a drag.
        if (CVARDOCalendarCtrlFontHotSpot* spot = HitTest(point)) {
            SelectDragged(spot->m_dt);
            Redraw();
        }
    });
    CWnd::OnMouseMove(nFlags, point);
}

void CVARDOCalendarCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
    vardo::Guarded("CVARDOCalendarCtrl::OnLButtonUp", [&] {
        m_wndToolTip.Hide();
        // The drag becomes a stored interval before tracking is switched off. From then on the
        // days are coloured as part of that interval and no longer as a selection.
        if (m_bTracking) {
            CreateTimerFromSelectionCell();
            ReleaseCapture();
            m_bTracking = FALSE;
            Redraw();
        } else if (m_bScrollTracking) {
            m_bScrollTracking = FALSE;
            Redraw();
        } else if (m_bHeaderTracking) {
            CloseMonthList();
        }
    });
    CWnd::OnLButtonUp(nFlags, point);
}

void CVARDOCalendarCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (CVARDOCalendarCtrlFontHotSpot* spot = HitTest(point)) {
        m_dtSelBegin = spot->m_dt;
        m_dtSelEnd = spot->m_dt;
        Redraw();
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CVARDOCalendarCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // Delete removes the marked interval; another key just takes the mark off.
    if (nChar == VK_DELETE) {
        DeleteSelectedInterval();
    } else {
        m_wndToolTip.Hide();
        if (m_pSelectedInterval != nullptr) {
            m_pSelectedInterval = nullptr;
            Redraw();
        }
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// ---- The interval table ----

CString CVARDOCalendarCtrl::FormatDateTime(const COleDateTime& date) const {
    // Writes day, month, year and time, such as 05.03.2024 14:07:09. Intervals hold this text and
    // GetTimerDateTime parses it again, so the two must stay compatible.
    const CString year = vardo::DecimalText(date.GetYear());
    CString text;
    text.Format("%s.%s.%s %s:%s:%s", static_cast<LPCSTR>(vardo::TwoDigitText(date.GetDay())),
                static_cast<LPCSTR>(vardo::TwoDigitText(date.GetMonth())), static_cast<LPCSTR>(year),
                static_cast<LPCSTR>(vardo::TwoDigitText(date.GetHour())),
                static_cast<LPCSTR>(vardo::TwoDigitText(date.GetMinute())),
                static_cast<LPCSTR>(vardo::TwoDigitText(date.GetSecond())));
    return text;
}

COleDateTime CVARDOCalendarCtrl::EndOfCurrentYear() const {
    const COleDateTime end(COleDateTime::GetCurrentTime().GetYear(), 12, 31, 23, 59, 59);
    COleDateTime read;
    // Goes through the same text and parser as a stored end, so the date compares with parsed ends
    // on equal terms.
    read.ParseDateTime(FormatDateTime(end), 0, LOCALE_USER_DEFAULT);
    return read;
}

BOOL CVARDOCalendarCtrl::IsUnlimited(const CString& text) const {
    // Compares without regard to case with the word from the string table, so it depends on the
    // loaded language.
    return text.CompareNoCase(vardo::LoadText(IDS_VARDO_UNLIMITED)) == 0;
}

CVARDOTimer* CVARDOCalendarCtrl::GetTimer(int id) const {
    CVARDOTimer* timer = nullptr;
    // Null means that no interval has this id. Loops over the intervals run from 1 to
    // GetTimerCount() and depend on ids without gaps, which inserting and removing keep up by
    // renumbering.
    return m_mapTimers.Lookup(vardo::DecimalText(id), timer) ? timer : nullptr;
}

CVARDOTimer* CVARDOCalendarCtrl::StoredTimer(int id, const char* missing) const {
    CVARDOTimer* timer = GetTimer(id);
    if (timer == nullptr)
        vardo::LogFailure(missing + vardo::DecimalText(id));
    return timer;
}

BOOL CVARDOCalendarCtrl::GetTimerDateTime(CVARDOTimer* timer, COleDateTime& start, COleDateTime& end) {
    return vardo::Guarded("CVARDOCalendarCtrl::GetTimerDateTime", FALSE, [&]() -> BOOL {
        // An unreadable start also returns TRUE, and the end then stays as the caller passed it.
        // Callers therefore have to check the status of the start and not just the result.
        if (!start.ParseDateTime(timer->GetDateTimeFrom(), 0, LOCALE_USER_DEFAULT))
            return TRUE;
        const COleDateTime endOfYear = EndOfCurrentYear();
        const CString to = timer->GetDateTimeTo();
        // An unlimited end, or one that cannot be read, counts as the last second of the current
        // year for painting and comparison; the interval's own text stays as it is.
        if (IsUnlimited(to) || !end.ParseDateTime(to, 0, LOCALE_USER_DEFAULT))
            end = endOfYear;
        if (!IsValid(endOfYear)) {
            vardo::LogFailure("CVARDOCalendarCtrl::GetTimerDateTime - Failed to get date time to");
            return FALSE;
        }
        return TRUE;
    });
}

BOOL CVARDOCalendarCtrl::IsDateSelected(const COleDateTime& day) {
    return vardo::Guarded("CVARDOCalendarCtrl::IsDateSelected", FALSE, [&]() -> BOOL {
        BOOL selected = FALSE;
        for (int id = 1; id <= GetTimerCount(); ++id) {
            CVARDOTimer* timer = GetTimer(id);
            if (timer == nullptr)
                continue;
            COleDateTime start;
            COleDateTime end;
            GetTimerDateTime(timer, start, end);
            // An invalid date ends the search and returns what was found so far, while an interval
            // with a null date is passed over.
            if (start.GetStatus() == COleDateTime::invalid) {
                vardo::LogFailure("CVARDOCalendarCtrl::IsDateSelected - invalid timer start time");
                return selected;
            }
            if (end.GetStatus() == COleDateTime::invalid) {
                vardo::LogFailure("CVARDOCalendarCtrl::IsDateSelected - invalid timer end time");
                return selected;
            }
            if (start.GetStatus() == COleDateTime::null || end.GetStatus() == COleDateTime::null)
                continue;
            if (start <= day && day <= end)
                selected = TRUE;
        }
        return selected;
    });
}

BOOL CVARDOCalendarCtrl::IsDateInSelectedInterval(const COleDateTime& day) {
    return vardo::Guarded("CVARDOCalendarCtrl::IsDateInSelectedInterval", FALSE, [&]() -> BOOL {
        if (m_pSelectedInterval == nullptr)
            return FALSE;
        COleDateTime start;
        COleDateTime end;
        GetTimerDateTime(m_pSelectedInterval, start, end);
        // Both ends count as inside. The start lies at midnight for chosen days, so the first day
        // is coloured too.
        return IsValid(start) && IsValid(end) && start <= day && day <= end;
    });
}

BOOL CVARDOCalendarCtrl::IsDateInSelection(const COleDateTime& day) const {
    return IsValid(m_dtSelBegin) && IsValid(m_dtSelEnd) && m_dtSelBegin <= day && day <= m_dtSelEnd;
}

CVARDOTimer* CVARDOCalendarCtrl::IntervalHitTest(const CPoint& point) {
    return vardo::Guarded(
        "CVARDOCalendarCtrl::IntervalHitTest", static_cast<CVARDOTimer*>(nullptr), [&]() -> CVARDOTimer* {
            CVARDOCalendarCtrlFontHotSpot* spot = HitTest(point);
            if (spot == nullptr)
                return nullptr;
            // Where several intervals contain the day, the one with the lowest id is returned. A
            // missing id is logged and ends the search without a hit.
            for (int id = 1; id <= GetTimerCount(); ++id) {
                CVARDOTimer* timer =
                    StoredTimer(id, "CVARDOCalendarCtrl::IntervalHitTest - Failed to get interval with ID: ");
                if (timer == nullptr)
                    return nullptr;
                COleDateTime start;
                COleDateTime end;
                GetTimerDateTime(timer, start, end);
                if (IsValid(start) && start <= spot->m_dt && spot->m_dt <= end)
                    return timer;
            }
            return nullptr;
        });
}

void CVARDOCalendarCtrl::DeleteInterval(CVARDOTimer* timer) {
    // Clears the mark before the object goes, so no pointer to a deleted interval remains. The map
    // entry is not touched; the caller removes or overwrites it.
    if (timer == m_pSelectedInterval)
        m_pSelectedInterval = nullptr;
    delete timer;
}

BOOL CVARDOCalendarCtrl::InsertTimeInterval(CVARDOTimer* timer) {
    return vardo::Guarded("CVARDOCalendarCtrl::InsertTimeInterval", FALSE, [&]() -> BOOL {
        // Takes over the timer passed in: it ends up in the map or, if a stored one is missing, is
        // deleted here. Outside interval mode earlier intervals and the selection are dropped
        // first, so a single one remains.
        if (!m_bIntervalMode) {
            RemoveAllTimers();
            ClearSelection();
        }
        COleDateTime ns;
        COleDateTime ne;
        GetTimerDateTime(timer, ns, ne);
        const int count = GetTimerCount();
        for (int id = 1; id <= count; ++id) {
            CVARDOTimer* existing =
                StoredTimer(id, "CVARDOCalendarCtrl::InsertTimeInterval - Failed to get interval with ID: ");
            if (existing == nullptr) {
                delete timer;
                return FALSE;
            }
            COleDateTime es;
            COleDateTime ee;
            GetTimerDateTime(existing, es, ee);
            timer->SetId(vardo::DecimalText(id));
            bool replaces = true;
            // With a stored interval from the 10th to the 15th, a new one from the 8th to the 12th
            // becomes 8 to 15, one from the 8th to the 20th replaces it as it is, one from the
            // 12th to the 20th becomes 10 to 20, and one from the 5th to the 7th is put in front.
            // Missing dates are copied from the stored interval before it is deleted.
            if (ns <= es && ne <= ee && ne > es) {
                timer->SetDateTimeTo(existing->GetDateTimeTo()); // reaches into it from before
            } else if (ns <= es && ne > ee) {
                // covers it
            } else if (ns >= es && ns <= ee && ne >= ee) {
                timer->SetDateTimeFrom(existing->GetDateTimeFrom()); // starts inside, reaches beyond
            } else if (ns <= es && ne <= ee) {
                replaces = false; // lies before it: the later ones move up by one
                // Runs from the top down so that no entry is overwritten before it has moved:
                // inserting at 2 of 3 moves 3 to 4, then 2 to 3, and key 2 is free for the new
                // one.
                for (int later = count; later >= id; --later)
                    if (CVARDOTimer* moved = GetTimer(later)) {
                        moved->SetId(vardo::DecimalText(later + 1));
                        m_mapTimers.SetAt(vardo::DecimalText(later + 1), moved);
                    }
            } else {
                continue;
            }
            if (replaces)
                DeleteInterval(existing);
            // The new interval takes the id of the one it replaced or pushed up. If it now also
            // reaches into the next one, the two stay separate until UpdateAllTimers merges them.
            m_mapTimers.SetAt(vardo::DecimalText(id), timer);
            return TRUE;
        }
        // No stored interval claimed a place for it, so it goes to the end with the next free id.
        timer->SetId(vardo::DecimalText(count + 1));
        m_mapTimers.SetAt(vardo::DecimalText(count + 1), timer);
        return TRUE;
    });
}

BOOL CVARDOCalendarCtrl::RemoveTimeInterval(CVARDOTimer* timer) {
    return vardo::Guarded("CVARDOCalendarCtrl::RemoveTimeInterval", FALSE, [&]() -> BOOL {
        // The interval is found by its id and not by its address. The id is copied first, because
        // the object passed in is normally the stored one and is deleted below; callers must not
        // use their pointer after a success.
        const CString removedId = timer->GetId();
        const int count = GetTimerCount();
        for (int id = 1; id <= count; ++id) {
            CVARDOTimer* stored =
                StoredTimer(id, "CVARDOCalendarCtrl::RemoveTimeInterval - Failed to get time interval with ID: ");
            if (stored == nullptr)
                return FALSE;
            if (vardo::DecimalText(id).CompareNoCase(removedId) != 0)
                continue;
            m_mapTimers.RemoveKey(vardo::DecimalText(id));
            DeleteInterval(stored);
            // Closes the gap so that the ids stay consecutive: after removing 2 of 4, number 3
            // becomes 2 and number 4 becomes 3, in both the key and the object.
            for (int later = id; later < count; ++later) {
                CVARDOTimer* moved = GetTimer(later + 1);
                m_mapTimers.RemoveKey(vardo::DecimalText(later + 1));
                if (moved != nullptr) {
                    moved->SetId(vardo::DecimalText(later));
                    m_mapTimers.SetAt(vardo::DecimalText(later), moved);
                }
            }
            return TRUE;
        }
        return FALSE;
    });
}

BOOL CVARDOCalendarCtrl::RemoveAllTimers() {
    return vardo::Guarded("CVARDOCalendarCtrl::RemoveAllTimers", FALSE, [&]() -> BOOL {
        POSITION pos = m_mapTimers.GetStartPosition();
        while (pos != nullptr) {
            CString key;
            CVARDOTimer* timer = nullptr;
            m_mapTimers.GetNextAssoc(pos, key, timer);
            // The map holds plain pointers, so the objects are deleted one by one before the
            // entries are cleared. The mark goes too, as its interval no longer exists.
            delete timer;
        }
        m_mapTimers.RemoveAll();
        m_pSelectedInterval = nullptr;
        return TRUE;
    });
}

BOOL CVARDOCalendarCtrl::UpdateAllTimers() {
    return vardo::Guarded("CVARDOCalendarCtrl::UpdateAllTimers", FALSE, [&]() -> BOOL {
        const int count = GetTimerCount();
        for (int id = 1; id <= count; ++id) {
            CVARDOTimer* timer = GetTimer(id);
            // Compares each interval with the one before it, which presumes an order by start. The
            // first has no predecessor and is passed over.
            CVARDOTimer* previous = timer != nullptr ? GetTimer(std::atoi(timer->GetId()) - 1) : nullptr;
            if (previous == nullptr)
                continue;
            COleDateTime ts;
            COleDateTime te;
            COleDateTime ps;
            COleDateTime pe;
            GetTimerDateTime(timer, ts, te);
            GetTimerDateTime(previous, ps, pe);
            // They overlap or touch when this one starts no later than the previous one ends: the
            // 1st to the 10th and the 5th to the 20th become the 1st to the 20th. If the second
            // ends earlier, it is absorbed without changing the first.
            if (!IsValid(ts) || !IsValid(pe) || ts > pe)
                continue;
            // The merged interval ends where the later of the two ends, with that end's own text,
            // so that an end read as "unbegrenzt" stays one.
            if (te > pe)
                previous->SetDateTimeTo(timer->GetDateTimeTo());
            RemoveTimeInterval(timer);
            // The loop's increment makes this 2. The walk has to restart because removal renumbers
            // the rest and the longer interval may now reach the next one. The count from the
            // start is then too high, but ids that no longer exist give null and are skipped.
            id = 1; // the walk starts again at the second key
        }
        return TRUE;
    });
}

BOOL CVARDOCalendarCtrl::DeleteSelectedInterval() {
    return vardo::Guarded("CVARDOCalendarCtrl::DeleteSelectedInterval", FALSE, [&]() -> BOOL {
        if (m_pSelectedInterval == nullptr)
            return FALSE;
        // A failed removal leaves the mark and the picture as they are; after a success the redraw
        // takes the interval's days off the screen.
        if (!RemoveTimeInterval(m_pSelectedInterval)) {
            vardo::LogFailure("CVARDOCalendarCtrl::DeleteSelectedInterval - Failed to remove selected interval");
            return FALSE;
        }
        m_pSelectedInterval = nullptr;
        Redraw();
        return TRUE;
    });
}

BOOL CVARDOCalendarCtrl::CreateTimerFromSelectionCell() {
    return vardo::Guarded("CVARDOCalendarCtrl::CreateTimerFromSelectionCell", FALSE, [&]() -> BOOL {
        if (!IsValid(m_dtSelBegin) || !IsValid(m_dtSelEnd))
            return FALSE;
        // A single day has equal ends and is stretched to 23:59:59, so the interval covers the
        // whole day. In interval mode the tool tip has often done this already, and the ends then
        // differ.
        if (m_dtSelBegin == m_dtSelEnd)
            m_dtSelEnd = LastSecond(m_dtSelEnd);
        auto* timer = new CVARDOTimer;
        timer->SetDateTimeFrom(FormatDateTime(std::min(m_dtSelBegin, m_dtSelEnd)));
        timer->SetDateTimeTo(FormatDateTime(std::max(m_dtSelBegin, m_dtSelEnd)));
        // Ownership passes to InsertTimeInterval, so the timer must not be used or deleted here
        // afterwards.
        return InsertTimeInterval(timer);
    });
}

BOOL CVARDOCalendarCtrl::CreateTimerFromOleDateTime(const COleDateTime& date) {
    return vardo::Guarded("CVARDOCalendarCtrl::CreateTimerFromOleDateTime", FALSE, [&]() -> BOOL {
        // Unlike a selection with the mouse, the given moment is kept exactly: start and end have
        // the same text and are not stretched to a full day.
        m_dtSelBegin = date;
        m_dtSelEnd = date;
        auto* timer = new CVARDOTimer;
        timer->SetDateTimeFrom(FormatDateTime(date));
        timer->SetDateTimeTo(FormatDateTime(date));
        return InsertTimeInterval(timer);
    });
}

void CVARDOCalendarCtrl::BuildTooltipText(COleDateTime& start, COleDateTime& end, CString& text) {
    vardo::Guarded("CVARDOCalendarCtrl::BuildTooltipText", [&] {
        text.Empty();
        // Outside interval mode the start alone is shown, and the end is not changed.
        if (!m_bIntervalMode) {
            text = FormatDateTime(start);
            return;
        }
        if (start == end)
            end = LastSecond(end);
        text.Format("%s - %s\n", static_cast<LPCSTR>(FormatDateTime(start)), static_cast<LPCSTR>(FormatDateTime(end)));
        const COleDateTimeSpan span = end - start;
        // Units with the value 0 are left out, so a span of exactly two days shows just the days.
        if (const LONG days = span.GetDays(); days != 0)
            text.AppendFormat("%d %s ", static_cast<int>(days),
                              static_cast<LPCSTR>(vardo::LoadText(days == 1 ? IDS_VARDO_DAY : IDS_VARDO_DAYS)));
        if (const LONG hours = span.GetHours(); hours != 0)
            text.AppendFormat("%d %s", static_cast<int>(hours), static_cast<LPCSTR>(vardo::LoadText(IDS_VARDO_HOUR)));
        if (const LONG minutes = span.GetMinutes(); minutes != 0)
            text.AppendFormat(" %d %s", static_cast<int>(minutes),
                              static_cast<LPCSTR>(vardo::LoadText(IDS_VARDO_MINUTE)));
        if (const LONG seconds = span.GetSeconds(); seconds != 0)
            text.AppendFormat(" %d %s", static_cast<int>(seconds),
                              static_cast<LPCSTR>(vardo::LoadText(IDS_VARDO_SECOND)));
    });
}

BOOL CVARDOCalendarCtrl::InitTimers(IVARDOTimerEditor* editor) {
    return vardo::Guarded("CVARDOCalendarCtrl::InitTimers", FALSE, [&]() -> BOOL {
        if (editor == nullptr)
            return TRUE;
        // The old intervals go as soon as there is an editor, so an editor without an instruction
        // leaves the calendar empty.
        RemoveAllTimers();
        CVARDOTimerInstruction* instruction = editor->m_pTimerInstruction;
        if (instruction == nullptr)
            return TRUE;
        for (int id = 1; id <= instruction->GetTimerCount(); ++id) {
            CVARDOTimer* source = instruction->getTimerWithId(vardo::DecimalText(id));
            if (source == nullptr)
                continue;
            // The calendar works on its own copies. Changes made here reach the editor through
            // SetTimers and not before, and each side deletes its own objects.
            auto* copy = new CVARDOTimer;
            copy->SetId(source->GetId());
            copy->SetDateTimeFrom(source->GetDateTimeFrom());
            copy->SetDateTimeTo(source->GetDateTimeTo());
            m_mapTimers.SetAt(copy->GetId(), copy);
        }
        return TRUE;
    });
}

BOOL CVARDOCalendarCtrl::SetTimers(IVARDOTimerEditor* editor) {
    return vardo::Guarded("CVARDOCalendarCtrl::SetTimers", FALSE, [&]() -> BOOL {
        if (editor == nullptr)
            return TRUE;
        // The editor is emptied first and refilled with copies, so intervals deleted in the
        // calendar disappear there too.
        editor->RemoveAllTimers();
        // Merging comes before copying and changes the calendar's own intervals, so the editor
        // gets consecutive ids without overlaps between neighbours that could be read.
        UpdateAllTimers();
        const CString unlimited = vardo::LoadText(IDS_VARDO_UNLIMITED);
        for (int id = 1; id <= GetTimerCount(); ++id) {
            CVARDOTimer* timer = GetTimer(id);
            if (timer == nullptr)
                continue;
            auto* copy = new CVARDOTimer;
            copy->SetId(timer->GetId());
            copy->SetDateTimeFrom(timer->GetDateTimeFrom());
            // Only an end that was read as "unbegrenzt" goes back as one: a day chosen on 31
            // December stays dated.
            copy->SetDateTimeTo(IsUnlimited(timer->GetDateTimeTo()) ? unlimited : timer->GetDateTimeTo());
            editor->m_timers.SetAt(copy->GetId(), copy);
        }
        return TRUE;
    });
}
