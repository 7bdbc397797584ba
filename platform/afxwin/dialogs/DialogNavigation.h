// The dialog manager's keyboard: Tab and Shift+Tab over WS_TABSTOP controls in template order,
// arrows inside a WS_GROUP group, Enter to the default push button (else IDOK), Esc to
// IDCANCEL, mnemonics, each honouring what the focused control claims with WM_GETDLGCODE.
// Child dialogs (DS_CONTROL) and other control parents (WS_EX_CONTROLPARENT) are walked into,
// so one order runs across dialogs nested in dialogs and pages.
#pragma once

#include "afxwin/window/CWnd.h"

#include <vector>

namespace afxwin {

class DialogNavigation {
public:
    // The controls of `dialog` in tab order, nested control parents walked into.
    static std::vector<HWND> Controls(HWND dialog);
    // A window whose children belong to its dialog's order.
    static bool IsControlParent(HWND hWnd);
    // The next (or previous) visible, enabled WS_TABSTOP control after `from`, wrapping.
    static HWND NextTabItem(HWND dialog, HWND from, bool previous);
    // The next (or previous) visible, enabled control of `from`'s group, wrapping in it.
    static HWND NextGroupItem(HWND from, bool previous);
    // Focus to `control` the way the dialog manager gives it: an edit's text gets selected.
    static void Focus(HWND control);
    // The id Enter presses: the focused push button, the default id, else IDOK.
    static int EnterId(HWND dialog);
    // The push button that carries the default frame, or null.
    static HWND DefaultButton(HWND dialog);
    // TRUE when the key or character was the dialog's to handle and it did.
    static BOOL Translate(HWND dialog, MSG* message);
    // Enter and Esc alone, pressed to `dialog`'s default id or IDCANCEL unless the focused
    // control claims them: what a dialog inside another takes before the outer one.
    static BOOL TranslateCommandKey(HWND dialog, MSG* message);

private:
    static BOOL OnKey(HWND dialog, MSG* message, UINT code);
    static BOOL OnMnemonic(HWND dialog, HWND focus, char letter);
    static void PressCommand(HWND dialog, int id);
};

} // namespace afxwin

// Win32's functions of the dialog manager.
BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg);
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
BOOL EndDialog(HWND hDlg, INT_PTR nResult);
BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
UINT IsDlgButtonChecked(HWND hDlg, int nIDButton);
BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned);
UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned);
BOOL MessageBeep(UINT uType);
