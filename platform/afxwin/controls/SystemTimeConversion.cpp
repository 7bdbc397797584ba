/*
 * Copies dates and times field by field between the two time classes and SYSTEMTIME, with no time
 * zone shift of its own.
 */
#include "afxwin/controls/SystemTimeConversion.h"

namespace afxwin {
namespace {

SYSTEMTIME FromParts(int year, int month, int day, int hour, int minute, int second, int dayOfWeek) {
    // The classes count weekdays from 1 for Sunday, SYSTEMTIME from 0, so Wednesday goes from 4 to
    // 3. The weekday stands between month and day in the structure. Milliseconds are set to 0.
    return SYSTEMTIME{
        static_cast<WORD>(year), static_cast<WORD>(month),  static_cast<WORD>(dayOfWeek - 1), static_cast<WORD>(day),
        static_cast<WORD>(hour), static_cast<WORD>(minute), static_cast<WORD>(second),        0};
}

} // namespace

SYSTEMTIME SystemTimeOf(const COleDateTime& time) {
    return FromParts(time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond(),
                     time.GetDayOfWeek());
}

SYSTEMTIME SystemTimeOf(const CTime& time) {
    return FromParts(time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond(),
                     time.GetDayOfWeek());
}

// The weekday and milliseconds are not passed on.
COleDateTime OleDateTimeOf(const SYSTEMTIME& time) {
    return COleDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

CTime TimeOf(const SYSTEMTIME& time) {
    return CTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

} // namespace afxwin
