// A font: from a LOGFONT (height, weight, italic, face) or a point size; faces map to the
// installed fonts as the window layer's font table says.
#pragma once

#include "afxwin/gdi/CGdiObject.h"

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename);
    // Tenths of a point at 96 DPI: 80 is an 8-point font, 11 pixels high.
    BOOL CreatePointFont(int nPointSize, LPCSTR lpszFaceName, void* pDC = nullptr);
    int GetLogFont(LOGFONT* pLogFont) const;

    static CFont* FromHandle(HFONT hFont) { return static_cast<CFont*>(FromHandleOf(hFont, RUNTIME_CLASS(CFont))); }
};
