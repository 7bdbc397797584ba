#include "afx/CTime.h"

#include "afx/TimeFormat.h"

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = dst;
    m_time = std::mktime(&parts);
}

int CTime::LocalPart(int std::tm::*field, int offset) const {
    std::tm parts{};
    return localtime_r(&m_time, &parts) ? parts.*field + offset : -1;
}

int CTime::GetYear() const {
    return LocalPart(&std::tm::tm_year, 1900);
}

int CTime::GetMonth() const {
    return LocalPart(&std::tm::tm_mon, 1);
}

int CTime::GetDay() const {
    return LocalPart(&std::tm::tm_mday, 0);
}

int CTime::GetHour() const {
    return LocalPart(&std::tm::tm_hour, 0);
}

int CTime::GetMinute() const {
    return LocalPart(&std::tm::tm_min, 0);
}

int CTime::GetSecond() const {
    return LocalPart(&std::tm::tm_sec, 0);
}

int CTime::GetDayOfWeek() const {
    return LocalPart(&std::tm::tm_wday, 1);
}

CString CTime::Format(LPCTSTR format) const {
    std::tm parts{};
    return localtime_r(&m_time, &parts) ? afx::FormatTime(parts, format) : CString();
}

CString CTime::FormatGmt(LPCTSTR format) const {
    std::tm parts{};
    return gmtime_r(&m_time, &parts) ? afx::FormatTime(parts, format) : CString();
}
