// A pen: style, width and colour.
#pragma once

#include "afxwin/gdi/CGdiObject.h"

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    // The result of CreatePen is dropped here; a caller who must know whether it worked calls
    // CreatePen on a default-constructed pen.
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    static CPen* FromHandle(HPEN hPen) { return static_cast<CPen*>(FromHandleOf(hPen, RUNTIME_CLASS(CPen))); }
};
