// A control's window text, as the tests of the text controls read it back.
#pragma once

#include "afxwin/window/CWnd.h"

inline CString TextOf(const CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return text;
}
