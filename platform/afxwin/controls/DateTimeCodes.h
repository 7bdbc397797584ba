// The date and time picker's and the month calendar's messages, styles, structures and
// notifications, with Win32's values and layouts.
#pragma once

#include "afxwin/window/CWnd.h"
#include "win/SystemTime.h"

// Picker styles. DTS_TIMEFORMAT includes DTS_UPDOWN: a time has spin arrows, no calendar.
#define DTS_SHORTDATEFORMAT 0x0000u
#define DTS_UPDOWN 0x0001u
#define DTS_SHOWNONE 0x0002u
#define DTS_LONGDATEFORMAT 0x0004u
#define DTS_TIMEFORMAT 0x0009u
#define DTS_SHORTDATECENTURYFORMAT 0x000Cu
#define DTS_APPCANPARSE 0x0010u
#define DTS_RIGHTALIGN 0x0020u

// Picker messages.
#define DTM_FIRST 0x1000u
#define DTM_GETSYSTEMTIME (DTM_FIRST + 1)
#define DTM_SETSYSTEMTIME (DTM_FIRST + 2)
#define DTM_GETRANGE (DTM_FIRST + 3)
#define DTM_SETRANGE (DTM_FIRST + 4)
#define DTM_SETFORMATA (DTM_FIRST + 5)
#define DTM_SETFORMAT DTM_SETFORMATA
#define DTM_GETMONTHCAL (DTM_FIRST + 8)
#define DTM_CLOSEMONTHCAL (DTM_FIRST + 13)

// What DTM_GETSYSTEMTIME answers and DTM_SETSYSTEMTIME takes.
#define GDT_ERROR (-1)
#define GDT_VALID 0
#define GDT_NONE 1
// Which ends DTM_GETRANGE reports and DTM_SETRANGE sets.
#define GDTR_MIN 0x0001u
#define GDTR_MAX 0x0002u

// Picker notifications.
#define DTN_FIRST2 (0u - 753u)
#define DTN_CLOSEUP (DTN_FIRST2)
#define DTN_DROPDOWN (DTN_FIRST2 - 1u)
#define DTN_DATETIMECHANGE (DTN_FIRST2 - 6u)

struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags; // GDT_VALID or GDT_NONE
    SYSTEMTIME st;
};
using LPNMDATETIMECHANGE = NMDATETIMECHANGE*;

// Month calendar messages and notifications.
#define MCM_FIRST 0x1000u
#define MCM_GETCURSEL (MCM_FIRST + 1)
#define MCM_SETCURSEL (MCM_FIRST + 2)
#define MCN_SELCHANGE (0u - 749u)
#define MCN_SELECT (0u - 746u)

// What MCN_SELCHANGE and MCN_SELECT carry: the selected days (one day: both the same).
struct NMSELCHANGE {
    NMHDR nmhdr;
    SYSTEMTIME stSelStart;
    SYSTEMTIME stSelEnd;
};
using NMSELECT = NMSELCHANGE;
