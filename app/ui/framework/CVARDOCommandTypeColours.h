// The fixed colours of the command types: the colour of a type's channels, curves and cells, and
// the text colour drawn on it. A type name of no row (case ignored) is black in both.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/WinHandles.h"

class CVARDOCommandTypeColours {
public:
    static COLORREF GetColorOfCommandType(const CString& strType);
    static COLORREF GetTextColorOfCommandType(const CString& strType);
};
