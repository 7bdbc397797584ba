#include "app/ui/controls/CVARDODateTimeCtrl.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOCalendarDlg.h"

#include <cmath>

namespace {

// What the owner gets: the header, then the value as a whole OLE day number.
struct DateTimeReport {
    NMHDR hdr;
    int day;
};

// Posted at the drop-down, so that the day picker opens once the picker's calendar is closed.
constexpr UINT kShowDayPicker = WM_APP + 556;

COleDateTime DayOf(const COleDateTime& time) {
    return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDODateTimeCtrl, CWnd)
ON_WM_KILLFOCUS()
ON_NOTIFY_REFLECT_EX(DTN_DATETIMECHANGE, OnDateTimeChangeNotify)
ON_NOTIFY_REFLECT(DTN_DROPDOWN, OnDropDown)
ON_MESSAGE(kShowDayPicker, OnShowDayPicker)
END_MESSAGE_MAP()

CVARDODateTimeCtrl::CVARDODateTimeCtrl() : m_value(COleDateTime::GetCurrentTime()) {}

BOOL CVARDODateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysDateTimePick32", "", dwStyle, rect, pParentWnd, nID);
}

BOOL CVARDODateTimeCtrl::SetTime(const COleDateTime& time) {
    m_value = time;
    SYSTEMTIME systemTime{};
    SysTimeFromCOleDateTime(time, systemTime);
    return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&systemTime)));
}

BOOL CVARDODateTimeCtrl::SetFormat(LPCSTR format) {
    return static_cast<BOOL>(SendMessage(DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(format)));
}

COleDateTime CVARDODateTimeCtrl::GetWindowTime() {
    SYSTEMTIME systemTime{};
    if (SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&systemTime)) != GDT_VALID)
        return COleDateTime::GetCurrentTime();
    return COleDateTime(systemTime.wYear, systemTime.wMonth, systemTime.wDay, systemTime.wHour, systemTime.wMinute,
                        systemTime.wSecond);
}

void CVARDODateTimeCtrl::SysTimeFromCOleDateTime(const COleDateTime& time, SYSTEMTIME& systemTime) {
    vardo::Guarded("CVARDODateTimeCtrl::SysTimeFromCOleDateTime", [&] {
        systemTime.wYear = static_cast<WORD>(time.GetYear());
        systemTime.wMonth = static_cast<WORD>(time.GetMonth());
        systemTime.wDay = static_cast<WORD>(time.GetDay());
        systemTime.wHour = static_cast<WORD>(time.GetHour());
        systemTime.wMinute = static_cast<WORD>(time.GetMinute());
        systemTime.wSecond = static_cast<WORD>(time.GetSecond());
        systemTime.wMilliseconds = 0;
    });
}

BOOL CVARDODateTimeCtrl::OnDateTimeChangeNotify(NMHDR* pNMHDR, LRESULT* pResult) {
    return vardo::Guarded("CVARDODateTimeCtrl::OnDateTimeChangeNotify", FALSE, [&]() -> BOOL {
        *pResult = 0;
        if (reinterpret_cast<NMDATETIMECHANGE*>(pNMHDR)->dwFlags == GDT_VALID) {
            const COleDateTime shown = GetWindowTime();
            if (shown != m_value) {
                m_value = shown;
                DoDateTimeChange();
            }
        }
        return FALSE;
    });
}

void CVARDODateTimeCtrl::DoDateTimeChange() {
    vardo::Guarded("CVARDODateTimeCtrl::DoDateTimeChange", [&] {
        DateTimeReport report{};
        report.hdr.hwndFrom = m_hWnd;
        report.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
        report.hdr.code = DTN_DATETIMECHANGE;
        report.day = static_cast<int>(std::trunc(m_value.m_dt));
        CWnd* owner = GetOwner();
        if (owner == nullptr)
            owner = GetParent();
        if (owner != nullptr && ::IsWindow(owner->m_hWnd) && GetWindowTime() != m_value)
            owner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&report));
    });
}

void CVARDODateTimeCtrl::OnKillFocus(CWnd* pNewWnd) {
    try {
        CWnd* parent = GetParent();
        if (parent == nullptr) {
            vardo::LogFailure("CVARDODateTimeCtrl::OnKillFocus - Failed to get parent window");
            return;
        }
        parent->SetFocus();
    } catch (...) {
        vardo::LogFailure("CVARDODateTimeCtrl::OnKillFocus - unknown exception caught");
    }
    CWnd::OnKillFocus(pNewWnd);
}

void CVARDODateTimeCtrl::OnDropDown(NMHDR*, LRESULT* pResult) {
    vardo::Guarded("CVARDODateTimeCtrl::OnDropDown", [&] {
        SendMessage(DTM_CLOSEMONTHCAL);
        PostMessage(kShowDayPicker);
    });
    *pResult = 0;
}

LRESULT CVARDODateTimeCtrl::OnShowDayPicker(WPARAM, LPARAM) {
    vardo::Guarded("CVARDODateTimeCtrl::OnShowDayPicker", [&] {
        const COleDateTime own = GetWindowTime();
        CVARDOCalendarDlg dialog(this);
        dialog.m_dtInitial = DayOf(own);
        if (dialog.DoModal() != IDOK || dialog.m_dtChosen.GetStatus() != COleDateTime::valid)
            return;
        if (DayOf(dialog.m_dtChosen) != dialog.m_dtInitial)
            TakeDay(dialog.m_dtChosen);
    });
    return 0;
}

void CVARDODateTimeCtrl::TakeDay(const COleDateTime& day) {
    const COleDateTime own = GetWindowTime();
    const COleDateTime taken(day.GetYear(), day.GetMonth(), day.GetDay(), own.GetHour(), own.GetMinute(),
                             own.GetSecond());
    if (!SetTime(taken))
        return;
    NMDATETIMECHANGE change{};
    change.nmhdr.hwndFrom = m_hWnd;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.dwFlags = GDT_VALID;
    SysTimeFromCOleDateTime(taken, change.st);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&change));
}
