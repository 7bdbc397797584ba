/*
 * Runs the page on which a device's weekly switching times and special days are edited in two
 * grids. A grid row carries the id of a line object owned by m_weekMap or m_dayMap; grid events
 * find the line by that id, change it and write corrected cells back to the row. A row's number
 * and its line's index must agree, so grid changes that add, move or remove rows end in a
 * renumbering, and searches by index depend on it. Names are loaded before the columns that show
 * them, and the layout is computed from the rectangles recorded first. Accepted edits set
 * m_bModified.
 */
#include "app/ui/pages/config/CVARDOGlobalTimerPropPage.h"

#include "afxwin/dialogs/CDataExchange.h"
#include "app/core/CVARDOComValues.h"
#include "app/ui/framework/CVARDOGridColumns.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/core/Vocabulary.h"
#include "app/programs/CVARDODayTimerValueConfig.h"
#include "app/programs/CVARDOGlobalTimer.h"
#include "app/programs/CVARDOWeekTimerValueConfig.h"
#include "app/ui/Resource.h"
#include "app/ui/controls/CTroviListXColumn.h"
#include "app/ui/controls/CTroviListXRow.h"
#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "com/CComVariant.h"
#include "controls/grid/TroviListX_i.h"
#include "zukcommon/CVariantUtilities.h"

#include <cstdlib>

namespace {

// Relative widths of the week grid's columns, in column order: five data columns, then one narrow
// column for each flag. WeekColumnWidths turns them into pixels.
constexpr int kGtpWeekWeights[CVARDOGlobalTimerPropPage::kWeekColumns] = {3, 4, 7, 3, 5, 2, 2, 2, 2,
                                                                        2, 2, 2, 2, 2, 2, 2, 2, 2};
// Relative widths in the order of GtpDayColumn. They add up to 20, the divisor DayColumnWidths
// passes along with them.
constexpr int kGtpDayWeights[CVARDOGlobalTimerPropPage::kDayColumns] = {1, 5, 5, 3, 3, 3};
constexpr int kGtpButtonWidth = 80, kGtpButtonHeight = 25, kGtpGap = 5;
// Longest name, in characters, that the name column accepts; InitWeekListCtrl hands it to the
// column as its maximum.
constexpr int kGtpNameLength = 19;
// Week grid columns: number, timer id, name, value, time, then the 13 day flags.
enum GtpWeekColumn : long { kGtpWeekIndex, kGtpWeekTimer, kGtpWeekName, kGtpWeekValue, kGtpWeekTime, kGtpFirstFlag };
// The values double as grid column numbers and as positions in the column table of
// InitDayListCtrl, so a new or moved column has to change in both places, and in kGtpDayWeights
// too.
enum GtpDayColumn : long { kGtpDayIndex, kGtpDayDate, kGtpDayType, kGtpDayYearly, kGtpDayStart, kGtpDayEnd };

// A VARIANT_BOOL holds -1 for true, not 1, so the flag is translated to VARIANT_TRUE and the type
// is set by hand instead of storing the C++ bool directly.
CComVariant GtpBool(bool set) {
    CComVariant value;
    value.vt = VT_BOOL;
    value.boolVal = set ? VARIANT_TRUE : VARIANT_FALSE;
    return value;
}

// Wraps the date as an OLE date, a double whose whole part counts days and whose fraction is the
// time of day: 06:00 is .25. Date and time columns are both filled through this.
CComVariant GtpDate(const zuk::CDateTime& date) {
    CComVariant value;
    value.vt = VT_DATE;
    value.date = date.GetDATE();
    return value;
}

// The 13 flags of a week line in column order: Monday to Sunday, then T1 to T6.
bool GtpFlag(const CVARDOWeekTimerValueConfig& line, int flag) {
    // The flag number runs through the weekdays first and then through the timers. Flag 2 is
    // Wednesday, and flag 9 becomes timer 9 - 7 = 2, which the grid shows as T3.
    return flag < CVARDOWeekTimerValueConfig::kDays ? line.IsDay(flag)
                                                     : line.IsTimer(flag - CVARDOWeekTimerValueConfig::kDays);
}

// Counterpart of GtpFlag with the same split at kDays. Both must keep the same order, because the
// flag number is also the column's distance from kGtpFirstFlag.
void GtpSetFlag(CVARDOWeekTimerValueConfig& line, int flag, bool set) {
    if (flag < CVARDOWeekTimerValueConfig::kDays)
        line.SetDay(flag, set);
    else
        line.SetTimer(flag - CVARDOWeekTimerValueConfig::kDays, set);
}

// Seven weekdays plus six timers: 13 flag columns. The loops over a line's flags and over its flag
// cells run to this number.
constexpr int kGtpFlags = CVARDOWeekTimerValueConfig::kDays + CVARDOWeekTimerValueConfig::kTimers;

// Two lines can only meet if at least one day or timer is set in both. Monday and T1 against
// Tuesday and T1 share T1; Monday against Tuesday share nothing. A line without flags shares
// nothing with any other.
bool GtpSharesAFlag(const CVARDOWeekTimerValueConfig& a, const CVARDOWeekTimerValueConfig& b) {
    for (int flag = 0; flag < kGtpFlags; ++flag)
        if (GtpFlag(a, flag) && GtpFlag(b, flag))
            return true;
    return false;
}

// The date part is left out of the comparison, so two values made on different days are equal when
// hour, minute and second agree.
bool GtpSameTimeOfDay(const zuk::CDateTime& a, const zuk::CDateTime& b) {
    return a.GetHour() == b.GetHour() && a.GetMinute() == b.GetMinute() && a.GetSecond() == b.GetSecond();
}

// Compares the calendar day and ignores the time. The year counts too, so 24 December of two
// different years are different days.
bool GtpSameDay(const zuk::CDateTime& a, const zuk::CDateTime& b) {
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

// This is the outer width of the window, borders included. The callers pass it to WeekColumnWidths
// and DayColumnWidths, which take off a fixed margin before sharing it out.
int GtpWindowWidth(CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Width();
}

// Shares a width among the columns by weight. Integer division rounds each share down, so the last
// column is not computed from its weight but takes what is left, less 2 pixels. For the day grid
// at 200 and a sum of 20 the columns get 10, 50, 50, 30 and 30, and the last gets 200 - 170 - 2 =
// 28.
template <size_t N> std::array<int, N> GtpWeighted(int width, const int (&weights)[N], int sum) {
    std::array<int, N> widths{};
    int used = 0;
    for (size_t column = 0; column + 1 < N; ++column) {
        widths[column] = width * weights[column] / sum;
        used += widths[column];
    }
    widths[N - 1] = width - used - 2;
    return widths;
}

// The raw pointer type behind the map's smart pointer. Lookups return it as a loan: the map stays
// the owner, and the pointer is valid until that line is erased or the map is cleared.
template <class Map> using GtpLine = typename Map::mapped_type::pointer;

// Looks the id up through the map's own ordering and returns null when there is no such line, so
// callers have to test the result.
template <class Map> GtpLine<Map> GtpLineWithId(const Map& lines, const CString& id) {
    const auto found = lines.find(id);
    return found != lines.end() ? found->second.get() : nullptr;
}

// The map is keyed by id, not by index, so this walks the lines. The index is the row number as
// text, starting at "1", and finds the right line only while the numbering is up to date. Null
// means no line has that number.
template <class Map> GtpLine<Map> GtpLineWithIndex(const Map& lines, const CString& index) {
    for (const auto& [id, line] : lines)
        if (line->GetIndex().CompareNoCase(index) == 0)
            return line.get();
    return nullptr;
}

// Finds the id without regard to case, which a lookup by key would not do, and removes at most one
// line.
template <class Map> bool GtpEraseLineWithId(Map& lines, const CString& id) {
    for (auto line = lines.begin(); line != lines.end(); ++line)
        if (line->first.CompareNoCase(id) == 0) {
            // Erasing destroys the line and invalidates the iterator, so the function has to leave
            // the loop at once. Pointers to this line held elsewhere are dangling from here on.
            lines.erase(line);
            return true;
        }
    return false;
}

// Destroys all the lines and then empties the grid, as long as its window exists; without a window
// only the map is cleared. Pointers obtained from the lookups must not be used after this.
template <class Map> void GtpClearLines(Map& lines, CTroviListX& grid) {
    lines.clear();
    if (grid.GetSafeHwnd() != nullptr)
        grid.DeleteAll();
}

// A row update needs both; a missing one is logged under `where`.
bool GtpHasRowAndLine(const char* where, const IDispatch* row, const void* line) {
    if (row == nullptr) {
        vardo::LogFailure(CString(where) + " - Invalid row");
        return false;
    }
    if (line == nullptr) {
        vardo::LogFailure(CString(where) + " - Invalid value config");
        return false;
    }
    return true;
}

} // namespace

IMPLEMENT_DYNCREATE(CVARDOGlobalTimerPropPage, CVARDOResizablePage)

BEGIN_MESSAGE_MAP(CVARDOGlobalTimerPropPage, CVARDOConfigBasePropPage)
ON_WM_SIZE()
ON_WM_WINDOWPOSCHANGED()
ON_WM_DESTROY()
ON_BN_CLICKED(IDC_VARDO_GTIMER_READ, OnButtonRead)
ON_BN_CLICKED(IDC_VARDO_GTIMER_FILL, OnButtonFill)
ON_BN_CLICKED(IDC_VARDO_GTIMER_RESET, OnButtonReset)
ON_BN_CLICKED(IDC_VARDO_GTIMER_EXPORT, OnButtonExport)
ON_BN_CLICKED(IDC_VARDO_GTIMER_IMPORT, OnButtonImport)
ON_BN_CLICKED(IDC_VARDO_GTIMER_SORT, OnButtonSort)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVARDOGlobalTimerPropPage, CVARDOConfigBasePropPage)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ROWINSERTED, OnWeekRowInserted,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYNEW, OnWeekNewEntry, VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYDELETE, OnWeekEntryDelete,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ITEMEDITBEGIN, OnWeekItemEditBegin,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ITEMEDITEND, OnWeekItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYDOWNEND, OnWeekEntryDownEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYUPEND, OnWeekEntryUpEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_WEEK_GRID, DISPID_TROVILISTXEV_ENTRYCOPYEND, OnWeekEntryCopyEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ROWINSERTED, OnDayRowInserted,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ENTRYNEW, OnDayNewEntry, VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ENTRYDELETE, OnDayEntryDelete,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ITEMEDITBEGIN, OnDayItemEditBegin,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ITEMEDITEND, OnDayItemEditEnd,
         VTS_I4 VTS_I4 VTS_VARIANT VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ENTRYDOWNEND, OnDayEntryDownEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ENTRYUPEND, OnDayEntryUpEnd,
         VTS_I4 VTS_PBOOL)
