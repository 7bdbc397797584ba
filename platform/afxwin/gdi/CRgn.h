// A region in device units: rectangles, ellipses and polygons combined with CombineRgn, for
// clipping (CDC::SelectClipRgn) and filling.
#pragma once

#include "afx/CRect.h"
#include "afxwin/gdi/CGdiObject.h"

class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    CRgn() = default;

    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode);
    void SetRectRgn(int x1, int y1, int x2, int y2);
    // This region becomes the combination of the two (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF,
    // RGN_COPY of the first); answers NULLREGION, SIMPLEREGION, COMPLEXREGION or RGN_ERROR.
    int CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode);
    int CopyRgn(CRgn* pRgnSrc) { return CombineRgn(pRgnSrc, nullptr, RGN_COPY); }
    int OffsetRgn(int x, int y);
    BOOL PtInRegion(int x, int y) const;
    BOOL PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
    BOOL EqualRgn(CRgn* pRgn) const;
    int GetRgnBox(LPRECT lpRect) const;

    operator HGDIOBJ() const { return m_hObject; }
    static CRgn* FromHandle(HGDIOBJ hRgn) { return static_cast<CRgn*>(FromHandleOf(hRgn, RUNTIME_CLASS(CRgn))); }

private:
    BOOL Create(const class QRegion& region);
};
