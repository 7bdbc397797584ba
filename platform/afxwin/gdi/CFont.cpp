/*
 * Turns font descriptions into records in the GDI table and attaches their handles to the object.
 * CreateFont and CreatePointFont fill a LOGFONT and pass it to CreateFontIndirect, which stores it
 * beside the font made from it. GetLogFont reads that stored copy back.
 */
#include "afxwin/gdi/CFont.h"

#include "afxwin/gdi/GdiTable.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    if (lpLogFont == nullptr)
        return FALSE;
    afxwin::GdiRecord record{afxwin::GdiKind::Font};
    record.logFont = *lpLogFont;
    // The caller's face name may fill the array without a terminator, so the copy is ended before
    // FontFromLogFont gets it.
    record.logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
    record.font = afxwin::FontFromLogFont(record.logFont);
    return Attach(afxwin::GdiTable::Add(record));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename) {
    LOGFONT logFont{nHeight,    nWidth,   nEscapement,   nOrientation,   nWeight,  bItalic,         bUnderline,
                    cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, {}};
    // The braces above zeroed the array, so a longer name is cut but still terminated.
    if (lpszFacename != nullptr)
        std::strncpy(logFont.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, void*) {
    // A negative height means character height, not cell height: 100 gives (9600 + 360) / 720 =
    // 13, stored as -13.
    LOGFONT logFont{};
    // Points to pixels at 96 DPI, rounded as Win32's MulDiv does.
    logFont.lfHeight = -((nPointSize * 96 + 360) / 720);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    if (lpszFaceName != nullptr)
        std::strncpy(logFont.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&logFont);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const {
    afxwin::GdiRecord* record = afxwin::GdiTable::Find(m_hObject);
    // On failure the caller's LOGFONT stays untouched.
    if (record == nullptr || record->kind != afxwin::GdiKind::Font || pLogFont == nullptr)
        return 0;
    *pLogFont = record->logFont;
    return sizeof(LOGFONT);
}