ON_EVENT(CVARDOGlobalTimerPropPage, IDC_VARDO_GTIMER_DAY_GRID, DISPID_TROVILISTXEV_ENTRYCOPYEND, OnDayEntryCopyEnd,
         VTS_I4 VTS_PBOOL)
END_EVENTSINK_MAP()

CVARDOGlobalTimerPropPage::CVARDOGlobalTimerPropPage()
    : CVARDOConfigBasePropPage(IDD_VARDO_GLOBAL_TIMER_PAGE), m_firstClient(0, 0, 0, 0), m_firstWeek(0, 0, 0, 0),
      m_firstDay(0, 0, 0, 0) {}

// Takes 10 pixels off the grid's width and shares the rest with a divisor of 49. At a width of 500
// one unit is 490 / 49 = 10 pixels: number 30, id 40, name 70, value 30, time 50, twelve flags of
// 20, and 490 - 460 - 2 = 28 for the last flag.
std::array<int, CVARDOGlobalTimerPropPage::kWeekColumns> CVARDOGlobalTimerPropPage::WeekColumnWidths(int width) {
    return GtpWeighted(width - 10, kGtpWeekWeights, 49);
}

// Same scheme as the week grid with a margin of 15 pixels and a divisor of 20, so one unit is 10
// pixels at a grid width of 215.
std::array<int, CVARDOGlobalTimerPropPage::kDayColumns> CVARDOGlobalTimerPropPage::DayColumnWidths(int width) {
    return GtpWeighted(width - 15, kGtpDayWeights, 20);
}

// Computes where grids and buttons go from the first recorded rectangles and the present client
// area, without touching a window. Extra width goes to the week grid, while the day grid keeps its
// width and moves right; extra height goes to both. Growing from 800 x 600 to 1000 x 700 widens
// the week grid by 200, shifts the day grid by 200 and lowers both bottoms by 100.
CVARDOGlobalTimerPropPage::Layout CVARDOGlobalTimerPropPage::PageLayout(const CRect& first, const CRect& firstWeek,
                                                                       const CRect& firstDay, const CRect& client) {
    // The page is never laid out smaller than it first was. A smaller client area is stretched to
    // the first size, so dW and dH below are zero or more and the grids cannot shrink below their
    // first size.
    CRect current = client;
    if (current.Width() < first.Width())
        current.right = current.left + first.Width();
    if (current.Height() < first.Height())
        current.bottom = current.top + first.Height();
    const int dW = current.Width() - first.Width();
    const int dH = current.Height() - first.Height();
    Layout layout;
    // Both grids end at the bottom derived from the week grid, so the one row of buttons fits
    // below them.
    const int bottom = firstWeek.bottom + dH;
    layout.week = CRect(firstWeek.left, firstWeek.top, firstWeek.right + dW, bottom);
    layout.day = CRect(firstDay.left + dW, firstDay.top, firstDay.right + dW, bottom);
    const int top = bottom + kGtpGap;
    const auto button = [top](int left) { return CRect(left, top, left + kGtpButtonWidth, top + kGtpButtonHeight); };
    // Import and export line up with the left edge of the week grid, each button placed from its
    // neighbour. With that edge at 10, import covers 10 to 90 and export 95 to 175.
    layout.import = button(firstWeek.left);
    layout.exportFile = button(layout.import.right + kGtpGap);
    // Reset and sort are placed from the right edge of the week grid inwards. With that edge at
    // 500, reset covers 420 to 500 and sort 335 to 415. Fill and read follow the same pattern
    // under the day grid.
    layout.reset = button(layout.week.right - kGtpButtonWidth);
    layout.sort = button(layout.reset.left - kGtpGap - kGtpButtonWidth);
    layout.fill = button(layout.day.right - kGtpButtonWidth);
    layout.read = button(layout.fill.left - kGtpGap - kGtpButtonWidth);
    return layout;
}

// Plain decimal text without padding. Lines store their index in this form and are searched by
// comparing the text, so other code that builds an index has to use the same form.
CString CVARDOGlobalTimerPropPage::IndexText(int number) {
    CString text;
    text.Format("%i", number);
    return text;
}

// Proposes the day after the last special day. It first tries the next day of the same month and
// relies on SetDate to reject days the month does not have.
zuk::CDateTime CVARDOGlobalTimerPropPage::NextSpecialDay(const zuk::CDateTime& last) {
    const int year = last.GetYear(), month = last.GetMonth(), day = last.GetDay();
    zuk::CDateTime next;
    // 28 February 2023 tries the 29th, which is not valid, and falls through to 1 March; in 2024
    // the 29th is accepted. The 31st skips the attempt, as no month has a later day.
    if (day != 31 && next.SetDate(year, month, day + 1) == zuk::CDateTime::valid)
        return next;
    // First day of the following month. December rolls over into January of the next year, so 31
    // December 2023 gives 1 January 2024.
    next.SetDate(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1);
    return next;
}

