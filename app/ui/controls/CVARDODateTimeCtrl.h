// A date and time picker ("SysDateTimePick32") that keeps the value it last showed, follows every
// change the user makes and can report its value to its owner. The base of the timer list's
// in-place editor. Where the picker would drop down its calendar, the program's own day picker
// opens instead, on the picker's day; a different day it returns is taken with the picker's time
// of day, as a change the user made.
#pragma once

#include "afx/COleDateTime.h"
#include "afxwin/controls/DateTimeCodes.h"
#include "afxwin/window/CWnd.h"

class CVARDODateTimeCtrl : public CWnd {
public:
    CVARDODateTimeCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL SetTime(const COleDateTime& time);
    BOOL SetFormat(LPCSTR format);
    // The picker's time; the current time when it shows none.
    COleDateTime GetWindowTime();
    static void SysTimeFromCOleDateTime(const COleDateTime& time, SYSTEMTIME& systemTime);
    const COleDateTime& GetValue() const { return m_value; }

    // Tells the owner the picker's value when it differs from the one kept.
    virtual void DoDateTimeChange();
    virtual BOOL OnDateTimeChangeNotify(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    void OnKillFocus(CWnd* pNewWnd);
    void OnDropDown(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnShowDayPicker(WPARAM wParam, LPARAM lParam);
    // The day chosen in the day picker, with the value's time of day, told to the parent as the
    // picker tells a change.
    void TakeDay(const COleDateTime& day);

    COleDateTime m_value;

    DECLARE_MESSAGE_MAP()
};
