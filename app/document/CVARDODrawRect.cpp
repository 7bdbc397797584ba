#include "app/document/CVARDODrawRect.h"

#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/gdi/SystemFont.h"
#include "app/core/Guard.h"
#include "app/document/IVARDOSheetView.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVARDODrawRect, CVARDODrawObject)

namespace {

constexpr COLORREF kCellFill = RGB(192, 192, 192);
constexpr COLORREF kInactiveFill = RGB(250, 250, 250);
constexpr COLORREF kActiveFill = RGB(225, 225, 225);
constexpr COLORREF kFlashFill = RGB(192, 192, 192);
constexpr COLORREF kInvalidValue = RGB(250, 30, 30);
constexpr COLORREF kReferenceMark = RGB(250, 50, 50);

// The zoom's factor for the entry box: z / 1000 above 100 %, else 1000 / z.
double ZoomFactor(int zoom) {
    return zoom > 1000 ? zoom / 1000.0 : 1000.0 / zoom;
}

BOOL CreatePen(CPen& pen, const CVARDODrawObject::Pen& record) {
    return pen.CreatePen(static_cast<int>(record.lopnStyle), record.lopnWidth.x, record.lopnColor);
}

void TextAtCentre(CDC* pDC, const CRect& rect, const CString& text, int textHeight) {
    const CPoint centre = rect.CenterPoint();
    pDC->TextOut(centre.x, centre.y + textHeight / 2, text);
}

} // namespace

CVARDODrawRect::CVARDODrawRect() = default;

CVARDODrawRect::CVARDODrawRect(const CRect& position, const CString& commandType) : CVARDODrawObject(position) {
    m_nDrawKind = kRectangle;
    m_sizeCorner = CSize(25, 25);
    m_strCommandType = commandType;
    UpdateBitmapType();
}

int CVARDODrawRect::HandleCount() {
    return CVARDODrawObject::HandleCount();
}

CPoint CVARDODrawRect::HandlePoint(int handle) {
    return CVARDODrawObject::HandlePoint(handle);
}

HCURSOR CVARDODrawRect::HandleCursor(int handle) {
    return CVARDODrawObject::HandleCursor(handle);
}

void CVARDODrawRect::MoveHandle(int handle, CPoint point, IVARDOSheetView* view) {
    CVARDODrawObject::MoveHandle(handle, point, view);
}

BOOL CVARDODrawRect::IntersectsRect(const CRect& rect) {
    return CVARDODrawObject::IntersectsRect(rect) && m_nDrawKind >= kRectangle && m_nDrawKind <= kCell;
}

void CVARDODrawRect::Draw(CDC* pDC, int zoom) {
    vardo::Guarded("CVARDODrawRect::Draw", [&] {
        if (pDC == nullptr || zoom <= 0)
            return;
        LOGFONT font = m_logfont;
        if (zoom > 1000)
            font.lfHeight = static_cast<LONG>(font.lfHeight * (zoom / 1000.0 * 2));
        else if (zoom < 1000)
            font.lfHeight = static_cast<LONG>(font.lfHeight / (1000.0 / zoom * 2));
        font.lfWeight = 400;
        COLORREF fill = kCellFill;
        if (m_nDrawKind == kInput)
            fill = !m_bActive ? kInactiveFill : (!m_bFlash ? kActiveFill : kFlashFill);
        m_logbrush.lbColor = fill;
        CBrush brush;
        CPen pen;
        CFont labelFont;
        if (!brush.CreateSolidBrush(m_logbrush.lbColor) || !CreatePen(pen, m_logpen) ||
            !labelFont.CreateFontIndirect(&font))
            return;
        CBrush* oldBrush =
            m_bBrush ? pDC->SelectObject(&brush) : static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
        CPen* oldPen = m_bPen ? pDC->SelectObject(&pen) : static_cast<CPen*>(pDC->SelectStockObject(NULL_PEN));
        CFont* oldFont =
            m_bFont ? pDC->SelectObject(&labelFont) : static_cast<CFont*>(pDC->SelectStockObject(SYSTEM_FONT));
        const CRect rect = GetZoomRect();
        switch (m_nDrawKind) {
        case kRectangle:
            pDC->Rectangle(&rect);
            break;
        case kText:
            DrawLabel(m_strLabel, pDC, rect);
            break;
        case kInput:
            DrawInput(pDC, rect, zoom);
            break;
        case kCell:
            DrawCell(pDC, rect);
            break;
        default:
            break;
        }
        pDC->SelectObject(oldBrush);
        pDC->SelectObject(oldFont);
        pDC->SelectObject(oldPen);
    });
}

