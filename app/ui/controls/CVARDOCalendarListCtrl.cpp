#include "app/ui/controls/CVARDOCalendarListCtrl.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOCalendarCtrl.h"
#include "app/ui/framework/CVARDOMemDC.h"
#include "afx/COleDateTime.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/window/Cursors.h"

#include <algorithm>

namespace {

// What the height of a row is measured by.
constexpr const char* kRowSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kFastDistance = 15;
constexpr int kStepsPerMove = 10;

CPoint MessagePoint() {
    const DWORD position = GetMessagePos();
    return CPoint(static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position)));
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCalendarListCtrl, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVARDOCalendarListCtrl::CVARDOCalendarListCtrl() {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_iMiddleMonth = m_iSelMonth = now.GetMonth();
    m_iMiddleYear = m_iSelYear = now.GetYear();
}

CVARDOCalendarListCtrl::~CVARDOCalendarListCtrl() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CVARDOCalendarListCtrl::SetMiddleMonthYear(int month, int year) {
    if (year < 100 || year > 9999)
        return;
    m_iMiddleYear = year;
    if (month >= 1 && month <= 12)
        m_iMiddleMonth = month;
}

void CVARDOCalendarListCtrl::SetItemCount(int count) {
    if (count > 2 && count % 2 == 1)
        m_iItemCount = count;
}

void CVARDOCalendarListCtrl::SetCalendar(CVARDOCalendarCtrl* calendar) {
    if (calendar == nullptr || ::IsWindow(calendar->m_hWnd))
        m_pWndCalendar = calendar;
}

void CVARDOCalendarListCtrl::SetFont(LPCSTR faceName, int size, BOOL bold, BOOL italic, BOOL underline,
                                     COLORREF colour) {
    if (size < 1 || size > 72 || faceName == nullptr)
        return;
    m_FontInfo.Set(faceName, size, bold, italic, underline, colour);
}

CString CVARDOCalendarListCtrl::EntryText(int month, int year) const {
    CString text;
    text.Format("%s %i", static_cast<LPCSTR>(m_pWndCalendar->GetMonthName(month)), year);
    return text;
}

void CVARDOCalendarListCtrl::Redraw() {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

BOOL CVARDOCalendarListCtrl::OnEraseBkgnd(CDC*) {
    return FALSE;
}

void CVARDOCalendarListCtrl::OnPaint() {
    CPaintDC paint(this);
    vardo::Guarded("CVARDOCalendarListCtrl::OnPaint", [&] {
        if (m_pWndCalendar == nullptr) {
            vardo::LogFailure("CVARDOCalendarListCtrl::OnPaint - Invalid calendar window");
            return;
        }
        CVARDOMemDC dc(&paint);
        if (m_FontInfo.m_pFont == nullptr)
            m_FontInfo.CreateFont(&dc);
        int month = m_iMiddleMonth;
        int year = m_iMiddleYear;
        for (int back = m_iItemCount / 2; back > 0; --back)
            if (--month < 1) {
                month = 12;
                --year;
            }
        CFont* oldFont = dc.SelectObject(m_pWndCalendar->GetDaysFont());
        CRect client;
        GetClientRect(client);
        dc.FillSolidRect(client, m_cBackColor);
        dc.SetBkMode(TRANSPARENT);
        const int rowHeight = dc.GetTextExtent(kRowSample).cy;
        int y = 0;
        for (int index = 0; index < m_iItemCount; ++index) {
            const CString text = EntryText(month, year);
            CRect entry(10, y, 10 + dc.GetTextExtent(text).cx, y + rowHeight);
            if (IsSelected(index, entry)) {
                m_iSelMonth = month;
                m_iSelYear = year;
                dc.FillSolidRect(0, y, client.Width(), rowHeight, m_cTextColor);
                dc.SetTextColor(m_cBackColor);
            } else {
                dc.SetTextColor(m_cTextColor);
            }
            dc.DrawText(text, entry, DT_SINGLELINE);
            if (++month > 12) {
                month = 1;
                ++year;
            }
            y += rowHeight;
        }
        dc.SelectObject(oldFont);
    });
}

BOOL CVARDOCalendarListCtrl::IsSelected(int index, const CRect& rect) {
    return vardo::Guarded("CVARDOCalendarListCtrl::IsSelected", FALSE, [&]() -> BOOL {
        CPoint cursor = MessagePoint();
        ScreenToClient(&cursor);
        CRect client;
        GetClientRect(client);
        if (cursor.y < client.top)
            return index == 0;
        if (cursor.y >= client.bottom)
            return index == m_iItemCount - 1;
        return cursor.y >= rect.top && cursor.y <= rect.bottom - 1;
    });
}

void CVARDOCalendarListCtrl::ForwardMessage(MSG* pMsg) {
    vardo::Guarded("CVARDOCalendarListCtrl::ForwardMessage", [&] {
        if (pMsg == nullptr || (pMsg->message != WM_MOUSEMOVE && pMsg->message != WM_TIMER))
            return;
        const CPoint cursor(pMsg->pt);
        CRect list;
        GetClientRect(list);
        ClientToScreen(list);
        if (cursor.y < list.top) {
            ScrollUp(list.top - cursor.y > kFastDistance ? 2 : 1);
        } else if (cursor.y > list.bottom) {
            ScrollDown(cursor.y - list.bottom > kFastDistance ? 2 : 1);
        } else {
            m_iUpFactor = 0;
            m_iDownFactor = 0;
        }
        Redraw();
    });
}

void CVARDOCalendarListCtrl::ScrollUp(int steps) {
    Scroll(m_iUpFactor, m_iDownFactor, steps, -1, 100);
}

void CVARDOCalendarListCtrl::ScrollDown(int steps) {
    Scroll(m_iDownFactor, m_iUpFactor, steps, 1, 9999);
}

void CVARDOCalendarListCtrl::Scroll(int& gathered, int& opposite, int steps, int direction, int lastYear) {
    opposite = 0;
    gathered += steps;
    if (gathered < kStepsPerMove)
        return;
    for (int i = 0; i < steps && m_iMiddleYear != lastYear; ++i) {
        m_iMiddleMonth += direction;
        if (m_iMiddleMonth < 1 || m_iMiddleMonth > 12) {
            m_iMiddleMonth = direction < 0 ? 12 : 1;
            m_iMiddleYear += direction;
        }
    }
    gathered = 0;
}

void CVARDOCalendarListCtrl::AutoConfigure() {
    vardo::Guarded("CVARDOCalendarListCtrl::AutoConfigure", [&] {
        if (m_hWnd == nullptr)
            return;
        CClientDC dc(this);
        if (m_pWndCalendar == nullptr) {
            vardo::LogFailure("CVARDOCalendarListCtrl::AutoConfigure - Invalid calendar window");
            return;
        }
        if (m_FontInfo.m_pFont == nullptr)
            m_FontInfo.CreateFont(&dc);
        CFont* oldFont = dc.SelectObject(m_pWndCalendar->GetDaysFont());
        const int rowHeight = dc.GetTextExtent(kRowSample).cy;
        int width = 0;
        for (int month = 1; month <= 12; ++month)
            width = std::max<int>(width, dc.GetTextExtent(m_pWndCalendar->GetMonthName(month) + " 0000").cx);
        dc.SelectObject(oldFont);
        const int w = width + 20;
        const int h = rowHeight * m_iItemCount + 3;
        const CPoint cursor = MessagePoint();
        SetWindowPos(nullptr, cursor.x - w / 2, cursor.y - h / 2, (w / 2) * 2, (h / 2) * 2, SWP_NOACTIVATE);
        Redraw();
    });
}
