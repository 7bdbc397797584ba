#include "afx/CTimeSpan.h"

CString CTimeSpan::Format(LPCTSTR format) const {
    CString out;
    for (const char* p = format; p && *p; ++p) {
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'D':
            out.AppendFormat("%lld", GetDays());
            break;
        case 'H':
            out.AppendFormat("%02d", GetHours());
            break;
        case 'M':
            out.AppendFormat("%02d", GetMinutes());
            break;
        case 'S':
            out.AppendFormat("%02d", GetSeconds());
            break;
        default:
            out += *p;
            break;
        }
    }
    return out;
}
