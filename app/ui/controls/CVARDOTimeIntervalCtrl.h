// One day as a vertical time axis, 00:00 at the top and 24:00 at the bottom, with the switching
// intervals of a week timer drawn as bars on it. The user makes an interval by pressing on a free
// part of the axis and dragging, moves one by its middle, changes its start or end by its top or
// bottom edge, deletes it by dragging it out sideways or with Delete, and nudges the selected one
// with Home, End, Up and Down. Intervals never overlap; two that rest touching for half a second
// while dragged are merged. The control works on copies of the timer editor's intervals: it reads
// them with InitTimers and hands them back with SetTimers, and sends nothing to its parent.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/window/CWnd.h"
#include "app/model/instructions/CVARDOTimer.h"
#include "app/ui/controls/CVARDOTimeIntervalTooltypWnd.h"
#include "app/ui/framework/IVARDOTimerEditor.h"

#include <vector>

class CDC;
class CWinApp;

class CVARDOTimeIntervalCtrl : public CWnd {
    DECLARE_DYNAMIC(CVARDOTimeIntervalCtrl)
public:
    using TimerMap = IVARDOTimerEditor::TimerMap;

    // What a press took hold of; kOutside is the zone left or right of the control.
    enum DragMode { kStartEdge = 0, kEndEdge = 1, kMove = 2, kOutside = 3, kNone = 4 };
    enum { kMergeTimer = 1, kHoverTimer = 2 };
    enum { kMergeDelay = 500, kHoverDelay = 1000 };
    // Seconds of a day; 24:00 is kDayEnd.
    enum { kMinute = 60, kHour = 3600, kDayEnd = 86400 };

    CVARDOTimeIntervalCtrl();
    ~CVARDOTimeIntervalCtrl() override;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Takes the placeholder's place and id; the placeholder window is destroyed.
    BOOL CreateFromStatic(CWnd* pStatic, CWnd* pParent);

    // Copies the intervals of the instruction the editor edits.
    bool InitTimers(IVARDOTimerEditor* pTimerDlg);
    // Replaces the editor's working intervals by copies of the control's.
    bool SetTimers(IVARDOTimerEditor* pTimerDlg);
    bool RemoveAllTimers();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    const TimerMap& GetIntervals() const { return m_intervals; }
    CVARDOTimer* GetSelectedInterval() const { return m_selected; }
    int GetDragMode() const { return m_dragMode; }
    int GetLabelStep() const { return m_labelStep; }
    int GetHourHeight() const { return m_hourHeight; }
    int GetLabelWidth() const { return m_labelWidth; }
    const CString& GetHourFormat() const { return m_hourFormat; }
    const CString& GetTimeFormat() const { return m_timeFormat; }
    CVARDOTimeIntervalTooltypWnd& GetTooltip() { return m_tooltip; }
    // The y of a clock time (seconds of the day) on the axis; the seconds do not count.
    int StartTimeToY(int seconds) const;
    // Start and end of an interval, then its length split into hours, minutes and seconds.
    CString BuildTooltipText(const CVARDOTimer& timer) const;

    // Two-digit hours, minutes and seconds joined by colons, whatever the locale; 24:00 is
    // "00:00:00".
    static CString TimeToString(int seconds);

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    enum MoveKind { kStep, kToDayStart, kToDayEnd };
    struct Span {
        int start;
        int end; // an end before the start counts as 24:00
    };

    void AdjustSize(int cx, int cy);
    void drawTimeIntervals(CDC& dc);
    void DrawTimeInterval(CDC& dc, CRect rect, int start, int end, bool selected);
    int EndTimeToY(int seconds) const;
    CRect GetIntervalRect(const CVARDOTimer& timer) const;
    bool PointToTime(CPoint point, bool strict, int& seconds) const;
    CVARDOTimer* HitTest(CPoint point, int& zone);
    CVARDOTimer* GetIntervalOverlapped(const CVARDOTimer& timer, int& kind);
    int InsertTimeInterval(CVARDOTimer* timer);
    BOOL RemoveTimeInterval(CVARDOTimer* timer);
    void ChangeSelection(CVARDOTimer* timer);
    BOOL UpdateIntervalWithId(int key);
    BOOL MoveSelectedInterval(int minutes, bool shift, MoveKind kind);
    BOOL DeleteSelectedInterval();
    void SetInfoWindow(CPoint point);
    void CancelTracking();

    // The intervals in key order "1" to n; a missing key ends the list and is logged after `where`.
    std::vector<CVARDOTimer*> Ordered(const char* where) const;
    // Stores the list under the keys "1" to n, each record's id its key.
    void Store(const std::vector<CVARDOTimer*>& timers);
    // Renumbers the intervals in start order, merging none.
    void KeepStartOrder();
    int KeyOf(const CVARDOTimer* timer) const;
    // Seconds of a start or end text; the unlimited end and an unreadable text are 00:00:00.
    int ReadTime(const CString& text) const;
    Span ReadSpan(const CVARDOTimer& timer) const;
    // Writes an end: 24:00 as the unlimited text where the mouse made it.
    void WriteEnd(CVARDOTimer& timer, int seconds) const;
    bool IsUnlimited(const CString& text) const;
    CString FormatTime(int seconds, const CString& format) const;
    HCURSOR CursorOf(int zone) const;
    void StopMerge();
    void ClearHover();

    int m_year;
    int m_month;
    int m_day;
    int m_labelWidth = 0;
    int m_hourHeight = 0;
    int m_labelStep = 1;
    int m_pressY = 0;
    CFont m_intervalFont;
    CFont m_labelFont;
    CRect m_hoverRect;
    int m_dragMode = kNone;
    BOOL m_directionPending = FALSE;
    CString m_timeFormat;
    CString m_hourFormat;
    HCURSOR m_moveCursor = nullptr;
    HCURSOR m_startEdgeCursor = nullptr;
    HCURSOR m_endEdgeCursor = nullptr;
    HCURSOR m_deleteCursor = nullptr;
    HCURSOR m_arrowCursor = nullptr;
    CBrush m_intervalBrush;
    COLORREF m_intervalColor = 0x00FF0000;
    CVARDOTimeIntervalTooltypWnd m_tooltip;
    CVARDOTimer* m_dragged = nullptr;
    CVARDOTimer m_dragBackup;
    CVARDOTimer* m_newInterval = nullptr;
    CVARDOTimer* m_mergeTarget = nullptr;
    CVARDOTimer* m_mergeSource = nullptr;
    CVARDOTimer* m_hover = nullptr;
    CVARDOTimer* m_selected = nullptr;
    int m_anchorTime = 0;
    CWinApp* m_pApp = nullptr;
    TimerMap m_intervals;
};
