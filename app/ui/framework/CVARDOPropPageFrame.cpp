/*
 * Lays the frame out as a caption band above a message area and paints both from the stored state.
 * The Compute methods derive their rectangles from the current client area on each call, and
 * PaintFrame passes them to virtual drawing methods, so a derived class can replace either part.
 */
#include "app/ui/framework/CVARDOPropPageFrame.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/window/CWnd.h"

CVARDOPropPageFrame::CVARDOPropPageFrame() = default;

CVARDOPropPageFrame::~CVARDOPropPageFrame() = default;

void CVARDOPropPageFrame::SafeInvalidate(const CRect& rect) {
    CWnd* wnd = GetFrameWindow();
    if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr)
        wnd->InvalidateRect(&rect, TRUE);
}

void CVARDOPropPageFrame::SetCaptionVisible(BOOL bVisible) {
    m_bShowCaption = bVisible;
    SafeInvalidate(ComputeCaptionRect());
}

void CVARDOPropPageFrame::SetCaptionBandHeight(int nHeight) {
    m_nCaptionHeight = nHeight;
    SafeInvalidate(ComputeCaptionRect());
}

void CVARDOPropPageFrame::SetCaptionText(LPCSTR lpszCaption, HICON hIcon) {
    m_strCaption = lpszCaption != nullptr ? lpszCaption : "";
    // The handle is only stored; nothing in this class destroys the icon.
    m_hCaptionIcon = hIcon;
    SafeInvalidate(ComputeCaptionRect());
}

void CVARDOPropPageFrame::SetMessageText(LPCSTR lpszMsg) {
    m_strMsg = lpszMsg != nullptr ? lpszMsg : "";
    SafeInvalidate(ComputeMessageRect());
}

void CVARDOPropPageFrame::SetMessageFormat(DWORD dwFormat) {
    m_dwMsgFormat = dwFormat;
    SafeInvalidate(ComputeMessageRect());
}

CString CVARDOPropPageFrame::GetCaptionText(HICON* pIcon) const {
    if (pIcon != nullptr)
        *pIcon = m_hCaptionIcon;
    return m_strCaption;
}

void CVARDOPropPageFrame::PaintFrame(CDC* pDc) {
    if (m_bShowCaption)
        PaintCaption(pDc, ComputeCaptionRect(), m_strCaption, m_hCaptionIcon);
    DrawMessage(pDc, ComputeMessageRect(), m_strMsg, m_dwMsgFormat);
}

CRect CVARDOPropPageFrame::ComputeCaptionRect() {
    CRect rect;
    if (CWnd* wnd = GetFrameWindow(); wnd != nullptr && wnd->GetSafeHwnd() != nullptr)
        wnd->GetClientRect(&rect);
    // A hidden band keeps its position but has no height.
    rect.bottom = m_bShowCaption ? rect.top + m_nCaptionHeight : rect.top;
    return rect;
}

CRect CVARDOPropPageFrame::ComputeMessageRect() {
    CRect rect;
    if (CWnd* wnd = GetFrameWindow(); wnd != nullptr && wnd->GetSafeHwnd() != nullptr)
        wnd->GetClientRect(&rect);
    // With a band height of 20 the caption covers rows 0 to 19 and the message starts at 21, which
    // leaves row 20 free between them.
    if (m_bShowCaption)
        rect.top += m_nCaptionHeight + 1;
    return rect;
}

void CVARDOPropPageFrame::DrawMessage(CDC* pDc, CRect rect, LPCSTR lpszMsg, DWORD dwFormat) {
    // Font and background mode are put back afterwards, since the device context belongs to the
    // caller.
    CGdiObject* font = pDc->SelectStockObject(DEFAULT_GUI_FONT);
    const int mode = pDc->SetBkMode(TRANSPARENT);
    pDc->DrawText(lpszMsg, &rect, dwFormat);
    pDc->SetBkMode(mode);
    if (font != nullptr)
        pDc->SelectObject(font);
}

// Draws nothing by default; a derived class supplies the band's look.
void CVARDOPropPageFrame::PaintCaption(CDC*, CRect, LPCSTR, HICON) {}
