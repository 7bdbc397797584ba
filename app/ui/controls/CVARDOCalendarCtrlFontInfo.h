// One font of the calendar and its month list: face name, size in points, style, the colour its
// texts are drawn in, and the font made from them for a DC's resolution.
#pragma once

#include "afx/CString.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"

class CVARDOCalendarCtrlFontInfo {
public:
    CVARDOCalendarCtrlFontInfo() = default;
    CVARDOCalendarCtrlFontInfo(const CVARDOCalendarCtrlFontInfo&) = delete;
    CVARDOCalendarCtrlFontInfo& operator=(const CVARDOCalendarCtrlFontInfo&) = delete;
    virtual ~CVARDOCalendarCtrlFontInfo();

    // Makes the font for `pDC`'s vertical resolution; nothing without a DC.
    virtual void CreateFont(CDC* pDC);
    // Stores the description and drops the font, which the next CreateFont makes again.
    void Set(LPCSTR faceName, int size, BOOL bold, BOOL italic, BOOL underline, COLORREF colour);
    void DeleteFont();

    CString m_strFontName;
    int m_iFontSize = 0;
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    COLORREF m_cColor = 0;
    CFont* m_pFont = nullptr;
};
