/*
 * Drives a date picker through DTM_ messages and converts between its SYSTEMTIME and the CTime and
 * COleDateTime types. The typed overloads of GetTime and SetTime go through the SYSTEMTIME ones,
 * which do the sending. A picker without a time reads as GDT_NONE and is set with a null pointer.
 */
#include "afxwin/controls/CDateTimeCtrl.h"

#include "afxwin/controls/SystemTimeConversion.h"

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SysDateTimePick32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CDateTimeCtrl::SetFormat(LPCSTR pstrFormat) {
    return static_cast<BOOL>(SendMessage(DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(pstrFormat)));
}

DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const {
    return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
}

DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const {
    SYSTEMTIME time{};
    const DWORD result = GetTime(&time);
    // On any other answer timeDest keeps its old value, so the caller has to look at the result
    // before using it.
    if (result == GDT_VALID)
        timeDest = afxwin::TimeOf(time);
    return result;
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const {
    SYSTEMTIME time{};
    // The cast turns an error answer with all bits set back into -1, which ends in the default
    // branch.
    switch (static_cast<int>(GetTime(&time))) {
    case GDT_VALID:
        timeDest = afxwin::OleDateTimeOf(time);
        return TRUE;
    case GDT_NONE:
        // An empty picker still counts as success: TRUE alone does not promise a usable date, the
        // status does.
        timeDest.SetStatus(COleDateTime::null);
        return TRUE;
    default:
        timeDest.SetStatus(COleDateTime::invalid);
        return FALSE;
    }
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew) {
    const WPARAM flag = pTimeNew != nullptr ? GDT_VALID : GDT_NONE;
    return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, flag, reinterpret_cast<LPARAM>(pTimeNew)));
}

BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew) {
    // The cast picks the SYSTEMTIME overload; a bare nullptr would fit the CTime pointer just as
    // well.
    if (pTimeNew == nullptr)
        return SetTime(static_cast<const SYSTEMTIME*>(nullptr));
    const SYSTEMTIME time = afxwin::SystemTimeOf(*pTimeNew);
    return SetTime(&time);
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew) {
    if (timeNew.GetStatus() == COleDateTime::null)
        return SetTime(static_cast<const SYSTEMTIME*>(nullptr));
    // A date that is neither valid nor null is refused before a message goes out, so the picker
    // keeps its time.
    if (timeNew.GetStatus() != COleDateTime::valid)
        return FALSE;
    const SYSTEMTIME time = afxwin::SystemTimeOf(timeNew);
    return SetTime(&time);
}

DWORD CDateTimeCtrl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const {
    SYSTEMTIME times[2]{};
    const auto ends = static_cast<DWORD>(SendMessage(DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(times)));
    COleDateTime* targets[2] = {pMinRange, pMaxRange};
    const DWORD flags[2] = {GDTR_MIN, GDTR_MAX};
    // If only GDTR_MAX comes back, *pMinRange gets the null status and *pMaxRange the time in
    // times[1].
    for (int end = 0; end < 2; ++end) {
        if (targets[end] == nullptr)
            continue;
        if (ends & flags[end])
            *targets[end] = afxwin::OleDateTimeOf(times[end]);
        else
            targets[end]->SetStatus(COleDateTime::null);
    }
    return ends;
}

BOOL CDateTimeCtrl::SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange) {
    SYSTEMTIME times[2]{};
    WPARAM ends = 0;
    // A null or invalid date counts like a null pointer: its bit stays clear.
    if (pMinRange != nullptr && pMinRange->GetStatus() == COleDateTime::valid) {
        times[0] = afxwin::SystemTimeOf(*pMinRange);
        ends |= GDTR_MIN;
    }
    if (pMaxRange != nullptr && pMaxRange->GetStatus() == COleDateTime::valid) {
        times[1] = afxwin::SystemTimeOf(*pMaxRange);
        ends |= GDTR_MAX;
    }
    return static_cast<BOOL>(SendMessage(DTM_SETRANGE, ends, reinterpret_cast<LPARAM>(times)));
}
