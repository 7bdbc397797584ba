// A bitmap: loaded from a module's BITMAP resource or made to a size for drawing off screen
// (select it into a memory DC made with CDC::CreateCompatibleDC). Pixels are 32-bit, or one bit
// for a monochrome bitmap made with CreateBitmap.
#pragma once

#include "afx/CPoint.h"
#include "afxwin/gdi/CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;

    // The bitmap resource of the current resource module (falls back to the program's).
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCSTR lpszResourceName);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);

    int GetBitmap(BITMAP* pBitMap) const;
    CSize GetBitmapDimension() const;
    // Copies up to `dwCount` bytes of the pixels, rows top down, 4 bytes a pixel (blue, green, red, unused).
    DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;

    operator HBITMAP() const { return m_hObject; }
    static CBitmap* FromHandle(HBITMAP hBitmap) {
        return static_cast<CBitmap*>(FromHandleOf(hBitmap, RUNTIME_CLASS(CBitmap)));
    }
};

// The pixels of `bitmap` as a 32-bit DIB: without `bits`, only the info header is filled (a bit
// count of 0 becomes 32) and the height is the result; with them, `lines` rows from `start`,
// counted from the bottom for a positive height, and the result is the rows copied. Other bit
// counts give 0. The DC is not needed: the screen is true colour.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info, UINT usage);

// Win32's free function: the bitmap resource `name` of `instance`, or null.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
int GetObject(HGDIOBJ object, int size, LPVOID buffer);