void CVARDODrawRect::DrawLabel(const CString& label, CDC* pDC, const CRect& rect) {
    pDC->SetTextAlign(TA_CENTER);
    if (m_logbrush.lbStyle != kBrushHatched)
        pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_bSelected && m_bActive ? m_crTextSelected : m_crText);
    const int width = std::abs(rect.Width());
    CString text = label;
    if (pDC->GetTextExtent(label).cx >= width - 10) {
        for (int length = 0; length < label.GetLength(); ++length) {
            text = label.Left(length) + "...";
            if (pDC->GetTextExtent(text).cx > width - 16)
                break;
        }
    }
    TextAtCentre(pDC, rect, text, pDC->GetTextExtent(label).cy);
}

void CVARDODrawRect::DrawCell(CDC* pDC, CRect rect) {
    vardo::Guarded("CVARDODrawRect::DrawCell", [&] {
        rect.left += 1;
        rect.right -= 1;
        pDC->Rectangle(&rect);
        CPen light;
        CPen shadow;
        if (!CreatePen(light, m_logpenLight) || !CreatePen(shadow, m_logpenShadow))
            return;
        CPen* oldPen = pDC->SelectObject(&shadow);
        if (!m_bSelected) {
            pDC->SelectObject(&light);
            pDC->MoveTo(rect.left + 3, rect.bottom + 5);
            pDC->LineTo(rect.left + 3, rect.top - 5);
            pDC->LineTo(rect.right - 3, rect.top - 5);
            pDC->SelectObject(&shadow);
            pDC->MoveTo(rect.right - 5, rect.top - 5);
            pDC->LineTo(rect.right - 5, rect.bottom + 5);
            pDC->LineTo(rect.left + 4, rect.bottom + 5);
        } else {
            CBrush* oldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
            pDC->Rectangle(rect.left + 3, rect.top - 3, rect.right - 3, rect.bottom + 3);
            pDC->SelectObject(oldBrush);
        }
        pDC->SelectObject(oldPen);
        pDC->SetTextAlign(TA_CENTER);
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(m_bSelected ? m_crTextSelected : m_crText);
        if (!m_strLabel.IsEmpty())
            TextAtCentre(pDC, rect, m_strLabel, pDC->GetTextExtent(m_strLabel).cy);
    });
}

void CVARDODrawRect::DrawInput(CDC* pDC, CRect rect, int zoom) {
    vardo::Guarded("CVARDODrawRect::DrawInput", [&] {
        const double f = ZoomFactor(zoom);
        const int band = static_cast<int>(zoom > 1000 ? 35 * f : 35 / f);
        const double scale = zoom > 1000 ? f + 1.5 : (zoom == 1000 ? 2.5 : 3.5 - f);
        const int bitmapWidth = static_cast<int>(m_sizeBitmap.cx * scale);
        const int bitmapHeight = static_cast<int>(m_sizeBitmap.cy * scale);
        const int penX = m_logpen.lopnWidth.x;
        const int penY = m_logpen.lopnWidth.y;
        pDC->RoundRect(&rect, CPoint(m_sizeCorner.cx, m_sizeCorner.cy));
        if (m_bitmapType.GetSafeHandle() != nullptr) {
            CDC memory;
            if (memory.CreateCompatibleDC(pDC) && memory.SelectObject(&m_bitmapType) != nullptr) {
                pDC->SetStretchBltMode(BLACKONWHITE);
                pDC->StretchBlt(static_cast<int>(rect.left + 4 * f * penX), rect.CenterPoint().y + bitmapHeight / 2,
                                bitmapWidth, -bitmapHeight, &memory, 0, 0, m_sizeBitmap.cx, m_sizeBitmap.cy, SRCAND);
            }
        }
        const int lineX = static_cast<int>(rect.left + bitmapWidth + 4 * f * penX);
        const bool values = m_pView != nullptr && m_pView->CurrentValuesShown();
        if (values) {
            DrawValueRect(pDC, rect, zoom, band);
            pDC->MoveTo(lineX, rect.bottom + band);
            pDC->LineTo(lineX, rect.top - band);
        } else {
            pDC->MoveTo(lineX, rect.bottom + 4 * penY);
            pDC->LineTo(lineX, rect.top + penY);
        }
        rect.left = static_cast<int>(rect.left + bitmapWidth + 2 * f * penX);
        DrawLabel(m_strLabel, pDC, rect);
    });
}

