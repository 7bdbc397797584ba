/*
 * Turns each call into one SB_ message to the status bar window and keeps no copy of what it sets.
 */
#include "afxwin/controls/CStatusBarCtrl.h"

void CStatusBarCtrl::SetMinHeight(int nMin) {
    SendMessage(SB_SETMINHEIGHT, static_cast<WPARAM>(nMin));
}

BOOL CStatusBarCtrl::GetRect(int nPane, LPRECT lpRect) const {
    // The control fills the caller's rectangle, so read it only after a nonzero result.
    return static_cast<BOOL>(SendMessage(SB_GETRECT, static_cast<WPARAM>(nPane), reinterpret_cast<LPARAM>(lpRect)));
}

BOOL CStatusBarCtrl::SetIcon(int nPane, HICON hIcon) {
    return static_cast<BOOL>(SendMessage(SB_SETICON, static_cast<WPARAM>(nPane), reinterpret_cast<LPARAM>(hIcon)));
}

HICON CStatusBarCtrl::GetIcon(int nPane) const {
    return reinterpret_cast<HICON>(SendMessage(SB_GETICON, static_cast<WPARAM>(nPane)));
}
