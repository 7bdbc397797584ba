// The calendar's pop-up month list: an odd number of consecutive months with the pressed month in
// the middle. The calendar keeps the mouse and hands the list its mouse moves and timer ticks;
// the entry under the cursor is highlighted and chosen, and a cursor above or below the list
// scrolls it. The list draws and measures with the calendar's day font.
#pragma once

#include "app/ui/controls/CVARDOCalendarCtrlFontInfo.h"

#include "afxwin/window/CWnd.h"

class CVARDOCalendarCtrl;

class CVARDOCalendarListCtrl : public CWnd {
public:
    CVARDOCalendarListCtrl();
    ~CVARDOCalendarListCtrl() override;

    void SetMiddleMonthYear(int month, int year);
    void SetItemCount(int count);
    void SetCalendar(CVARDOCalendarCtrl* calendar);
    void SetBackColor(COLORREF colour) { m_cBackColor = colour; }
    void SetTextColor(COLORREF colour) { m_cTextColor = colour; }
    void SetFont(LPCSTR faceName, int size, BOOL bold, BOOL italic, BOOL underline, COLORREF colour);
    int GetSelMonth() const { return m_iSelMonth; }
    int GetSelYear() const { return m_iSelYear; }
    int GetMiddleMonth() const { return m_iMiddleMonth; }
    int GetMiddleYear() const { return m_iMiddleYear; }
    int GetItemCount() const { return m_iItemCount; }

    // Every message the calendar sees while the list is open: mouse moves and ticks scroll it.
    void ForwardMessage(MSG* pMsg);
    // The entry at `rect` lies under the cursor of the current message.
    BOOL IsSelected(int index, const CRect& rect);
    // Sizes the list to its entries and centres it on the cursor of the current message.
    void AutoConfigure();
    void ScrollUp(int steps);
    void ScrollDown(int steps);

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    // The month name and year of an entry as the list shows it.
    CString EntryText(int month, int year) const;
    void Redraw();
    // Gathers `steps` in `gathered` (the other direction's count starts again); at ten the middle
    // month moves `steps` months in `direction`, stopping at `lastYear`.
    void Scroll(int& gathered, int& opposite, int steps, int direction, int lastYear);

    int m_iUpFactor = 0;
    int m_iDownFactor = 0;
    int m_iMiddleMonth;
    int m_iMiddleYear;
    int m_iItemCount = 11;
    int m_iSelMonth;
    int m_iSelYear;
    COLORREF m_cBackColor = RGB(255, 255, 255);
    COLORREF m_cTextColor = RGB(0, 0, 0);
    CVARDOCalendarCtrlFontInfo m_FontInfo;
    CVARDOCalendarCtrl* m_pWndCalendar = nullptr;
};