void CVARDODrawRect::DrawValueRect(CDC* pDC, const CRect& rect, int zoom, int band) {
    vardo::Guarded("CVARDODrawRect::DrawValueRect", [&] {
        LOGFONT font = m_logfont;
        font.lfWeight = 400;
        font.lfHeight =
            static_cast<LONG>(zoom > 1000 ? font.lfHeight * (zoom / 1000.0 * 2) : font.lfHeight / (1000.0 / zoom));
        CFont valueFont;
        if (!valueFont.CreateFontIndirect(&font))
            return;
        CFont* oldFont =
            zoom == 500 ? static_cast<CFont*>(pDC->SelectStockObject(DEFAULT_GUI_FONT)) : pDC->SelectObject(&valueFont);
        CBrush* oldBrush = static_cast<CBrush*>(pDC->SelectStockObject(WHITE_BRUSH));
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextAlign(TA_CENTER);
        pDC->SetTextColor(m_bValueValid ? ::GetSysColor(COLOR_INFOTEXT) : kInvalidValue);
        const CRect upper(rect.left, rect.top, rect.right, rect.top - band);
        const CRect lower(rect.left, rect.bottom + band, rect.right, rect.bottom);
        pDC->MoveTo(rect.left, rect.top - band);
        pDC->LineTo(rect.right, rect.top - band);
        pDC->MoveTo(rect.left, rect.bottom + band);
        pDC->LineTo(rect.right, rect.bottom + band);
        if (m_bReferenced) {
            const int s = zoom * 25 / 1000;
            const POINT corner[] = {
                {rect.right - s, rect.top - band}, {rect.right, rect.top - band - s}, {rect.right, rect.top - band}};
            CBrush mark;
            CPen markPen;
            if (mark.CreateSolidBrush(kReferenceMark) && markPen.CreatePen(PS_SOLID, 1, kReferenceMark)) {
                CBrush* before = pDC->SelectObject(&mark);
                CPen* beforePen = pDC->SelectObject(&markPen);
                pDC->Polygon(corner, 3);
                pDC->SelectObject(beforePen);
                pDC->SelectObject(before);
            }
        }
        if (!m_strValue.IsEmpty()) {
            CString text = m_strValue;
            if (!m_strUnit.IsEmpty())
                text += " [" + m_strUnit + "]";
            TextAtCentre(pDC, upper, text, pDC->GetTextExtent(text).cy);
            m_rectValue = CRect(upper.left + 5, upper.top, upper.right - 5, upper.bottom);
        }
        const int half = std::abs(lower.Width()) / 2;
        const int middle = lower.CenterPoint().x;
        const CRect left(lower.left, lower.top, lower.left + half, lower.bottom);
        const CRect right(lower.left + half, lower.top, lower.right, lower.bottom);
        if (!m_strAddress.IsEmpty()) {
            const CString text = "A: " + m_strAddress;
            TextAtCentre(pDC, left, text, pDC->GetTextExtent(text).cy);
        }
        if (!m_strTableId.IsEmpty()) {
            const CString text = "ID: " + m_strTableId;
            TextAtCentre(pDC, right, text, pDC->GetTextExtent(text).cy);
        }
        pDC->MoveTo(middle, lower.top);
        pDC->LineTo(middle, lower.bottom);
        pDC->SelectObject(oldBrush);
        pDC->SelectObject(oldFont);
    });
}
