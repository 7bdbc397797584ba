/*
 * Paints a copy of one header item in a disabled popup that can be moved under the cursor. Create
 * copies the item's data and keeps a pointer to the header, and each paint then borrows that
 * header's colours, font, spacing and DrawItem, so the image matches the real item. The header
 * must therefore outlive the window. The object must come from new, because it deletes itself once
 * its window is destroyed.
 */
#include "controls/grid/widgets/CFHDragWnd.h"

#include "afxwin/gdi/CPaintDC.h"
#include "controls/grid/widgets/CFlatHeaderCtrl.h"
#include "controls/grid/widgets/CMemDC.h"
#include "controls/grid/widgets/GridWindowClass.h"

#include <cstring>

namespace {
constexpr LPCSTR kDragClassName = "MFCFHDragWnd";
}

BEGIN_MESSAGE_MAP(CFHDragWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CFHDragWnd::CFHDragWnd() = default;

BOOL CFHDragWnd::Create(CRect rect, CFlatHeaderCtrl* pFlatHeaderCtrl, int iItem, const HDITEM& hditem) {
    if (!grid::RegisterGridWindowClass(kDragClassName, CS_SAVEBITS, GetSysColorBrush(COLOR_3DFACE)))
        return FALSE;
    m_pFlatHeaderCtrl = pFlatHeaderCtrl;
    m_iItem = iItem;
    m_hditem = hditem;
    // The buffer starts zeroed and the copy stops one byte short of its end, so a text of 80
    // characters or more still ends in a terminator.
    if (hditem.pszText != nullptr)
        std::strncpy(m_szText, hditem.pszText, sizeof m_szText - 1);
    // The copied record still points at the caller's text, which may change during the drag.
    m_hditem.pszText = m_szText;
    return CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kDragClassName, nullptr, WS_POPUP | WS_DISABLED, rect.left,
                    rect.top, rect.Width(), rect.Height(), pFlatHeaderCtrl->m_hWnd, nullptr);
}

void CFHDragWnd::CentreOn(CPoint screen) {
    CRect rect;
    GetWindowRect(&rect);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, screen.x - rect.Width() / 2, screen.y - rect.Height() / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CFHDragWnd::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CFHDragWnd::OnPaint() {
    CPaintDC dc(this);
    CMemDC memDC(&dc);
    OnDraw(&memDC);
}

void CFHDragWnd::OnDraw(CDC* pDC) {
    CRect rect;
    GetClientRect(&rect);
    CFlatHeaderCtrl& header = *m_pFlatHeaderCtrl;
    pDC->FillSolidRect(&rect, header.FaceColor());
    pDC->Draw3dRect(&rect, header.HighlightColor(), header.ShadowColor());
    CFont* oldFont = pDC->SelectObject(header.HeaderFont());
    pDC->SetBkColor(header.FaceColor());
    pDC->SetTextColor(header.TextColor());
    pDC->SetBkMode(TRANSPARENT);
    rect.DeflateRect(header.Spacing(), 0);
    BOOL ascending = FALSE;
    const int sorted = header.GetSortColumn(&ascending);
    header.DrawItem(pDC, rect, m_hditem, sorted == m_iItem, ascending);
    pDC->SelectObject(oldFont);
}

void CFHDragWnd::PostNcDestroy() {
    delete this;
}
