// An owner-drawn calendar of whole months, by default three rows of four (one year): each month
// with a header, the initials of the week days and six weeks of day numbers. Two arrows page by a
// whole page of months, a press on a month header opens a month list to jump to any month, and a
// press (or, with range selection, a drag) picks days. In interval mode the picked days gather as
// date intervals in the control's interval table, copies of a timer instruction's switching
// intervals, which InitTimers reads from the timer editor and SetTimers writes back to it.
#pragma once

#include "app/model/instructions/CVARDOTimer.h"
#include "app/ui/controls/CVARDOCalendarCtrlCell.h"
#include "app/ui/controls/CVARDOCalendarCtrlFontInfo.h"
#include "app/ui/controls/CVARDOCalendarTooltypWnd.h"

#include "afx/CMapStringToPtr.h"
#include "afx/COleDateTime.h"
#include "afx/CTypedPtrMap.h"
#include "afxwin/window/CWnd.h"

#include <vector>

class CVARDOCalendarListCtrl;
class IVARDOTimerEditor;
class CWinApp;

// The style bits the control reads when it is created.
#define FMC_MULTISELECT 0x0040u
#define FMC_NOHIGHLIGHTTODAY 0x0080u
#define FMC_NO3DBORDER 0x0800u
#define FMC_NOSHOWNONMONTHDAYS 0x1000u

// The notification of a pressed day (DTN_DATETIMECHANGE): the header and the day as a whole
// OLE date number.
struct NMVARDOCALENDARDAY {
    NMHDR hdr;
    int day;
};

class CVARDOCalendarCtrl : public CWnd {
public:
    using pfnSpecialDays = BOOL (*)(COleDateTime*);
    using TimerMap = CTypedPtrMap<CMapStringToPtr, CString, CVARDOTimer*>;

    CVARDOCalendarCtrl();
    ~CVARDOCalendarCtrl() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Creation and setup.
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL CreateFromStatic(CWnd* pPlaceholder, CWnd* pParentWnd, BOOL bIntervalMode);
    void SetRowsAndColumns(int rows, int columns);
    int GetRows() const { return m_iRows; }
    int GetColumns() const { return m_iCols; }
    void SetCurrentMonthAndYear(int month, int year);
    int GetCurrentMonth() const { return m_iCurrentMonth; }
    int GetCurrentYear() const { return m_iCurrentYear; }
    void SetFirstDayOfWeek(int day);
    int GetFirstDayOfWeek() const { return m_iFirstDayOfWeek; }
    void SetMonthName(int index, LPCSTR text);
    CString GetMonthName(int index) const;
    void SetDayName(int index, LPCSTR text);
    CString GetDayName(int index) const;
    BOOL SetAllMonthNames();
    void SetHeaderFont(LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline, COLORREF colour);
    void SetDaysOfWeekFont(LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline, COLORREF colour);
    void SetDaysFont(LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline, COLORREF colour);
    void SetSpecialDaysFont(LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline, COLORREF colour);
    // The day font, made for the control's DC when it is not made yet; the month list draws with it.
    CFont* GetDaysFont();
    void SetDefaultFontName(LPCSTR name);
    void SetMinFontSize(int size);
    void SetTargetSize(int width, int height) { m_szTarget = CSize(width, height); }
    void SetShowNonMonthDays(BOOL show) { m_bShowNonMonthDays = show; }
    void SetBackgroundColor(COLORREF colour) { m_cBackColor = colour; }
    void SetShowToday(BOOL show) { m_bShowToday = show; }
    void SetNonMonthDayColor(COLORREF colour) { m_cNonMonthDayColor = colour; }
    void SetMaxSelDays(int days) { m_iMaxSelDays = days; }
    void SetShow3DBorder(BOOL show) { m_bShow3dBorder = show; }
    void SetMultiSelect(BOOL on) { m_bMultiSel = on; }
    BOOL IsMultiSelect() const { return m_bMultiSel; }
    void SetSpecialDaysCallback(pfnSpecialDays callback) { m_pfnSpecialDaysCallback = callback; }
    BOOL IsIntervalMode() const { return m_bIntervalMode; }
    void SetIntervalMode(BOOL on) { m_bIntervalMode = on; }

    // Dates.
    void SetDate(const COleDateTime& date);
    COleDateTime GetSelectedDate() const { return m_dtSelBegin; }
    COleDateTime GetDate() const;
    void GetDateSelection(COleDateTime& start, COleDateTime& end) const;
    void SetDateSelection(const COleDateTime& start, const COleDateTime& end);
    void ClearSelection();
    void GoToToday();
    BOOL IsToday(const COleDateTime& date) const;

    // Layout and painting.
    CSize ComputeSize();
    CSize ComputeTotalSize();
    void AdjustSize(int width, int height);
    void AutoConfigure();
    void CreateFontObjects();
    void AllocateCells();
    void ScrollBack(int pages);
    void ScrollForward(int pages);
    CVARDOCalendarCtrlFontHotSpot* HitTest(const CPoint& point);
    CVARDOCalendarCtrlCell* HeaderHitTest(const CPoint& point);
    void ClearHotSpots();
    int GetCellCount() const { return m_iCells; }
    // The shown month `index` ((row − 1) × columns + column − 1), or null outside the cells.
    CVARDOCalendarCtrlCell* GetCell(int index);
    CRect GetBackArrowRect() const { return m_rectScrollLeft; }
    CRect GetForwardArrowRect() const { return m_rectScrollRight; }
    CVARDOCalendarListCtrl* GetMonthList() const { return m_pHeaderList; }
    CVARDOCalendarTooltypWnd& GetToolTip() { return m_wndToolTip; }

