/*
 * Paints a push button in layers: face, frame, caption, then focus rectangle. The system colours
 * are read in the constructor, and SetColour replaces only those of caption and face, so the frame
 * keeps the system shades. DrawItem chooses what to draw from the item state and leaves the
 * drawing to helpers on the given device context. A colour change asks for a repaint only once the
 * button has a window.
 */
#include "app/ui/controls/CClrButton.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CPen.h"

namespace {

constexpr int kCaptionBuffer = 512;
constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x808080;

} // namespace

CClrButton::CClrButton() {
    ResetColours();
}

void CClrButton::SetColour(COLORREF text, COLORREF face) {
    SetColour(text, face, GetSysColor(COLOR_BTNFACE));
}

void CClrButton::SetColour(COLORREF text, COLORREF face, COLORREF disabledFace) {
    m_text = text;
    m_face = face;
    m_disabledFace = disabledFace;
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

// Also run by the constructor, where no window exists yet and the repaint is skipped. A later call
// drops the host's colours as well.
void CClrButton::ResetColours() {
    m_text = GetSysColor(COLOR_BTNTEXT);
    m_face = GetSysColor(COLOR_BTNFACE);
    m_disabledFace = GetSysColor(COLOR_BTNFACE);
    m_light = GetSysColor(COLOR_3DLIGHT);
    m_highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_shadow = GetSysColor(COLOR_BTNSHADOW);
    m_darkShadow = GetSysColor(COLOR_3DDKSHADOW);
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CClrButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pDC == nullptr)
        return;
    const UINT state = lpDrawItemStruct->itemState;
    const CRect rect(lpDrawItemStruct->rcItem);
    CRect focus(rect);
    // Four pixels clear the widest frame: one for the outline and two for the raised edge.
    focus.DeflateRect(4, 4);
    CRect shifted(rect);
    shifted.OffsetRect(-1, -1);

    char caption[kCaptionBuffer] = {};
    GetWindowText(caption, kCaptionBuffer);

    FillFace(pDC, rect, (state & ODS_DISABLED) ? m_disabledFace : m_face);

    UINT frame = kRaised;
    if (state & ODS_SELECTED)
        frame = kSunken;
    else if (state & (ODS_DEFAULT | ODS_FOCUS))
        frame = kRaised | kOutline;
    DrawEdgeFrame(pDC, rect, frame);

    if (state & ODS_DISABLED) {
        // White in place and grey one pixel up and to the left give the engraved look; the grey
        // comes second so that it stays on top.
        DrawCaption(pDC, rect, caption, kWhite);
        DrawCaption(pDC, shifted, caption, kGrey);
    } else {
        // A pressed caption sits one pixel lower and further right.
        DrawCaption(pDC, (state & ODS_SELECTED) ? rect : shifted, caption, m_text);
    }
    if (state & ODS_FOCUS)
        pDC->DrawFocusRect(focus);
}

void CClrButton::FillFace(CDC* pDC, const CRect& rect, COLORREF colour) {
    pDC->FillSolidRect(rect, colour);
}

void CClrButton::DrawEdgeFrame(CDC* pDC, CRect rect, UINT style) {
    // The outline takes one pixel and the other edges move inward. The rectangle is a copy, so the
    // caller's stays as it was.
    if (style & kOutline) {
        DrawEdges(pDC, rect, kBlack, kBlack);
        rect.DeflateRect(1, 1);
    }
    if (style & kRaised) {
        DrawEdges(pDC, rect, m_highlight, m_darkShadow);
        rect.DeflateRect(1, 1);
        DrawEdges(pDC, rect, m_light, m_shadow);
    }
    if (style & kSunken) {
        DrawEdges(pDC, rect, m_darkShadow, m_darkShadow);
        rect.DeflateRect(1, 1);
        DrawEdges(pDC, rect, m_shadow, m_shadow);
    }
}

void CClrButton::DrawEdges(CDC* pDC, const CRect& r, COLORREF topLeft, COLORREF bottomRight) {
    DrawEdgeLine(pDC, r.left, r.top, r.right, r.top, topLeft);
    DrawEdgeLine(pDC, r.left, r.top, r.left, r.bottom, topLeft);
    // Right and bottom lie just outside a rectangle, hence the -1: for 0, 0, 10, 5 the lower line
    // runs at y = 4. Drawn after the top and left lines, these two win the shared corners.
    DrawEdgeLine(pDC, r.left, r.bottom - 1, r.right, r.bottom - 1, bottomRight);
    DrawEdgeLine(pDC, r.right - 1, r.top, r.right - 1, r.bottom, bottomRight);
}

void CClrButton::DrawEdgeLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF colour) {
    CPen pen(PS_SOLID, 1, colour);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    // The pen has to leave the device context before it is destroyed at the end of the method.
    pDC->SelectObject(old);
}

void CClrButton::DrawCaption(CDC* pDC, CRect rect, const CString& text, COLORREF colour) {
    const COLORREF old = pDC->SetTextColor(colour);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(old);
}
