// The tooltip control's styles, messages, tool records and text request, with Win32's values
// and layouts.
#pragma once

#include "afxwin/window/CWnd.h"

// Styles.
#define TTS_ALWAYSTIP 0x01u
#define TTS_NOPREFIX 0x02u

// Tool flags.
#define TTF_IDISHWND 0x0001u // uId is the tool window's handle: the tool is that whole window
#define TTF_CENTERTIP 0x0002u
#define TTF_SUBCLASS 0x0010u // the control watches the tool window's mouse itself
#define TTF_TRANSPARENT 0x0100u
// The class library's own flag of a hit-tested tool: its tip shows while the window is inactive.
#define TTF_ALWAYSTIP 0x40000000u

// lpszText of a tool whose text the control asks for each time it shows (TTN_NEEDTEXT).
#define LPSTR_TEXTCALLBACKA (reinterpret_cast<LPSTR>(static_cast<LONG_PTR>(-1)))
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKA

// Messages.
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_ADDTOOLA (WM_USER + 4)
#define TTM_DELTOOLA (WM_USER + 5)
#define TTM_NEWTOOLRECTA (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLINFOA (WM_USER + 8)
#define TTM_UPDATETIPTEXTA (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_POP (WM_USER + 28)
#define TTM_ADDTOOL TTM_ADDTOOLA
#define TTM_DELTOOL TTM_DELTOOLA
#define TTM_NEWTOOLRECT TTM_NEWTOOLRECTA
#define TTM_GETTOOLINFO TTM_GETTOOLINFOA
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTA

// TTM_SETDELAYTIME: which delay.
#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

struct TOOLINFOA {
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;    // the window that holds the tool, and that answers TTN_NEEDTEXT
    UINT_PTR uId; // the tool's id, or with TTF_IDISHWND the tool window's handle
    RECT rect;    // in hwnd's client coordinates (not with TTF_IDISHWND)
    HINSTANCE hinst;
    LPSTR lpszText; // a text, MAKEINTRESOURCE of a string in hinst, or LPSTR_TEXTCALLBACK
    LPARAM lParam;
};
using TOOLINFO = TOOLINFOA;
using LPTOOLINFO = TOOLINFOA*;

// Notifications to the tool's window: the text of a callback tool, about to show.
#define TTN_FIRST (0u - 520u)
#define TTN_GETDISPINFOA (TTN_FIRST - 0u)
#define TTN_GETDISPINFOW (TTN_FIRST - 10u)
#define TTN_SHOW (TTN_FIRST - 1u)
#define TTN_POP (TTN_FIRST - 2u)
#define TTN_NEEDTEXTA TTN_GETDISPINFOA
#define TTN_NEEDTEXTW TTN_GETDISPINFOW
#define TTN_NEEDTEXT TTN_NEEDTEXTA

// The answer goes into lpszText (a text or MAKEINTRESOURCE with hinst) or into szText.
struct NMTTDISPINFOA {
    NMHDR hdr; // idFrom: the tool's id (the tool window's handle with TTF_IDISHWND)
    LPSTR lpszText;
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags; // the tool's TTF_* flags
    LPARAM lParam;
};
struct NMTTDISPINFOW {
    NMHDR hdr;
    LPWSTR lpszText;
    WCHAR szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
using TOOLTIPTEXTA = NMTTDISPINFOA;
using TOOLTIPTEXTW = NMTTDISPINFOW;
using TOOLTIPTEXT = TOOLTIPTEXTA;
