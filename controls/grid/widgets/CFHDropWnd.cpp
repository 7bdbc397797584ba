/*
 * Shows a marker made of two arrows by cutting a plain popup window to their outline and filling
 * it with one brush. Create must succeed before SetWindowPos, because it sets the height used for
 * centring. The object must come from new, since it deletes itself with its window.
 */
#include "controls/grid/widgets/CFHDropWnd.h"

#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/CRgn.h"
#include "controls/grid/widgets/GridWindowClass.h"

namespace {
constexpr LPCSTR kDropClassName = "MFCFHDropWnd";
constexpr int kDropWidth = 12;
} // namespace

BEGIN_MESSAGE_MAP(CFHDropWnd, CWnd)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
END_MESSAGE_MAP()

CFHDropWnd::CFHDropWnd(COLORREF crColor) {
    m_brush.CreateSolidBrush(crColor);
}

BOOL CFHDropWnd::Create(int nHeight) {
    if (!grid::RegisterGridWindowClass(kDropClassName, CS_SAVEBITS, nullptr))
        return FALSE;
    // Ten extra pixels at each end hold the arrows. For a header 20 high, H is 40 and the header
    // spans 10 to 30 once centred, with the arrow tips at 9 and 30.
    const int H = nHeight + 20;
    m_nHeight = H;
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kDropClassName, nullptr, WS_POPUP | WS_DISABLED, 0, 0, kDropWidth,
                  H, nullptr, nullptr))
        return FALSE;
    // The upper arrow points down at the header's top, the lower one up at its bottom.
    const POINT upper[] = {{8, 0}, {8, 4}, {11, 4}, {6, 9}, {1, 4}, {4, 4}, {4, 0}};
    const POINT lower[] = {{4, H}, {4, H - 4}, {0, H - 4}, {6, H - 10}, {12, H - 4}, {8, H - 4}, {8, H}};
    CRgn upperRgn;
    CRgn lowerRgn;
    CRgn shape;
    upperRgn.CreatePolygonRgn(upper, 7, ALTERNATE);
    lowerRgn.CreatePolygonRgn(lower, 7, ALTERNATE);
    // CombineRgn needs an existing destination region, so an empty one is made first.
    shape.CreateRectRgn(0, 0, 0, 0);
    shape.CombineRgn(&upperRgn, &lowerRgn, RGN_OR);
    SetWindowRgn(static_cast<HRGN>(shape.Detach()), FALSE); // the window owns its region now
    return TRUE;
}

void CFHDropWnd::SetWindowPos(int x, int y) {
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, x - kDropWidth / 2, y - m_nHeight / 2, 0, 0,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CFHDropWnd::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CFHDropWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect(0, 0, kDropWidth, m_nHeight);
    dc.FillRect(&rect, &m_brush);
}

void CFHDropWnd::PostNcDestroy() {
    delete this;
}
