// A device context: drawing calls over a QPainter on a window's backing image, a bitmap or a
// printer. Selected pens, brushes, fonts and bitmaps are handed back as the old object, as Win32
// does. Coordinates are logical units, mapped to device units by the mapping mode; the DC's state
// belongs to its handle, so a CDC that takes another's `m_hDC` draws where that one draws.
#pragma once

#include "afx/CRect.h"
#include "afx/CString.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/CPen.h"

class CBitmap;
class CRgn;
class CPalette;
struct TEXTMETRIC;
class CWnd;
class QImage;
class QPainter;
namespace afxwin {
class DeviceContext;
}

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    CDC();
    ~CDC() override;

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;
    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const; // null for a null DC pointer
    static CDC* FromHandle(HDC hDC);
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL IsPrinting() const { return m_bPrinting; }

    CGdiObject* SelectObject(CGdiObject* pObject) { return CGdiObject::FromHandle(SelectHandle(pObject)); }
    CPen* SelectObject(CPen* pPen) { return CPen::FromHandle(SelectHandle(pPen)); }
    CBrush* SelectObject(CBrush* pBrush) { return CBrush::FromHandle(SelectHandle(pBrush)); }
    CFont* SelectObject(CFont* pFont) { return CFont::FromHandle(SelectHandle(pFont)); }
    CBitmap* SelectObject(CBitmap* pBitmap);
    int SelectObject(CRgn* pRgn) { return SelectClipRgn(pRgn); }
    // True colour: no palette to select or realise (afxwin/gdi/CPalette.h).
    CPalette* SelectPalette(CPalette*, BOOL) { return nullptr; }
    UINT RealizePalette() { return 0; }
    CGdiObject* SelectStockObject(int nIndex);
    // The 50 % grey checker brush of tracking feedback, drawn in the text and background colours.
    static CBrush* GetHalftoneBrush();

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    int SetROP2(int nDrawMode);
    int GetROP2() const;
    UINT SetTextAlign(UINT nFlags);
    UINT GetTextAlign() const;
    int SetPolyFillMode(int nPolyFillMode);
    int GetPolyFillMode() const;
    int SetStretchBltMode(int nStretchMode); // HALFTONE scales smoothly, the others by nearest pixel
    int GetStretchBltMode() const;

    // Mapping modes: MM_TEXT, MM_LOMETRIC (y up), MM_ISOTROPIC, MM_ANISOTROPIC.
    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int nWidth, int nHeight);
    CPoint GetWindowOrg() const;
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CPoint GetViewportOrg() const;
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const;
    // Points and rectangles map through origins and extents; sizes through the extents'
    // magnitudes. Results round to the nearest unit.
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const { LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2); }
    void LPtoDP(LPSIZE lpSize) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const { DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2); }
    void DPtoLP(LPSIZE lpSize) const;

    // SaveDC answers the saved state's level; RestoreDC takes a level or -1 for the last one.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Clipping: rectangles in logical units, regions in device units.
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect) {
        return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect) {
        return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
    }
    int SelectClipRgn(CRgn* pRgn); // null removes the clipping
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int GetClipBox(LPRECT lpRect) const;

    BOOL TextOut(int x, int y, const CString& str);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(const CString& str) const;
    BOOL GetTextMetrics(TEXTMETRIC* lpMetrics) const; // afxwin/gdi/TextMetrics.h
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point) {
        return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y);
    }
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL Polyline(const POINT* lpPoints, int nCount);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    BOOL FillRgn(CRgn* pRgn, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    void DrawFocusRect(LPCRECT lpRect);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    int GetDeviceCaps(int nIndex) const;

    // Memory DCs: drawing lands in the bitmap selected into the DC.
    BOOL CreateCompatibleDC(CDC* pDC);
    // A printer DC: `lpszDeviceName` names a printer (null or "" the default one); with
    // `lpszOutput` the job goes to that PDF file instead.
    BOOL CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData);
    BOOL DeleteDC();
    // Raster operations SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, DSTINVERT, PATCOPY,
    // PATINVERT, PATAND, BLACKNESS and WHITENESS; a printer takes only those that mix no pixels.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);

    // Print jobs on a printer DC. StartDoc answers a job number above 0, SP_ERROR on failure;
    // StartPage and EndPage answer above 0; AbortDoc throws the job away.
    int StartDoc(LPCSTR lpszDocName);
    int StartDoc(const DOCINFO* lpDocInfo);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    // The layer's own: draws on `image` (a window's backing image or a bitmap).
    void BeginOn(QImage* image);
    void End();
    // The painter drawing calls go to, for the layer's controls that draw images; null when none.
    QPainter* Painter() const;

protected:
    afxwin::DeviceContext* Device() const;
    afxwin::DeviceContext* Drawing() const; // the device context when it has a painter

private:
    void Register();
    void CreateOwnDevice(); // a new device context for this object
    // Selects the object (a region becomes the clipping) and answers the handle it replaced;
    // each SelectObject hands that back as an object of its own class.
    HGDIOBJ SelectHandle(CGdiObject* pObject);
};

// Win32's free functions for DC handles, as CPrintDialog hands a printer DC over.
HDC CreateDC(LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const void* lpInitData);
BOOL DeleteDC(HDC hDC);

namespace afxwin {

CDC* OpenWindowDC(HWND hWnd);
int CloseWindowDC(HWND hWnd, CDC* dc);

} // namespace afxwin
