// What the logic editors' tests read off a control of an editor or dialog: its text and whether
// it is enabled.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CWnd.h"

namespace editorhost {

inline CString ControlText(CWnd& window, int id) {
    CString text;
    window.GetDlgItem(id)->GetWindowText(text);
    return text;
}

inline bool ControlEnabled(CWnd& window, int id) {
    return window.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

} // namespace editorhost
