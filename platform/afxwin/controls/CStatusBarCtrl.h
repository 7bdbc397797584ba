// A status bar reached as the common control it is ("msctls_statusbar32"): CStatusBar's window
// through CStatusBar::GetStatusBarCtrl, without a second owner. Panes by index.
#pragma once

#include "afxwin/window/CWnd.h"

#define SB_SETMINHEIGHT (WM_USER + 8)
#define SB_GETRECT (WM_USER + 10)
#define SB_SETICON (WM_USER + 15)
#define SB_GETICON (WM_USER + 20)

class CStatusBarCtrl : public CWnd {
public:
    // The bar is at least this high (its borders included).
    void SetMinHeight(int nMin);
    // The pane's rectangle in the bar's client coordinates; FALSE for a pane that is not there.
    BOOL GetRect(int nPane, LPRECT lpRect) const;
    // Shows the icon in front of the pane's text; null removes it.
    BOOL SetIcon(int nPane, HICON hIcon);
    HICON GetIcon(int nPane) const;
};
