// A "Static" window: a label, a frame or an image.
#pragma once

#include "afxwin/controls/ControlCodes.h"
#include "afxwin/window/CWnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);

    // The image an SS_BITMAP or SS_ICON static shows; each answers the one it replaces. The
    // static does not own the image: the caller keeps it alive while it shows.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};