void CVARDOGlobalTimerPropPage::DoDataExchange(CDataExchange* pDX) {
    CVARDOConfigBasePropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VARDO_GTIMER_WEEK_GRID, m_weekList);
    DDX_Control(pDX, IDC_VARDO_GTIMER_DAY_GRID, m_dayList);
    DDX_Control(pDX, IDC_VARDO_GTIMER_READ, m_read);
    DDX_Control(pDX, IDC_VARDO_GTIMER_FILL, m_fill);
    DDX_Control(pDX, IDC_VARDO_GTIMER_IMPORT, m_import);
    DDX_Control(pDX, IDC_VARDO_GTIMER_EXPORT, m_export);
    DDX_Control(pDX, IDC_VARDO_GTIMER_RESET, m_reset);
    DDX_Control(pDX, IDC_VARDO_GTIMER_SORT, m_sort);
}

// The base call comes first because dialog initialisation runs DoDataExchange, which attaches the
// grid members used below. Initialize has to precede InitListCtrl: it loads the weekday, timer and
// day type names that become column headers and combo entries.
BOOL CVARDOGlobalTimerPropPage::OnInitDialog() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOConfigBasePropPage::OnInitDialog();
        const long locale = CVARDOGridColumns::Locale(m_pApp);
        // A grid that refuses the locale does not stop the page. The failure is logged and
        // initialisation goes on.
        try {
            m_weekList.SetLocaleID(locale);
            m_dayList.SetLocaleID(locale);
        } catch (...) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnInitDialog - unknown exception caught by TroviListX SetLocaleID");
        }
        return vardo::CheckedStep(Initialize(), "CVARDOGlobalTimerPropPage::OnInitDialog",
                                  "Failed to initialize dialog") &&
               vardo::CheckedStep(InitListCtrl(), "CVARDOGlobalTimerPropPage::OnInitDialog",
                                  "Failed to initialize list control");
    });
}

// Resets the page state, builds the name tables and sets the buttons to their starting state. It
// leaves the grids alone.
BOOL CVARDOGlobalTimerPropPage::Initialize() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::Initialize", FALSE, [&]() -> BOOL {
        m_bModified = FALSE;
        m_bValuesLoaded = FALSE;
        for (int day = 0; day < 7; ++day) {
            // Monday to Saturday are consecutive texts, Sunday comes before them.
            m_weekdayNames[static_cast<size_t>(day)] =
                vardo::LoadText(day < 6 ? IDS_VARDO_MONDAY + day : IDS_VARDO_SUNDAY);
            // The first letter of the weekday is the header of its narrow column in the week grid,
            // so two weekdays may show the same letter; code tells the columns apart by number.
            m_weekdayLetters[static_cast<size_t>(day)] = m_weekdayNames[static_cast<size_t>(day)].Left(1);
        }
        for (int timer = 0; timer < 6; ++timer)
            m_timerNames[static_cast<size_t>(timer)].Format("T%i", timer + 1);
        // Builds the choices for the day type column. Types 0 to 6 refer to Monday to Sunday and
        // types from 7 on to T1 to T6, so type 8 takes m_timerNames[8 - 7], which is T2. The
        // position in this table is the type id stored in a day line.
        const CString like = vardo::LoadText(IDS_VARDO_SAME_AS);
        for (size_t type = 0; type < m_dayTypeNames.size(); ++type)
            m_dayTypeNames[type].Format("%s %s", like.GetString(),
                                        (type < 7 ? m_weekdayNames[type] : m_timerNames[type - 7]).GetString());
        for (CButton* button : {&m_fill, &m_read, &m_import})
            if (button->GetSafeHwnd() != nullptr)
                button->EnableWindow(TRUE);
        // The page starts without rows, so there is nothing to export or reset yet.
        // CheckButtonStatus switches these buttons on once a grid has rows.
        for (CButton* button : {&m_export, &m_reset})
            if (button->GetSafeHwnd() != nullptr)
                button->EnableWindow(FALSE);
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::InitListCtrl() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::InitListCtrl", FALSE, [&]() -> BOOL {
        return vardo::CheckedStep(InitWeekListCtrl(), "CVARDOGlobalTimerPropPage::InitListCtrl",
                                  "Failed to init week list control") &&
               vardo::CheckedStep(InitDayListCtrl(), "CVARDOGlobalTimerPropPage::InitListCtrl",
                                  "Failed to init day list control");
    });
}

// Creates the week columns in the order of GtpWeekColumn. The position of a column must equal its
// enum value, because rows are read and written by these numbers later. One column that cannot be
// created ends the whole initialisation.
BOOL CVARDOGlobalTimerPropPage::InitWeekListCtrl() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::InitWeekListCtrl", FALSE, [&]() -> BOOL {
        const auto widths = WeekColumnWidths(GtpWindowWidth(m_weekList));
        for (long column = 0; column < kWeekColumns; ++column) {
            CString header;
            // These defaults describe a flag column; the five data columns replace them in the
            // switch.
            long dataType = DataType_Bool, columnType = ColumnType_Fixedwidth;
            switch (column) {
                case kGtpWeekIndex: header = vardo::LoadText(IDS_VARDO_NUMBER), dataType = DataType_BStr,
                                    columnType = ColumnType_Readonly; break;
                case kGtpWeekTimer: header = vardo::LoadText(IDS_VARDO_COLUMN_ID), dataType = DataType_I4,
                                    columnType = ColumnType_Required; break;
                case kGtpWeekName: header = vardo::LoadText(IDS_VARDO_COLUMN_NAME), dataType = DataType_BStr,
                                   columnType = ColumnType_Required; break;
                case kGtpWeekValue: header = vardo::LoadText(IDS_VARDO_COLUMN_VALUE), dataType = DataType_R4,
                                    columnType = ColumnType_Required; break;
                case kGtpWeekTime: header = vardo::LoadText(IDS_VARDO_COLUMN_TIME), dataType = DataType_Time,
                                   columnType = ColumnType_Required; break;
                default: {
                    // Columns after the time are flags: column 5 is flag 0 with Monday's letter,
                    // column 12 is flag 7 and takes the header T1.
                    const size_t flag = static_cast<size_t>(column - kGtpFirstFlag);
                    header = flag < 7 ? m_weekdayLetters[flag] : m_timerNames[flag - 7];
                }
            }
            CTroviListXColumn inserted(
                m_weekList.InsertColumn(header, column, widths[static_cast<size_t>(column)], dataType, columnType));
            if (!vardo::CheckedStep(inserted.IsValid(), "CVARDOGlobalTimerPropPage::InitListCtrl",
                                    "Failed to create column"))
                return FALSE;
            // For this text column the maximum limits the length of what can be typed.
            if (column == kGtpWeekName)
                inserted.SetMaxValue(kGtpNameLength);
        }
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::InitDayListCtrl() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::InitDayListCtrl", FALSE, [&]() -> BOOL {
        const auto widths = DayColumnWidths(GtpWindowWidth(m_dayList));
        // One entry for each day column, in the order of GtpDayColumn. The column's number picks
        // the entry.
        const struct {
            UINT header;
            long dataType, columnType;
        } columns[kDayColumns] = {{IDS_VARDO_NUMBER, DataType_BStr, ColumnType_Readonly},
                                  {IDS_VARDO_COLUMN_DAY, DataType_Date, ColumnType_Required},
                                  {IDS_VARDO_TYPE, DataType_StrictOption, ColumnType_Required},
                                  {IDS_VARDO_YEARLY, DataType_Bool, ColumnType_Fixedwidth},
                                  {IDS_VARDO_START, DataType_Bool, ColumnType_Fixedwidth},
                                  {IDS_VARDO_END, DataType_Bool, ColumnType_Fixedwidth}};
        for (long column = 0; column < kDayColumns; ++column) {
            const auto& shape = columns[column];
            IDispatch* object = m_dayList.InsertColumn(vardo::LoadText(shape.header), column,
                                                       widths[static_cast<size_t>(column)], shape.dataType,
                                                       shape.columnType);
            CTroviListXColumn inserted(object); // holds the reference while `object` is used
            if (!vardo::CheckedStep(inserted.IsValid(), "CVARDOGlobalTimerPropPage::InitListCtrl",
                                    "Failed to create column"))
                return FALSE;
            // The type column offers a fixed list. It is filled from m_dayTypeNames, the same
            // texts GetDayTypeIdFromType searches, so a choice made in the grid can be turned back
            // into its type id.
            if (column == kGtpDayType) {
                CStringArray types;
                for (const CString& type : m_dayTypeNames)
                    types.Add(type);
                CComVariant list;
                zuk::CVariantUtilities::VariantFromCStringArray(list, types);
                CTroviListXRow::PutPlain(object, DISPID_TROVICOLUMN_COMBOLIST, list);
            }
        }
        return TRUE;
    });
}

