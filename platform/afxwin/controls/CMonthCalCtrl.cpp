#include "afxwin/controls/CMonthCalCtrl.h"

#include "afxwin/controls/SystemTimeConversion.h"

BOOL CMonthCalCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysMonthCal32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CMonthCalCtrl::GetCurSel(LPSYSTEMTIME pDateTime) const {
    return static_cast<BOOL>(SendMessage(MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(pDateTime)));
}

BOOL CMonthCalCtrl::GetCurSel(COleDateTime& refDateTime) const {
    SYSTEMTIME day{};
    if (!GetCurSel(&day))
        return FALSE;
    refDateTime = afxwin::OleDateTimeOf(day);
    return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(CTime& refDateTime) const {
    SYSTEMTIME day{};
    if (!GetCurSel(&day))
        return FALSE;
    refDateTime = afxwin::TimeOf(day);
    return TRUE;
}

BOOL CMonthCalCtrl::SetCurSel(const SYSTEMTIME* pDateTime) {
    return static_cast<BOOL>(SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(pDateTime)));
}

BOOL CMonthCalCtrl::SetCurSel(const COleDateTime& refDateTime) {
    if (refDateTime.GetStatus() != COleDateTime::valid)
        return FALSE;
    const SYSTEMTIME day = afxwin::SystemTimeOf(refDateTime);
    return SetCurSel(&day);
}

BOOL CMonthCalCtrl::SetCurSel(const CTime& refDateTime) {
    const SYSTEMTIME day = afxwin::SystemTimeOf(refDateTime);
    return SetCurSel(&day);
}
