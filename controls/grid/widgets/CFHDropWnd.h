// The two-arrow marker that shows where a dragged column would land: a window shaped by two
// arrow polygons, one pointing down above the header and one pointing up below it.
#pragma once

#include "afxwin/gdi/CBrush.h"
#include "afxwin/window/CWnd.h"

class CFHDropWnd : public CWnd {
public:
    explicit CFHDropWnd(COLORREF crColor);

    virtual BOOL Create(int nHeight);
    // Puts the marker's centre at the screen point, above all windows, shown without activation.
    void SetWindowPos(int x, int y);
    int MarkerHeight() const { return m_nHeight; }

protected:
    void PostNcDestroy() override;
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CBrush m_brush;
    int m_nHeight = 0;
};
