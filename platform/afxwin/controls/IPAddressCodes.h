// The IP address control's messages, structures and notification, with Win32's values.
#pragma once

#include "afxwin/window/CWnd.h"

#define IPM_CLEARADDRESS (WM_USER + 100)
#define IPM_SETADDRESS (WM_USER + 101)
#define IPM_GETADDRESS (WM_USER + 102)
#define IPM_SETRANGE (WM_USER + 103)
#define IPM_SETFOCUS (WM_USER + 104)
#define IPM_ISBLANK (WM_USER + 105)

#define IPN_FIRST (0u - 860u)
#define IPN_FIELDCHANGED (IPN_FIRST - 0u)

// An address packs field 0 into the highest byte.
#define MAKEIPADDRESS(b1, b2, b3, b4)                                                                                  \
    ((static_cast<DWORD>(b1) << 24) | (static_cast<DWORD>(b2) << 16) | (static_cast<DWORD>(b3) << 8) |                 \
     static_cast<DWORD>(b4))
#define FIRST_IPADDRESS(x) ((static_cast<DWORD>(x) >> 24) & 0xFFu)
#define SECOND_IPADDRESS(x) ((static_cast<DWORD>(x) >> 16) & 0xFFu)
#define THIRD_IPADDRESS(x) ((static_cast<DWORD>(x) >> 8) & 0xFFu)
#define FOURTH_IPADDRESS(x) (static_cast<DWORD>(x) & 0xFFu)
#define MAKEIPRANGE(low, high) ((static_cast<LPARAM>(static_cast<BYTE>(high)) << 8) | static_cast<BYTE>(low))

// What IPN_FIELDCHANGED carries; the parent may put another value of the field's range into
// iValue, which the field then shows. A blank field reports -1.
struct NMIPADDRESS {
    NMHDR hdr;
    int iField;
    int iValue;
};
using LPNMIPADDRESS = NMIPADDRESS*;
