// A device context: drawing calls over a QPainter on a window's backing image (or any image).
// Selected pens, brushes, fonts and bitmaps are handed back as the old object, as Win32 does.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/CPen.h"

#include <memory>

class CBitmap;
class CWnd;
class QImage;
class QPainter;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC();
    ~CDC() override;

    HDC m_hDC = nullptr;
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC);

    CGdiObject* SelectObject(CGdiObject* pObject);
    CPen* SelectObject(CPen* pPen) { return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pPen))); }
    CBrush* SelectObject(CBrush* pBrush) {
        return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(pBrush)));
    }
    CFont* SelectObject(CFont* pFont) { return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(pFont))); }
    CGdiObject* SelectStockObject(int nIndex);

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return m_backColor; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_backMode; }

    BOOL TextOut(int x, int y, const CString& str);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(const CString& str) const;
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    void DrawFocusRect(LPCRECT lpRect);
    COLORREF GetPixel(int x, int y) const;

    // Memory DCs: drawing lands in the bitmap selected into the DC.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    // Copies pixels from `pSrcDC`'s image; SRCCOPY only (other raster operations answer FALSE).
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);

    // The layer's own: draws on `image` (a window's backing image or a bitmap).
    void BeginOn(QImage* image);
    void End();
    // The painter drawing calls go to, for the layer's controls that draw images; null when none.
    QPainter* Painter() const { return m_painter.get(); }

protected:
    void ApplyFont();

    std::unique_ptr<QPainter> m_painter;
    QImage* m_image = nullptr;
    HPEN m_pen = nullptr;
    HBRUSH m_brush = nullptr;
    HFONT m_font = nullptr;
    HBITMAP m_bitmap = nullptr;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_backColor = RGB(255, 255, 255);
    int m_backMode = OPAQUE;
    CPoint m_position;
};

namespace afxwin {

CDC* OpenWindowDC(HWND hWnd);
int CloseWindowDC(HWND hWnd, CDC* dc);

} // namespace afxwin
