// A "SysDateTimePick32" window: a date or time the user picks, with its display format.
#pragma once

#include "afx/COleDateTime.h"
#include "afx/CTime.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/window/CWnd.h"

class CDateTimeCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL SetFormat(LPCSTR pstrFormat);

    // GDT_VALID with the time, GDT_NONE when the none-check is off.
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    DWORD GetTime(CTime& timeDest) const;
    // FALSE for no window; a picker that shows no time gives a null date.
    BOOL GetTime(COleDateTime& timeDest) const;
    // Null (or a null date) clears the none-check: the picker shows no time.
    BOOL SetTime(const SYSTEMTIME* pTimeNew = nullptr);
    BOOL SetTime(const CTime* pTimeNew);
    BOOL SetTime(const COleDateTime& timeNew);

    // The earliest and the latest time the picker takes; a null pointer leaves that end open.
    // GetRange answers which ends are set (GDTR_MIN, GDTR_MAX).
    DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
    BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
};