// Records the client area of the first sizing, before the base class handles the message. It is
// filled just once, while still empty, and serves PageLayout as the reference for all later sizes.
void CVARDOGlobalTimerPropPage::OnSize(UINT nType, int cx, int cy) {
    if (m_firstClient.IsRectEmpty())
        GetClientRect(&m_firstClient);
    CVARDOConfigBasePropPage::OnSize(nType, cx, cy);
}

// Does the same recording as OnSize, because either message may find the rectangle still empty.
// The layout follows after the base class has done its part.
void CVARDOGlobalTimerPropPage::OnWindowPosChanged(WINDOWPOS* lpwndpos) {
    if (m_firstClient.IsRectEmpty())
        GetClientRect(&m_firstClient);
    CVARDOConfigBasePropPage::OnWindowPosChanged(lpwndpos);
    // A page being hidden is not laid out; it gets its layout with the next position change that
    // does not hide it.
    if (lpwndpos != nullptr && (lpwndpos->flags & SWP_HIDEWINDOW) != 0)
        return;
    // Position changes can arrive before the dialog has attached the grids. Without this test the
    // first ones would measure and move windows that do not exist.
    if (m_weekList.GetSafeHwnd() != nullptr && m_dayList.GetSafeHwnd() != nullptr)
        ResizeListCtrl();
}

// Moves grids and buttons to the places PageLayout computes. Each pass starts from the first
// rectangles and not from the present ones, so repeated resizing adds up no shifts.
BOOL CVARDOGlobalTimerPropPage::ResizeListCtrl() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::ResizeListCtrl", FALSE, [&]() -> BOOL {
        const auto placeOf = [this](CWnd& window) {
            CRect rect;
            window.GetWindowRect(&rect);
            ScreenToClient(&rect);
            return rect;
        };
        // Records both grids' places before anything is moved. Taken after a move they would
        // already contain the growth, and PageLayout would add it a second time.
        if (m_firstWeek.IsRectEmpty()) {
            m_firstWeek = placeOf(m_weekList);
            m_firstDay = placeOf(m_dayList);
        }
        CRect client;
        GetClientRect(&client);
        const Layout layout = PageLayout(m_firstClient, m_firstWeek, m_firstDay, client);
        // Both grids are hidden while they and the buttons move and are shown again at the end, so
        // no intermediate arrangement of them appears.
        m_weekList.ShowWindow(SW_HIDE);
        m_dayList.ShowWindow(SW_HIDE);
        m_weekList.MoveWindow(layout.week);
        m_dayList.MoveWindow(layout.day);
        const std::pair<CButton*, const CRect*> buttons[] = {{&m_import, &layout.import}, {&m_export, &layout.exportFile},
                                                             {&m_sort, &layout.sort},     {&m_reset, &layout.reset},
                                                             {&m_read, &layout.read},     {&m_fill, &layout.fill}};
        for (const auto& [button, place] : buttons)
            if (button->GetSafeHwnd() != nullptr)
                button->MoveWindow(*place);
        CheckButtonStatus();
        m_weekList.ShowWindow(SW_SHOW);
        m_dayList.ShowWindow(SW_SHOW);
        return TRUE;
    });
}

// Export, reset and sort need something to work on, so one row in either grid enables them and two
// empty grids disable them. Call it after rows have been added or removed.
void CVARDOGlobalTimerPropPage::CheckButtonStatus() {
    vardo::Guarded("CVARDOGlobalTimerPropPage::CheckButtonStatus", [&] {
        const BOOL rows = m_weekList.GetRowCount() > 0 || m_dayList.GetRowCount() > 0;
        for (CButton* button : {&m_export, &m_reset, &m_sort})
            button->EnableWindow(rows);
    });
}

CVARDOWeekTimerValueConfig* CVARDOGlobalTimerPropPage::GetWeekValueConfigWithId(const CString& id) const {
    return GtpLineWithId(m_weekMap, id);
}

CVARDODayTimerValueConfig* CVARDOGlobalTimerPropPage::GetDayValueConfigWithId(const CString& id) const {
    return GtpLineWithId(m_dayMap, id);
}

CVARDOWeekTimerValueConfig* CVARDOGlobalTimerPropPage::GetWeekValueConfigWithIndex(const CString& index) const {
    return GtpLineWithIndex(m_weekMap, index);
}

CVARDODayTimerValueConfig* CVARDOGlobalTimerPropPage::GetDayValueConfigWithIndex(const CString& index) const {
    return GtpLineWithIndex(m_dayMap, index);
}

// Several lines may use the same timer id. This returns the first in the order of the map's keys,
// which need not be the topmost row in the grid.
CVARDOWeekTimerValueConfig* CVARDOGlobalTimerPropPage::GetWeekValueConfigWithTimerId(long timerId) const {
    for (const auto& [id, line] : m_weekMap)
        if (line->GetTimerId() == timerId)
            return line.get();
    return nullptr;
}

// Collects borrowed pointers to the lines of one timer, in map order. Earlier contents of the
// vector are dropped, and the result is TRUE even if nothing matched, so callers have to look at
// the vector.
BOOL CVARDOGlobalTimerPropPage::GetAllWeekValueConfigsWithTimerId(long timerId,
                                                                  std::vector<CVARDOWeekTimerValueConfig*>& lines) const {
    lines.clear();
    for (const auto& [id, line] : m_weekMap)
        if (line->GetTimerId() == timerId)
            lines.push_back(line.get());
    return TRUE;
}

// Collects all special days in the order of the map's keys, not of the grid rows. The pointers are
// borrowed and end with their lines.
BOOL CVARDOGlobalTimerPropPage::GetAllDayValueConfigs(std::vector<CVARDODayTimerValueConfig*>& lines) const {
    lines.clear();
    for (const auto& [id, line] : m_dayMap)
        lines.push_back(line.get());
    return TRUE;
}

// Looks for a line that would switch the same timer at the same moment as the line with this
// index. A clash needs the same timer id, the same time of day and a common day flag. Timer 3 at
// 06:00 on Monday clashes with timer 3 at 06:00 on Monday and Friday, but not with one on Tuesday
// or with timer 4.
CVARDOWeekTimerValueConfig* CVARDOGlobalTimerPropPage::GetWeekValueConfigWithTime(long timerId,
                                                                                   const zuk::CDateTime& time,
                                                                                   const CString& index) const {
    const CVARDOWeekTimerValueConfig* edited = GetWeekValueConfigWithIndex(index);
    // Without the edited line there are no flags to compare, so the answer is the same as for no
    // clash.
    if (edited == nullptr)
        return nullptr;
    for (const auto& [id, line] : m_weekMap)
        if (line->GetIndex().CompareNoCase(index) != 0 && line->GetTimerId() == timerId &&
            GtpSameTimeOfDay(line->GetTime(), time) && GtpSharesAFlag(*edited, *line))
            return line.get();
    return nullptr;
}

// Finds another special day on the same calendar date. The line with the given index is left out,
// as otherwise re-entering a day's own date would count as a duplicate.
CVARDODayTimerValueConfig* CVARDOGlobalTimerPropPage::GetDayValueConfigWithDate(const zuk::CDateTime& date,
                                                                                 const CString& index) const {
    for (const auto& [id, line] : m_dayMap)
        if (line->GetIndex().CompareNoCase(index) != 0 && GtpSameDay(line->GetDate(), date))
            return line.get();
    return nullptr;
}

