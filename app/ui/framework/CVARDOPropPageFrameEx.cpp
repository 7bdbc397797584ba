#include "app/ui/framework/CVARDOPropPageFrameEx.h"

#include "afxwin/gdi/CPaintDC.h"
#include "app/ui/framework/CVARDOMemDC.h"
#include "app/ui/framework/CVARDOPropPageFrameDefault.h"

BEGIN_MESSAGE_MAP(CVARDOPropPageFrameEx, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVARDOPropPageFrameEx::CVARDOPropPageFrameEx() = default;

CVARDOPropPageFrameEx::~CVARDOPropPageFrameEx() {
    m_Images.DeleteImageList();
}

BOOL CVARDOPropPageFrameEx::CreateFrameWindow(DWORD dwWindowStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(CVARDOPropPageFrameDefault::FrameClass(), "VARDOPropPageFrameEx", dwWindowStyle, rect,
                        pParentWnd, nID);
}

void CVARDOPropPageFrameEx::SetCaptionText(LPCSTR lpszCaption, HICON hIcon) {
    CVARDOPropPageFrame::SetCaptionText(lpszCaption, hIcon);
    CVARDOPropPageFrameDefault::HoldIcon(m_Images, hIcon);
}

// The band keeps the button face: no gradient is drawn, and the step says so.
BOOL CVARDOPropPageFrameEx::PrepareGradient(CDC*, const CRect&, COLORREF, COLORREF) {
    return FALSE;
}

void CVARDOPropPageFrameEx::PaintCaption(CDC* pDc, CRect rect, LPCSTR lpszCaption, HICON hIcon) {
    const COLORREF left = ::GetSysColor(COLOR_INACTIVECAPTION);
    const COLORREF right = pDc->GetPixel(rect.right - 1, rect.top);
    if (m_pfnCaptionBackground != nullptr)
        m_pfnCaptionBackground(pDc, rect, left, right);
    CVARDOPropPageFrameDefault::PaintCaptionContent(pDc, rect, lpszCaption, hIcon, m_Images);
}

void CVARDOPropPageFrameEx::DrawBackground(CDC* pDc) {
    CRect client;
    GetClientRect(&client);
    pDc->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
}

void CVARDOPropPageFrameEx::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CVARDOMemDC memory(&dc, &client);
    DrawBackground(&memory);
    PaintFrame(&memory);
}

BOOL CVARDOPropPageFrameEx::OnEraseBkgnd(CDC*) {
    return TRUE;
}
