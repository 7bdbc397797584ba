// The control messages, styles and notification codes of the basic controls beyond those the
// window core needs itself, with Win32's values (the system's code sends some by number).
#pragma once

#include "afxwin/window/WinUserCodes.h"

// Edit controls.
#define ES_UPPERCASE 0x0008u
#define ES_LOWERCASE 0x0010u
#define ES_NOHIDESEL 0x0100u
#define EM_GETSEL 0x00B0u
#define EM_SETSEL 0x00B1u
#define EM_LINESCROLL 0x00B6u
#define EM_SCROLLCARET 0x00B7u
#define EM_GETLINECOUNT 0x00BAu
#define EM_LINEINDEX 0x00BBu
#define EM_LINELENGTH 0x00C1u
#define EM_REPLACESEL 0x00C2u
#define EM_GETLINE 0x00C4u
#define EM_LINEFROMCHAR 0x00C9u
#define EM_GETFIRSTVISIBLELINE 0x00CEu
#define EM_LIMITTEXT 0x00C5u
#define EM_SETLIMITTEXT EM_LIMITTEXT
#define EM_SETREADONLY 0x00CFu
#define EM_SETPASSWORDCHAR 0x00CCu
#define EM_GETPASSWORDCHAR 0x00D2u
#define EM_GETLIMITTEXT 0x00D5u
#define EN_UPDATE 0x0400u
#define EN_MAXTEXT 0x0501u
#define EN_HSCROLL 0x0601u
#define EN_VSCROLL 0x0602u

// Statics with SS_NOTIFY.
#define STN_CLICKED 0u
#define STN_DBLCLK 1u
// Statics with SS_ICON or SS_BITMAP: the image shown, by handle.
#define STM_SETICON 0x0170u
#define STM_GETICON 0x0171u
#define STM_SETIMAGE 0x0172u
#define STM_GETIMAGE 0x0173u
#define IMAGE_BITMAP 0u
#define IMAGE_ICON 1u
#define SS_REALSIZEIMAGE 0x0800u

// Combo boxes.
#define CB_DELETESTRING 0x0144u
#define CB_GETLBTEXT 0x0148u
#define CB_GETLBTEXTLEN 0x0149u
#define CB_INSERTSTRING 0x014Au
#define CB_RESETCONTENT 0x014Bu
#define CB_GETITEMDATA 0x0150u
#define CB_SETITEMDATA 0x0151u
#define CB_FINDSTRINGEXACT 0x0158u

// List boxes.
#define LB_INSERTSTRING 0x0181u
#define LB_DELETESTRING 0x0182u
#define LB_RESETCONTENT 0x0184u
#define LB_GETTEXT 0x0189u
#define LB_GETTEXTLEN 0x018Au
#define LB_GETITEMDATA 0x0199u
#define LB_SETITEMDATA 0x019Au
#define LB_FINDSTRINGEXACT 0x01A2u

namespace afxwin {

// The numbers of the messages combo boxes and list boxes share, per kind.
struct ItemListMessages {
    UINT addString, insertString, deleteString, resetContent, getCount, getCurSel, setCurSel;
    UINT getText, getTextLen, getItemData, setItemData, findStringExact;
};

inline constexpr ItemListMessages kComboMessages{CB_ADDSTRING,    CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT,
                                                 CB_GETCOUNT,     CB_GETCURSEL,    CB_SETCURSEL,    CB_GETLBTEXT,
                                                 CB_GETLBTEXTLEN, CB_GETITEMDATA,  CB_SETITEMDATA,  CB_FINDSTRINGEXACT};
inline constexpr ItemListMessages kListMessages{LB_ADDSTRING,  LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT,
                                                LB_GETCOUNT,   LB_GETCURSEL,    LB_SETCURSEL,    LB_GETTEXT,
                                                LB_GETTEXTLEN, LB_GETITEMDATA,  LB_SETITEMDATA,  LB_FINDSTRINGEXACT};

} // namespace afxwin