// Finds the name another row already uses for this timer. The index counts from 1 and rows from 0,
// hence the minus one: the line with index "3" is row 2. Without another row the result is FALSE
// and name stays as it was.
BOOL CVARDOGlobalTimerPropPage::GetNameOfWeekValueConfigWithTimerId(int row, long timerId, CString& name) const {
    for (const auto& [id, line] : m_weekMap)
        if (line->GetTimerId() == timerId && std::atoi(line->GetIndex()) - 1 != row) {
            name = line->GetName();
            return TRUE;
        }
    return FALSE;
}

// Lines with the same timer id share one name. After a name is edited in one row, this writes it
// to the other lines of that timer and to their cells; the edited row is skipped because its
// caller has already set it. The row to update is taken from the line's index, so the numbering
// must be current.
BOOL CVARDOGlobalTimerPropPage::SetForAllWeekValuesConfigWithSameTimerIdNewName(int row, long timerId,
                                                                               const CString& name) {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::SetForAllWeekValuesConfigWithSameTimerIdNewName", FALSE,
                          [&]() -> BOOL {
                              for (const auto& [id, line] : m_weekMap) {
                                  const int position = std::atoi(line->GetIndex()) - 1;
                                  if (line->GetTimerId() != timerId || position == row)
                                      continue;
                                  line->SetName(name);
                                  CTroviListXRow shown(m_weekList.GetRow(position));
                                  if (!shown.IsValid()) {
                                      vardo::LogFailure("CVARDOGlobalTimerPropPage::"
                                                        "SetForAllWeekValuesConfigWithSameTimerIdNewName - Failed get "
                                                        "item from list control");
                                      return FALSE;
                                  }
                                  shown.SetValue(kGtpWeekName, CComVariant(name.GetString()));
                              }
                              m_weekList.Invalidate();
                              m_bModified = TRUE;
                              return TRUE;
                          });
}

// Removes the line from the map only. The grid row is left to the caller, and DeleteEntry takes it
// out next. An unknown id gives FALSE and leaves m_bModified alone.
BOOL CVARDOGlobalTimerPropPage::RemoveWeekValuesConfigWithId(const CString& id) {
    const bool removed = GtpEraseLineWithId(m_weekMap, id);
    if (removed)
        m_bModified = TRUE;
    return removed;
}

BOOL CVARDOGlobalTimerPropPage::RemoveDayValuesConfigWithId(const CString& id) {
    const bool removed = GtpEraseLineWithId(m_dayMap, id);
    if (removed)
        m_bModified = TRUE;
    return removed;
}

// Empties the map and the grid together, so no row is left with an id that has no line. It does
// not touch m_bModified, so a caller that means a user change has to set the flag itself.
BOOL CVARDOGlobalTimerPropPage::RemoveAllWeekValueConfig() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::RemoveAllWeekValueConfig", FALSE, [&]() -> BOOL {
        GtpClearLines(m_weekMap, m_weekList);
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::RemoveAllDayValueConfig() {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::RemoveAllDayValueConfig", FALSE, [&]() -> BOOL {
        GtpClearLines(m_dayMap, m_dayList);
        return TRUE;
    });
}

// Drops both tables, special days first. If that step fails, the week lines stay.
BOOL CVARDOGlobalTimerPropPage::RemoveGlobalTimerTable() {
    return vardo::CheckedStep(RemoveAllDayValueConfig(), "CVARDOGlobalTimerPropPage::OnDestroy",
                              "Failed to remove all day value configs") &&
           vardo::CheckedStep(RemoveAllWeekValueConfig(), "CVARDOGlobalTimerPropPage::OnDestroy",
                              "Failed to remove all week value configs");
}

// An id outside the table gives an empty text, which UpdateDayRowEntryWithValueConfig takes as the
// sign of an invalid type.
CString CVARDOGlobalTimerPropPage::GetDayTypeFromId(int typeId) const {
    return typeId >= 0 && typeId < static_cast<int>(m_dayTypeNames.size()) ? m_dayTypeNames[static_cast<size_t>(typeId)]
                                                                          : CString();
}

// Reverse of GetDayTypeFromId: the position of the text is the type id, and -1 stands for a text
// that is not in the table. Case does not matter.
int CVARDOGlobalTimerPropPage::GetDayTypeIdFromType(const CString& type) const {
    for (size_t typeId = 0; typeId < m_dayTypeNames.size(); ++typeId)
        if (m_dayTypeNames[typeId].CompareNoCase(type) == 0)
            return static_cast<int>(typeId);
    return -1;
}

// Writes a week line into a grid row, including the id by which later events find the line again.
// The row stays the caller's.
BOOL CVARDOGlobalTimerPropPage::UpdateWeekRowEntryWithValueConfig(IDispatch* row,
                                                                  const CVARDOWeekTimerValueConfig* line) {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::UpdateWeekRowEntryWithValueConfig", FALSE, [&]() -> BOOL {
        if (!GtpHasRowAndLine("CVARDOGlobalTimerPropPage::UpdateWeekRowEntryWithValueConfig", row, line))
            return FALSE;
        // The wrapper takes over one reference and gives it back when it ends. The pointer is only
        // lent here, so it needs a reference of its own; without it the caller's would be
        // released.
        row->AddRef();
        CTroviListXRow shown(row);
        shown.SetRowId(line->GetId());
        shown.SetValue(kGtpWeekIndex, CComVariant(line->GetIndex().GetString()));
        shown.SetValue(kGtpWeekTimer, CComVariant(static_cast<int>(line->GetTimerId())));
        shown.SetValue(kGtpWeekName, CComVariant(line->GetName().GetString()));
        // The line keeps its value as text while the column holds a 4-byte float. Text that is not
        // a number becomes 0.
        shown.SetValue(kGtpWeekValue, CComVariant(static_cast<float>(std::atof(line->GetValue()))));
        shown.SetValue(kGtpWeekTime, GtpDate(line->GetTime()));
        for (int flag = 0; flag < kGtpFlags; ++flag)
            shown.SetValue(kGtpFirstFlag + flag, GtpBool(GtpFlag(*line, flag)));
        return TRUE;
    });
}

BOOL CVARDOGlobalTimerPropPage::UpdateDayRowEntryWithValueConfig(IDispatch* row, const CVARDODayTimerValueConfig* line) {
    return vardo::Guarded("CVARDOGlobalTimerPropPage::UpdateDayRowEntryWithValueConfig", FALSE, [&]() -> BOOL {
        if (!GtpHasRowAndLine("CVARDOGlobalTimerPropPage::UpdateDayRowEntryWithValueConfig", row, line))
            return FALSE;
        // The type is translated before the first cell is written, so a line with an invalid type
        // leaves the row unchanged.
        const CString type = GetDayTypeFromId(line->GetTypeId());
        if (type.IsEmpty()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::UpdateDayRowEntryWithValueConfig - Invalid type timer day");
            return FALSE;
        }
        row->AddRef();
        CTroviListXRow shown(row);
        shown.SetRowId(line->GetId());
        shown.SetValue(kGtpDayIndex, CComVariant(line->GetIndex().GetString()));
        shown.SetValue(kGtpDayDate, GtpDate(line->GetDate()));
        shown.SetValue(kGtpDayType, CComVariant(type.GetString()));
        shown.SetValue(kGtpDayYearly, GtpBool(line->IsYearlyRepeat()));
        shown.SetValue(kGtpDayStart, GtpBool(line->IsStartOfRegion()));
        shown.SetValue(kGtpDayEnd, GtpBool(line->IsEndOfRegion()));
        return TRUE;
    });
}

