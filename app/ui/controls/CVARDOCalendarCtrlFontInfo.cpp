/*
 * Owns at most one font built from the stored description; Set drops it, so m_pFont stays null
 * until CreateFont runs again.
 */
#include "app/ui/controls/CVARDOCalendarCtrlFontInfo.h"

#include "afxwin/gdi/DialogUnits.h"

CVARDOCalendarCtrlFontInfo::~CVARDOCalendarCtrlFontInfo() {
    DeleteFont();
}

void CVARDOCalendarCtrlFontInfo::DeleteFont() {
    delete m_pFont;
    // Null makes a repeated call, as from the destructor, harmless.
    m_pFont = nullptr;
}

void CVARDOCalendarCtrlFontInfo::Set(LPCSTR faceName, int size, BOOL bold, BOOL italic, BOOL underline,
                                     COLORREF colour) {
    m_strFontName = faceName;
    m_iFontSize = size;
    m_bBold = bold;
    m_bItalic = italic;
    m_bUnderline = underline;
    m_cColor = colour;
    DeleteFont();
}

void CVARDOCalendarCtrlFontInfo::CreateFont(CDC* pDC) {
    if (pDC == nullptr)
        return;
    DeleteFont();
    // The point font only gives the face's LOGFONT; its height follows the DC's resolution.
    CFont pointFont;
    // CreatePointFont takes tenths of a point.
    pointFont.CreatePointFont(m_iFontSize * 10, m_strFontName);
    LOGFONT logFont{};
    pointFont.GetLogFont(&logFont);
    // A negative height asks for character height, not cell height: 10 points at 96 dpi give -13.
    logFont.lfHeight = -afxwin::MulDiv(m_iFontSize, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    logFont.lfWeight = m_bBold ? FW_BOLD : FW_THIN;
    logFont.lfItalic = m_bItalic ? 1 : 0;
    logFont.lfUnderline = m_bUnderline ? 1 : 0;
    logFont.lfQuality = PROOF_QUALITY;
    pointFont.DeleteObject();
    m_pFont = new CFont;
    m_pFont->CreateFontIndirect(&logFont);
}
