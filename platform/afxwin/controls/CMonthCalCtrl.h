// A "SysMonthCal32" window: a month calendar with one selected day.
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CTime.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/window/CWnd.h"

class CMonthCalCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL GetCurSel(LPSYSTEMTIME pDateTime) const;
    BOOL GetCurSel(COleDateTime& refDateTime) const;
    BOOL GetCurSel(CTime& refDateTime) const;
    // FALSE for a day that is no date; the selection stays.
    BOOL SetCurSel(const SYSTEMTIME* pDateTime);
    BOOL SetCurSel(const COleDateTime& refDateTime);
    BOOL SetCurSel(const CTime& refDateTime);
};