// Common part of AddWeekEntry and AddDayEntry: appends a row and lets the given member function
// fill it from the line. The line should already be in its map, because the row keeps just its id.
template <class Line>
BOOL CVARDOGlobalTimerPropPage::AddEntry(CTroviListX& grid, const char* where, Line* line,
                                         BOOL (CVARDOGlobalTimerPropPage::*update)(IDispatch*, const Line*)) {
    return vardo::Guarded(where, FALSE, [&]() -> BOOL {
        if (line == nullptr) {
            vardo::LogFailure(CString(where) + " - Invalid config data");
            return FALSE;
        }
        CTroviListXRow row = CTroviListXRow::AppendTo(grid);
        return vardo::CheckedStep(row.IsValid(), where, "Failed to create item") &&
               vardo::CheckedStep((this->*update)(row.Get(), line), where, "Failed to update row with value config");
    });
}

BOOL CVARDOGlobalTimerPropPage::AddWeekEntry(CVARDOWeekTimerValueConfig* line) {
    return AddEntry(m_weekList, "CVARDOGlobalTimerPropPage::AddWeekEntry", line,
                    &CVARDOGlobalTimerPropPage::UpdateWeekRowEntryWithValueConfig);
}

BOOL CVARDOGlobalTimerPropPage::AddDayEntry(CVARDODayTimerValueConfig* line) {
    return AddEntry(m_dayList, "CVARDOGlobalTimerPropPage::AddDayEntry", line,
                    &CVARDOGlobalTimerPropPage::UpdateDayRowEntryWithValueConfig);
}

// Walks the grid from the top and gives each row and its line the number position + 1. After the
// second of four rows is deleted, the remaining 1, 3 and 4 become 1, 2 and 3. It stops at the
// first row without an id or a line, so a row must have both before this is called.
template <class Line>
void CVARDOGlobalTimerPropPage::RenumberRows(CTroviListX& grid, const char* where, const char* noRow,
                                             Line* (CVARDOGlobalTimerPropPage::*find)(const CString&) const) {
    vardo::Guarded(where, [&] {
        const long count = grid.GetRowCount();
        for (long position = 0; position < count; ++position) {
            CTroviListXRow row(grid.GetRow(position));
            if (!row.IsValid()) {
                vardo::LogFailure(CString(where) + " - " + noRow);
                return;
            }
            // Column 0 is the number column in both grids, which lets one function serve the two.
            row.SetValue(0, CComVariant(static_cast<int>(position + 1)));
            const CString id = row.GetRowId();
            if (id.IsEmpty()) {
                vardo::LogFailure(CString(where) + " - Empty row ID");
                return;
            }
            Line* line = (this->*find)(id);
            if (line == nullptr) {
                vardo::LogFailure(CString(where) + " - Failed to get config wit ID: " + id);
                return;
            }
            // Keeps the line in step with its row. Lookups by index and the conversion from index
            // to row depend on this.
            line->SetIndex(IndexText(static_cast<int>(position + 1)));
        }
    });
}

void CVARDOGlobalTimerPropPage::ReWeekNum() {
    RenumberRows(m_weekList, "CVARDOGlobalTimerPropPage::ReWeekNum", "Failed to get row",
                 &CVARDOGlobalTimerPropPage::GetWeekValueConfigWithId);
}

void CVARDOGlobalTimerPropPage::ReDayNum() {
    RenumberRows(m_dayList, "CVARDOGlobalTimerPropPage::ReDayNum", "Failed to get day row",
                 &CVARDOGlobalTimerPropPage::GetDayValueConfigWithId);
}

// An inserted row, like one moved up or down, shifts the numbers of others, so the whole grid is
// renumbered rather than a single row.
void CVARDOGlobalTimerPropPage::OnWeekRowInserted(LONG, BOOL*) {
    ReWeekNum();
}

void CVARDOGlobalTimerPropPage::OnWeekEntryDownEnd(LONG, BOOL*) {
    ReWeekNum();
}

void CVARDOGlobalTimerPropPage::OnWeekEntryUpEnd(LONG, BOOL*) {
    ReWeekNum();
}

void CVARDOGlobalTimerPropPage::OnDayRowInserted(LONG, BOOL*) {
    ReDayNum();
}

void CVARDOGlobalTimerPropPage::OnDayEntryDownEnd(LONG, BOOL*) {
    ReDayNum();
}

void CVARDOGlobalTimerPropPage::OnDayEntryUpEnd(LONG, BOOL*) {
    ReDayNum();
}

// Nothing is checked when an edit begins, in either grid; values are tested and stored when it
// ends.
void CVARDOGlobalTimerPropPage::OnWeekItemEditBegin(LONG, LONG, const VARIANT*, BOOL*) {}

void CVARDOGlobalTimerPropPage::OnDayItemEditBegin(LONG, LONG, const VARIANT*, BOOL*) {}

// Adds a week line with proposed values. A full list is refused with a notice and answered with
// TRUE, while a row that could not be added or filled answers FALSE.
void CVARDOGlobalTimerPropPage::OnWeekNewEntry(BOOL* result) {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnWeekNewEntry", [&] {
        const int count = static_cast<int>(m_weekList.GetRowCount());
        if (count >= kMaxWeekRows) {
            IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_NO_ROOM), this);
            *result = TRUE;
            return;
        }
        long timerId = CVARDOGlobalTimer::kFirstTimerId;
        // Proposes the timer after that of the last row and stays at the highest id once it is
        // reached. If the last row uses timer 4, the new one gets 5. An empty list starts with the
        // first id.
        if (const CVARDOWeekTimerValueConfig* last = count > 0 ? GetWeekValueConfigWithIndex(IndexText(count)) : nullptr)
            timerId = last->GetTimerId() < CVARDOGlobalTimer::kLastTimerId ? last->GetTimerId() + 1 : last->GetTimerId();
        auto line = std::make_unique<CVARDOWeekTimerValueConfig>();
        line->SetIndex(IndexText(count + 1));
        line->SetTimerId(timerId);
        // A timer that already has lines keeps its name; otherwise the name is made from the row
        // number, as in the fifth row's ending "_5". The search runs before the new line is in the
        // map, so it cannot find that line itself.
        if (const CVARDOWeekTimerValueConfig* named = GetWeekValueConfigWithTimerId(timerId))
            line->SetName(named->GetName());
        else
            line->SetName(vardo::LoadText(IDS_VARDO_UNNAMED) + "_" + IndexText(count + 1));
        line->SetTime(zuk::CDateTime()); // 00:00:00
        // Kept because line is empty after the move below, while the row still has to be filled.
        // The map owns the object from then on.
        CVARDOWeekTimerValueConfig* added = line.get();
        m_weekMap[line->GetId()] = std::move(line);
        *result = AddWeekEntry(added);
        CheckButtonStatus();
        m_bModified = TRUE;
    });
}

// Adds a special day dated one day after the last row's, or today if the list is empty. As with
// the week grid, refusals answer TRUE.
void CVARDOGlobalTimerPropPage::OnDayNewEntry(BOOL* result) {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnDayNewEntry", [&] {
        // Special days are only accepted once the week list has lines.
        if (m_weekList.GetRowCount() == 0) {
            *result = TRUE;
            return;
        }
        const int count = static_cast<int>(m_dayList.GetRowCount());
        if (count >= kMaxDayRows) {
            IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_NO_ROOM), this);
            *result = TRUE;
            return;
        }
        // Only year, month and day of the present moment are carried over into the new date, which
        // leaves the clock time out.
        zuk::CDateTime today;
        today.SetCurrentTime(false, false);
        zuk::CDateTime date;
        date.SetDate(today.GetYear(), today.GetMonth(), today.GetDay());
        if (const CVARDODayTimerValueConfig* last = count > 0 ? GetDayValueConfigWithIndex(IndexText(count)) : nullptr)
            date = NextSpecialDay(last->GetDate());
        auto line = std::make_unique<CVARDODayTimerValueConfig>();
        line->SetIndex(IndexText(count + 1));
        line->SetDate(date);
        // Type 0 is the first entry of m_dayTypeNames, the one that refers to Monday.
        line->SetTypeId(0);
        CVARDODayTimerValueConfig* added = line.get();
        m_dayMap[line->GetId()] = std::move(line);
        *result = AddDayEntry(added);
        CheckButtonStatus();
        m_bModified = TRUE;
    });
}

