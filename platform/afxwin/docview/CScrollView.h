// A view larger than its window: the window's own scroll bars move over a total size given in a
// mapping mode's logical units. Positions are kept in device units on the bars; OnPrepareDC puts
// the viewport origin where the bars say. With m_bCenter a total smaller than the window is
// centred in it. As on the platform, a bar's position travels in WM_HSCROLL and WM_VSCROLL as 16
// bits: a view whose device size goes beyond 32767 reads SIF_TRACKPOS itself for the thumb.
#pragma once

#include "afxwin/docview/CView.h"

class CBrush;
class CScrollBar;

// SetScaleToFitSize's mode: the total size stretched over the client area, without bars.
#define MM_SCALETOFIT (-1)

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
protected:
    CScrollView();

public:
    // Page and line sizes of zero: a tenth of the total, and a tenth of the page.
    static const SIZE sizeDefault;

    // The total size in `nMapMode`'s logical units (MM_TEXT, MM_LOMETRIC, MM_ISOTROPIC and
    // MM_ANISOTROPIC at the screen's scale), with the page and line steps of the bars.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    void SetScaleToFitSize(SIZE sizeTotal);

    // The logical point at the client area's top left corner.
    CPoint GetScrollPosition() const;
    // The bars' positions; negative on an axis where a centred total is smaller than the window.
    CPoint GetDeviceScrollPosition() const;
    void ScrollToPosition(POINT pt); // logical, held within the scroll range
    void ScrollToDevicePosition(POINT ptDev);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    // Paints the client area outside the total size (device units, for OnEraseBkgnd).
    void FillOutsideRect(CDC* pDC, CBrush* pBrush);
    // The client size with no scroll bar shown, and the bars' sizes; FALSE when the bars would
    // not fit.
    BOOL GetTrueClientSize(CSize& size, CSize& sizeSb);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // Scrolls by device units within the range; FALSE when nothing moved. With bDoScroll FALSE
    // only answers whether it would move.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    // A bar's code in the low byte (horizontal) or high byte (vertical), 0xFF for the other.
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);

protected:
    // Shows the bars the total size needs for the client area and sets their ranges and pages.
    void UpdateBars();

    // The last position of a bar the view shows; 0 on an axis without one.
    int ScrollLimit(int nBar) const;

    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

    int m_nMapMode = 0; // none until SetScrollSizes
    CSize m_totalLog{0, 0};
    CSize m_totalDev{0, 0};
    CSize m_pageDev{0, 0};
    CSize m_lineDev{0, 0};
    BOOL m_bCenter = FALSE;
    BOOL m_bInsideUpdate = FALSE;

    DECLARE_MESSAGE_MAP()
};
