/*
 * Converts between SYSTEMTIME and QDateTime field by field, down to the millisecond; the weekday
 * is written on the way out but not read on the way in.
 */
#include "afxwin/controls/QtSystemTime.h"

namespace afxwin {

QDateTime ToQDateTime(const SYSTEMTIME& time) {
    const QDate date(time.wYear, time.wMonth, time.wDay);
    const QTime clock(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
    // Date and clock are checked apart, so one bad part makes the whole result invalid.
    if (!date.isValid() || !clock.isValid())
        return {};
    return QDateTime(date, clock);
}

SYSTEMTIME FromQDateTime(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    return SYSTEMTIME{static_cast<WORD>(date.year()),          static_cast<WORD>(date.month()),
                      static_cast<WORD>(date.dayOfWeek() % 7), // Qt counts Sunday as 7, Win32 as 0
                      static_cast<WORD>(date.day()),           static_cast<WORD>(clock.hour()),
                      static_cast<WORD>(clock.minute()),       static_cast<WORD>(clock.second()),
                      static_cast<WORD>(clock.msec())};
}

} // namespace afxwin