// The grid counts the copy already: a copy that makes the list full is removed again.
bool CVARDOGlobalTimerPropPage::ProceedWithTimerWithinLimit(CTroviListX& grid, int limit, LONG copyRow, BOOL* result) {
    if (grid.GetRowCount() < limit)
        return true;
    // This runs before the copy gets a line of its own, so only the grid row has to go. The rows
    // below move up, which is why the numbering is renewed.
    grid.DeleteRow(copyRow);
    if (&grid == &m_weekList)
        ReWeekNum();
    else
        ReDayNum();
    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_NO_ROOM), this);
    *result = TRUE;
    return false;
}

// The grid has already duplicated the cells; this builds the line that belongs to them. The values
// are read back from the copied row, not from the source line, and the new line brings its own id.
void CVARDOGlobalTimerPropPage::OnWeekEntryCopyEnd(LONG row, BOOL* result) {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnWeekEntryCopyEnd", [&] {
        if (!ProceedWithTimerWithinLimit(m_weekList, kMaxWeekRows, row, result))
            return;
        CTroviListXRow copy(m_weekList.GetRow(row));
        if (!copy.IsValid()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnWeekEntryCopyEnd - Failed to get row");
            *result = FALSE;
            return;
        }
        auto line = std::make_unique<CVARDOWeekTimerValueConfig>();
        line->SetIndex(copy.GetValue(kGtpWeekIndex));
        line->SetTimerId(std::atol(copy.GetValue(kGtpWeekTimer)));
        line->SetName(copy.GetValue(kGtpWeekName));
        // The value is stored with two decimals: 21.456 becomes "21.46". A cell that cannot be
        // converted gives "0.00".
        CComVariant value = copy.GetCell(kGtpWeekValue);
        CString valueText;
        valueText.Format("%.2f", SUCCEEDED(value.ChangeType(VT_R8)) ? value.dblVal : 0.0);
        line->SetValue(valueText);
        // If the cell holds no usable time, the new line keeps the time it was created with.
        CComVariant time = copy.GetCell(kGtpWeekTime);
        if (SUCCEEDED(time.ChangeType(VT_DATE)))
            line->SetTime(zuk::CDateTime(time.date));
        for (int flag = 0; flag < kGtpFlags; ++flag)
            GtpSetFlag(*line, flag, CVARDOComValues::Flag(copy.GetCell(kGtpFirstFlag + flag)));
        // The row has to carry the new line's id before the numbering looks it up. This must also
        // happen before the move below, because line is empty afterwards.
        copy.SetRowId(line->GetId());
        m_weekMap[line->GetId()] = std::move(line);
        ReWeekNum();
        m_bModified = TRUE;
    });
}

void CVARDOGlobalTimerPropPage::OnDayEntryCopyEnd(LONG row, BOOL* result) {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnDayEntryCopyEnd", [&] {
        if (!ProceedWithTimerWithinLimit(m_dayList, kMaxDayRows, row, result))
            return;
        CTroviListXRow copy(m_dayList.GetRow(row));
        if (!copy.IsValid()) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnDayEntryCopyEnd - Failed to get row");
            *result = FALSE;
            return;
        }
        // The type is checked before a line is created, so an unknown text leaves the map as it
        // was.
        const int typeId = GetDayTypeIdFromType(copy.GetValue(kGtpDayType));
        if (typeId < 0) {
            vardo::LogFailure("CVARDOGlobalTimerPropPage::OnDayEntryCopyEnd - Failed to get day timer ID");
            *result = FALSE;
            return;
        }
        auto line = std::make_unique<CVARDODayTimerValueConfig>();
        line->SetIndex(copy.GetValue(kGtpDayIndex));
        CComVariant date = copy.GetCell(kGtpDayDate);
        if (SUCCEEDED(date.ChangeType(VT_DATE)))
            line->SetDate(zuk::CDateTime(date.date));
        line->SetTypeId(typeId);
        line->SetYearlyRepeat(CVARDOComValues::Flag(copy.GetCell(kGtpDayYearly)));
        // The copy of a range's start is the range's end; the copy of its end is neither.
        if (CVARDOComValues::Flag(copy.GetCell(kGtpDayStart))) {
            line->SetStartOfRegion(FALSE);
            line->SetEndOfRegion(TRUE);
            copy.SetValueEx(kGtpDayStart, GtpBool(false), ColumnType_Fixedwidth);
            copy.SetValueEx(kGtpDayEnd, GtpBool(true), ColumnType_Fixedwidth);
        } else if (CVARDOComValues::Flag(copy.GetCell(kGtpDayEnd))) {
            line->SetEndOfRegion(FALSE);
            copy.SetValueEx(kGtpDayEnd, GtpBool(false), ColumnType_Fixedwidth);
        }
        copy.SetRowId(line->GetId());
        m_dayMap[line->GetId()] = std::move(line);
        ReDayNum();
        m_bModified = TRUE;
    });
}

// Common deletion for both grids. The line is removed from its map first and the row follows only
// if that worked, so a failure leaves the row visible. Answering the question with no changes
// nothing and gives TRUE.
void CVARDOGlobalTimerPropPage::DeleteEntry(CTroviListX& grid, LONG row, BOOL* result, const char* where,
                                            const char* notRemoved,
                                            BOOL (CVARDOGlobalTimerPropPage::*remove)(const CString&),
                                            void (CVARDOGlobalTimerPropPage::*renumber)()) {
    vardo::Guarded(where, [&] {
        CTroviListXRow shown(grid.GetRow(row));
        if (!shown.IsValid()) {
            vardo::LogFailure(CString(where) + " - Failed to get row");
            *result = FALSE;
            return;
        }
        *result = TRUE;
        if (!IVARDOProgramView::AskYesNo(IDS_VARDO_DELETE_SELECTED_QUESTION, this))
            return;
        // The id has to be read while the row still exists; it is the only link to the line.
        const CString id = shown.GetRowId();
        if (id.IsEmpty()) {
            vardo::LogFailure(CString(where) + " - Empty row ID");
            *result = FALSE;
            return;
        }
        if (!(this->*remove)(id)) {
            vardo::LogFailure(CString(where) + " - " + notRemoved + id);
            *result = FALSE;
            return;
        }
        // The row must be gone before the renumbering. Its line no longer exists, and RenumberRows
        // would stop at a row whose id leads nowhere.
        grid.DeleteRow(row);
        (this->*renumber)();
        CheckButtonStatus();
        m_bModified = TRUE;
    });
}

void CVARDOGlobalTimerPropPage::OnWeekEntryDelete(LONG row, BOOL* result) {
    DeleteEntry(m_weekList, row, result, "CVARDOGlobalTimerPropPage::OnWeekEntryDelete",
                "Failed to remove week config with ID: ", &CVARDOGlobalTimerPropPage::RemoveWeekValuesConfigWithId,
                &CVARDOGlobalTimerPropPage::ReWeekNum);
}

void CVARDOGlobalTimerPropPage::OnDayEntryDelete(LONG row, BOOL* result) {
    DeleteEntry(m_dayList, row, result, "CVARDOGlobalTimerPropPage::OnDayEntryDelete",
                "failed to remove config with ID: ", &CVARDOGlobalTimerPropPage::RemoveDayValuesConfigWithId,
                &CVARDOGlobalTimerPropPage::ReDayNum);
}

