/*
 * Measures a tab's caption, builds the outline around it and tests points against that outline.
 */
#include "app/ui/controls/CVARDOFolderTab.h"

#include "afxwin/gdi/CDC.h"

CVARDOFolderTab::CVARDOFolderTab(const char* text) : m_strText(text != nullptr ? text : "") {}

CVARDOFolderTab::~CVARDOFolderTab() = default;

int CVARDOFolderTab::ComputeRgn(CDC* pDC, int x, int height) {
    CRect text(0, 0, 0, 0);
    pDC->DrawText(m_strText, &text, DT_CALCRECT);
    // A caption 40 wide at x 100 gives left 100 and right 162.
    m_rect = CRect(x, 0, x + text.Width() + 22, height);
    const POINT outline[4] = {{m_rect.left, m_rect.top},
                              {m_rect.left + 8, m_rect.bottom},
                              {m_rect.right - 9, m_rect.bottom},
                              {m_rect.right - 1, m_rect.top}};
    m_rgn.DeleteObject();
    m_bRgnValid = m_rgn.CreatePolygonRgn(outline, 4, WINDING);
    return m_rect.Width();
}

BOOL CVARDOFolderTab::HitTest(CPoint point) const {
    // Scrolling is not known here, so the caller must take it off the point first.
    return m_bRgnValid && m_rgn.PtInRegion(point);
}