    // The interval table.
    BOOL GetTimerDateTime(CVARDOTimer* timer, COleDateTime& start, COleDateTime& end);
    CString FormatDateTime(const COleDateTime& date) const;
    BOOL IsDateSelected(const COleDateTime& day);
    BOOL IsDateInSelectedInterval(const COleDateTime& day);
    BOOL IsDateInSelection(const COleDateTime& day) const;
    CVARDOTimer* IntervalHitTest(const CPoint& point);
    BOOL InsertTimeInterval(CVARDOTimer* timer);
    BOOL RemoveTimeInterval(CVARDOTimer* timer);
    BOOL RemoveAllTimers();
    BOOL UpdateAllTimers();
    BOOL DeleteSelectedInterval();
    BOOL CreateTimerFromSelectionCell();
    BOOL CreateTimerFromOleDateTime(const COleDateTime& date);
    void BuildTooltipText(COleDateTime& start, COleDateTime& end, CString& text);
    BOOL InitTimers(IVARDOTimerEditor* editor);
    BOOL SetTimers(IVARDOTimerEditor* editor);
    int GetTimerCount() const { return static_cast<int>(m_mapTimers.GetCount()); }
    // The interval stored under `id`, or null.
    CVARDOTimer* GetTimer(int id) const;
    CVARDOTimer* GetSelectedInterval() const { return m_pSelectedInterval; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnNMClick(NMHDR* pNMHDR, LRESULT* pResult);
    // The setting, font, palette, time and colour changes: default handling, then a redraw.
    LRESULT OnEnvironmentChange(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void Redraw();
    // The window whose DC measures: the control, else the application's main window.
    CWnd* MeasuringWindow() const;
    void SetFontInfo(CVARDOCalendarCtrlFontInfo& font, LPCSTR name, int size, BOOL bold, BOOL italic, BOOL underline,
                     COLORREF colour);
    void SetAllFonts(int size);
    void LoadDayNames();
    int DrawHeader(CDC& dc, int x, int y, int row, int col, int month, int year);
    int DrawDaysOfWeek(CDC& dc, int x, int y);
    int DrawDays(CDC& dc, int x, int y, int row, int col, int month, int year);
    // The week day (1 Sunday to 7 Saturday) of the grid column `column` (1 to 7).
    int WeekDayOfColumn(int column) const;
    COleDateTime EndOfCurrentYear() const;
    BOOL IsUnlimited(const CString& text) const;
    void ShowToolTipAt(const CString& text);
    void NotifyDayPressed();
    void OpenMonthList(CVARDOCalendarCtrlCell* cell);
    void CloseMonthList();
    void DeleteMonthList();
    void SelectDragged(const COleDateTime& day);
    void DeleteInterval(CVARDOTimer* timer);
    // The interval stored under `id`; when there is none, `missing` and the id go to the log.
    CVARDOTimer* StoredTimer(int id, const char* missing) const;

    CWinApp* m_pApp = nullptr;
    CVARDOTimer* m_pSelectedInterval = nullptr;
    CVARDOCalendarTooltypWnd m_wndToolTip;
    int m_iCurrentMonth;
    int m_iCurrentYear;
    CVARDOCalendarCtrlFontInfo m_HeaderFontInfo;
    CVARDOCalendarCtrlFontInfo m_DaysOfWeekFontInfo;
    CVARDOCalendarCtrlFontInfo m_DaysFontInfo;
    CVARDOCalendarCtrlFontInfo m_SpecialDaysFontInfo;
    COLORREF m_cBackColor = RGB(121, 121, 255);
    BOOL m_bShowToday = TRUE;
    COLORREF m_cNonMonthDayColor = RGB(0, 0, 255);
    CString m_arMonthNames[12];
    CString m_arDaysNames[7];
    int m_iFirstDayOfWeek = 1;
    int m_iRows = 3;
    int m_iCols = 4;
    BOOL m_bMultiSel = FALSE;
    BOOL m_bShow3dBorder = TRUE;
    CSize m_szTarget{-1, -1};
    CString m_strDefaultFontName = "Arial";
    int m_iDefaultMinFontSize = 5;
    int m_iMaxSelDays = -1;
    BOOL m_bShowNonMonthDays = TRUE;
    pfnSpecialDays m_pfnSpecialDaysCallback = nullptr;
    BOOL m_bTracking = FALSE;
    COleDateTime m_dtTrackingStart;
    BOOL m_bScrollTracking = FALSE;
    BOOL m_bHeaderTracking = FALSE;
    UINT_PTR m_iHeaderTimerID = 0;
    CVARDOCalendarListCtrl* m_pHeaderList = nullptr;
    CVARDOCalendarCtrlCell* m_pHeaderCell = nullptr;
    CRect m_rectScrollLeft{0, 0, 0, 0};
    CRect m_rectScrollRight{0, 0, 0, 0};
    BOOL m_bIntervalMode = TRUE;
    BOOL m_bFontsCreated = FALSE;
    BOOL m_bSizeComputed = FALSE;
    int m_iHeaderHeight = 0;
    int m_iIndividualDayWidth = 0;
    int m_iDaysOfWeekHeight = 0;
    int m_iDaysHeight = 0;
    CSize m_szMonthSize{0, 0};
    COleDateTime m_dtSelBegin;
    COleDateTime m_dtSelEnd;
    std::vector<CVARDOCalendarCtrlCell> m_parCells;
    int m_iCells = 0;
    TimerMap m_mapTimers;
};