// Finds the line behind an edited row for both grids. Null tells the caller to stop, and it is
// returned also when the event brought no value, so the handlers may dereference value once they
// have a line. Only an invalid row sets the result to FALSE; the other cases leave it as it came.
template <class Line>
Line* CVARDOGlobalTimerPropPage::EditedLine(CTroviListXRow& shown, const VARIANT* value, BOOL* result,
                                            const char* where, const char* noLine,
                                            Line* (CVARDOGlobalTimerPropPage::*find)(const CString&) const) {
    if (!shown.IsValid()) {
        vardo::LogFailure(CString(where) + " - Failed to get row");
        *result = FALSE;
        return nullptr;
    }
    const CString id = shown.GetRowId();
    if (id.IsEmpty()) {
        vardo::LogFailure(CString(where) + " - Empty row ID");
        return nullptr;
    }
    Line* line = (this->*find)(id);
    if (line == nullptr) {
        vardo::LogFailure(CString(where) + " - " + noLine + id);
        return nullptr;
    }
    return value != nullptr ? line : nullptr;
}

// Takes over a finished edit in the week grid. A value that is refused returns early, past the
// m_bModified at the end, and where the cell would then differ from the line, the line's old value
// is written back.
void CVARDOGlobalTimerPropPage::OnWeekItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result) {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnWeekItemEditEnd", [&] {
        CTroviListXRow shown(m_weekList.GetRow(row));
        CVARDOWeekTimerValueConfig* line =
            EditedLine(shown, value, result, "CVARDOGlobalTimerPropPage::OnWeekItemEditEnd",
                       "Failed to get config wit ID: ", &CVARDOGlobalTimerPropPage::GetWeekValueConfigWithId);
        if (line == nullptr)
            return;
        switch (column) {
            case kGtpWeekTimer: {
                const long timerId = CVARDOComValues::Number(*value);
                if (timerId < CVARDOGlobalTimer::kFirstTimerId || timerId > CVARDOGlobalTimer::kLastTimerId) {
                    CString text;
                    // The loaded text is the format string, so each translation has to contain
                    // exactly three string placeholders: column name, lowest id and highest id, in
                    // this order.
                    text.Format(vardo::LoadText(IDS_VARDO_INVALID_INPUT),
                                vardo::LoadText(IDS_VARDO_COLUMN_ID).GetString(),
                                IndexText(CVARDOGlobalTimer::kFirstTimerId).GetString(),
                                IndexText(CVARDOGlobalTimer::kLastTimerId).GetString());
                    IVARDOProgramView::ShowNotice(text, this);
                    shown.SetValue(kGtpWeekTimer, CComVariant(static_cast<int>(line->GetTimerId())));
                    *result = TRUE;
                    return;
                }
                line->SetTimerId(timerId);
                CString name;
                // Moving a row to a timer that is already in use takes over that timer's name,
                // which keeps the rule of one name per timer. If no other row uses the timer, the
                // row keeps its present name.
                if (GetNameOfWeekValueConfigWithTimerId(static_cast<int>(row), timerId, name)) {
                    line->SetName(name);
                    shown.SetValue(kGtpWeekName, CComVariant(name.GetString()));
                }
                break;
            }
            case kGtpWeekName: {
                CComVariant text;
                const CString name = SUCCEEDED(text.ChangeType(VT_BSTR, value)) ? CString(text.bstrVal) : CString();
                // The edited line gets its name here, because the call below skips this row. A
                // value that cannot be turned into text gives an empty name.
                line->SetName(name);
                if (!SetForAllWeekValuesConfigWithSameTimerIdNewName(static_cast<int>(row), line->GetTimerId(), name)) {
                    vardo::LogFailure("CVARDOGlobalTimerPropPage::OnWeekItemEditEnd - Failed to set for all item with "
                                      "the seem timer id  new name");
                    return;
                }
                break;
            }
            case kGtpWeekValue: {
                CComVariant number;
                CString text;
                // Same two-decimal form as in OnWeekEntryCopyEnd: 21.5 is stored as "21.50", and
                // an unusable value as "0.00".
                text.Format("%.2f", SUCCEEDED(number.ChangeType(VT_R4, value)) ? static_cast<double>(number.fltVal) : 0.0);
                line->SetValue(text);
                break;
            }
            case kGtpWeekTime: {
                CComVariant time;
                if (FAILED(time.ChangeType(VT_DATE, value)))
                    return;
                // The line still has its old time here and is left out of the search by its index.
                // A clash shows a notice and puts the old time back into the cell.
                if (GetWeekValueConfigWithTime(line->GetTimerId(), zuk::CDateTime(time.date), line->GetIndex()) !=
                    nullptr) {
                    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_SAME_TIME_ENTRY), this);
                    shown.SetValue(kGtpWeekTime, GtpDate(line->GetTime()));
                    *result = TRUE;
                    return;
                }
                line->SetTime(zuk::CDateTime(time.date));
                break;
            }
            default:
                // What remains are the flag columns 5 to 17. Column 12 gives flag 12 - 5 = 7,
                // which GtpSetFlag stores as T1. The number column and anything outside the grid
                // are ignored.
                if (column < kGtpFirstFlag || column >= kWeekColumns)
                    return;
                GtpSetFlag(*line, static_cast<int>(column - kGtpFirstFlag), CVARDOComValues::Flag(*value));
        }
        m_bModified = TRUE;
    });
}

// Takes over a finished edit in the day grid. The line is changed first and the row only where
// another cell has to follow; the early returns leave m_bModified as it was.
void CVARDOGlobalTimerPropPage::OnDayItemEditEnd(LONG row, LONG column, const VARIANT* value, BOOL* result) {
    vardo::Guarded("CVARDOGlobalTimerPropPage::OnDayItemEditEnd", [&] {
        CTroviListXRow shown(m_dayList.GetRow(row));
        CVARDODayTimerValueConfig* line =
            EditedLine(shown, value, result, "CVARDOGlobalTimerPropPage::OnDayItemEditEnd",
                       "Failed to get day config wit ID: ", &CVARDOGlobalTimerPropPage::GetDayValueConfigWithId);
        if (line == nullptr)
            return;
        // Read once for the three flag columns; the date and type cases convert the value
        // themselves and do not use it.
        const bool set = CVARDOComValues::Flag(*value);
        switch (column) {
            case kGtpDayDate: {
                CComVariant date;
                if (FAILED(date.ChangeType(VT_DATE, value)))
                    return;
                // Each date may appear once when it is entered here. A date that another row has
                // is refused with a notice, and the cell returns to the line's date.
                if (GetDayValueConfigWithDate(zuk::CDateTime(date.date), line->GetIndex()) != nullptr) {
                    IVARDOProgramView::ShowNotice(vardo::LoadText(IDS_VARDO_SAME_DATE_ENTRY), this);
                    shown.SetValue(kGtpDayDate, GtpDate(line->GetDate()));
                    *result = TRUE;
                    return;
                }
                line->SetDate(zuk::CDateTime(date.date));
                break;
            }
            case kGtpDayType: {
                CComVariant text;
                // The cell delivers the text of the choice, and the line stores its position in
                // m_dayTypeNames. A text outside that table is logged and the line keeps its type.
                const int typeId =
                    SUCCEEDED(text.ChangeType(VT_BSTR, value)) ? GetDayTypeIdFromType(CString(text.bstrVal)) : -1;
                if (typeId < 0) {
                    vardo::LogFailure("CVARDOGlobalTimerPropPage::OnDayItemEditEnd - Failed to get timer day ID");
                    return;
                }
                line->SetTypeId(typeId);
                break;
            }
            case kGtpDayYearly:
                line->SetYearlyRepeat(set);
                break;
            // A day is never both start and end of a range.
            case kGtpDayStart:
                line->SetStartOfRegion(set);
                // Setting the start clears the end in the line and in its cell. Clearing the start
                // leaves the end as it is, so a day may well be neither.
                if (set) {
                    line->SetEndOfRegion(FALSE);
                    shown.SetValueEx(kGtpDayEnd, GtpBool(false), ColumnType_Fixedwidth);
                }
                break;
            case kGtpDayEnd:
                line->SetEndOfRegion(set);
                if (set) {
                    line->SetStartOfRegion(FALSE);
                    shown.SetValueEx(kGtpDayStart, GtpBool(false), ColumnType_Fixedwidth);
                }
                break;
            default:
                return;
        }
        m_bModified = TRUE;
    });
}
