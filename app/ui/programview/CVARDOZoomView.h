// The scroll view under the program view: a page in paper colour on a background with a framed
// shadow when the page is smaller than the window, a logical point kept in the window's middle
// while the total size changes, and totals beyond the bars' 16-bit range: an axis above 32767
// logical units is clamped for the scroll view and an extra logical offset reaches the rest.
#pragma once

#include "afxwin/docview/CScrollView.h"

class CVARDOZoomView : public CScrollView {
    DECLARE_DYNAMIC(CVARDOZoomView)
protected:
    CVARDOZoomView();

public:
    // The largest total an axis hands to the scroll view.
    static constexpr int kMaxScrollSize = 32767;

    // Sets the sizes with clamping, offset and the kept centre; hides the base's operation.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    // A total that fits the client area, keeping the proportions with a margin of 1 %.
    void SetScaleToFitSize(SIZE sizeTotal);
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    // Page, background, frame and shadow; hides the base's operation.
    void FillOutsideRect(CDC* pDC, CBrush* pBrush);
    // Scrolls so that the logical point (offset included) is in the client area's middle.
    void CenterOnPoint(int x, int y);
    void ScrollToPosition(int x, int y);
    void ScrollToDevicePosition(int x, int y);
    void GetLogClientRect(CRect& rect);
    CPoint GetLogPosition(CPoint point);
    // Device units between the client edge and the centred page, per axis.
    CSize GetCenterMargin() const;
    CPoint GetLogClientCenter();
    void RememberCenter();
    void KeepCenter();
    CPoint GetFullScrollPosition() const;
    CSize GetRequestedTotalSize() const { return m_sizeRequested; }
    CPoint GetOffset() const { return m_ptOffset; }
    int GetPixelSize() const { return m_nPixelSize; }
    BOOL IsOverflowX() const { return m_bOverflowX; }
    BOOL IsOverflowY() const { return m_bOverflowY; }
    COLORREF GetBackgroundColor() const { return m_crBackground; }
    COLORREF GetPaperColor() const { return m_crPaper; }

protected:
    // A value of the section "Settings" of the application's profile; the default without an
    // application.
    static int ReadSetting(const char* key, int defaultValue);
    static void WriteSetting(const char* key, int value);
    // Device and logical units under the view's mapping mode, through a screen context; sizes
    // as magnitudes. Points keep the mode's direction of y.
    CSize ToLogical(CSize size) const;
    CSize ToDevice(CSize size) const;
    CPoint ToLogical(CPoint point) const;

    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    COLORREF m_crBackground;
    COLORREF m_crPaper;
    int m_nPixelSize = 0;
    CSize m_sizeRequested{0, 0};
    BOOL m_bOverflowX = FALSE;
    BOOL m_bOverflowY = FALSE;
    CPoint m_ptOffset{0, 0};
    CPoint m_ptCenter{0, 0};
    CSize m_sizePrevious{1, 1};
    // Set while the base sets its sizes.
    BOOL m_bSizing = FALSE;

    DECLARE_MESSAGE_MAP()

private:
    // The offset step of one scroll command on an overflowing axis.
    void MoveOffset(UINT nSBCode, bool horizontal);
    // The scroll bars' shared steps: the offset past the bar's range, the base scroll, the new centre.
    void Scroll(const char* where, bool horizontal, UINT nSBCode, CScrollBar* pScrollBar);
};
