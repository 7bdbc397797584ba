#include "afxwin/gdi/CDC.h"

#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/GdiTable.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowTable.h"

#include <QPainter>
#include <map>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

std::map<HDC, CDC*>& Contexts() {
    static auto& contexts = *new std::map<HDC, CDC*>; // lives as long as the process
    return contexts;
}

QRect ToQRect(const RECT& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

struct Alignment {
    UINT flag;
    int qt;
};

constexpr Alignment kAlignments[] = {
    {DT_CENTER, Qt::AlignHCenter},       {DT_RIGHT, Qt::AlignRight},       {DT_VCENTER, Qt::AlignVCenter},
    {DT_BOTTOM, Qt::AlignBottom},        {DT_WORDBREAK, Qt::TextWordWrap}, {DT_EXPANDTABS, Qt::TextExpandTabs},
    {DT_SINGLELINE, Qt::TextSingleLine},
};

// "&x" underlines x unless DT_NOPREFIX; Qt shows the mnemonic with TextShowMnemonic.
int QtFlags(UINT format) {
    int flags = 0;
    for (const Alignment& alignment : kAlignments)
        if (format & alignment.flag)
            flags |= alignment.qt;
    if (!(format & (DT_CENTER | DT_RIGHT)))
        flags |= Qt::AlignLeft;
    if (!(format & (DT_VCENTER | DT_BOTTOM)))
        flags |= Qt::AlignTop;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

} // namespace

namespace afxwin::detail {
CDC* DCFromHandle(HDC hDC) {
    return CDC::FromHandle(hDC);
}
} // namespace afxwin::detail

CDC::CDC() {
    static UINT_PTR next = 0x50000;
    next += 4;
    m_hDC = reinterpret_cast<HDC>(next);
    Contexts()[m_hDC] = this;
    m_pen = GetStockObject(BLACK_PEN);
    m_brush = GetStockObject(WHITE_BRUSH);
    m_font = GetStockObject(DEFAULT_GUI_FONT);
}

CDC::~CDC() {
    End();
    Contexts().erase(m_hDC);
}

CDC* CDC::FromHandle(HDC hDC) {
    auto found = Contexts().find(hDC);
    return found != Contexts().end() ? found->second : nullptr;
}

void CDC::BeginOn(QImage* image) {
    End();
    m_image = image;
    if (image == nullptr || image->isNull())
        return;
    m_painter = std::make_unique<QPainter>(image);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    ApplyFont();
}

void CDC::End() {
    m_painter.reset();
    m_image = nullptr;
}

void CDC::ApplyFont() {
    if (afxwin::GdiRecord* font = afxwin::GdiTable::Find(m_font); m_painter && font != nullptr)
        m_painter->setFont(font->font);
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    afxwin::GdiRecord* record = pObject != nullptr ? afxwin::GdiTable::Find(pObject->m_hObject) : nullptr;
    if (record == nullptr)
        return nullptr;
    HGDIOBJ* slot = record->kind == afxwin::GdiKind::Pen     ? &m_pen
                    : record->kind == afxwin::GdiKind::Brush ? &m_brush
                    : record->kind == afxwin::GdiKind::Font  ? &m_font
                                                             : &m_bitmap;
    HGDIOBJ previous = *slot;
    *slot = pObject->m_hObject;
    if (record->kind == afxwin::GdiKind::Font)
        ApplyFont();
    if (record->kind == afxwin::GdiKind::Bitmap)
        BeginOn(&record->image); // a memory DC draws into its selected bitmap
    return CGdiObject::FromHandle(previous);
}

CGdiObject* CDC::SelectStockObject(int nIndex) {
    return SelectObject(CGdiObject::FromHandle(GetStockObject(nIndex)));
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    COLORREF previous = m_textColor;
    m_textColor = crColor;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF crColor) {
    COLORREF previous = m_backColor;
    m_backColor = crColor;
    return previous;
}

int CDC::SetBkMode(int nBkMode) {
    int previous = m_backMode;
    m_backMode = nBkMode;
    return previous;
}

BOOL CDC::TextOut(int x, int y, const CString& str) {
    if (!m_painter)
        return FALSE;
    QFontMetrics metrics(m_painter->font());
    QString text = afxwin::ToQString(static_cast<LPCSTR>(str));
    QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (m_backMode == OPAQUE)
        m_painter->fillRect(box, afxwin::ToQColor(m_backColor));
    m_painter->setPen(afxwin::ToQColor(m_textColor));
    m_painter->drawText(x, y + metrics.ascent(), text);
    return TRUE;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    if (!m_painter || lpRect == nullptr)
        return 0;
    QString text = afxwin::ToQString(static_cast<LPCSTR>(str));
    QRect area = ToQRect(*lpRect);
    const int flags = QtFlags(nFormat);
    QFontMetrics metrics(m_painter->font());
    if (nFormat & DT_END_ELLIPSIS)
        text = metrics.elidedText(text, Qt::ElideRight, area.width(), flags);
    QRect needed = metrics.boundingRect(area, flags, text);
    if (nFormat & DT_CALCRECT) {
        lpRect->right = lpRect->left + needed.width();
        lpRect->bottom = lpRect->top + needed.height();
        return needed.height();
    }
    if (m_backMode == OPAQUE)
        m_painter->fillRect(needed.intersected(area), afxwin::ToQColor(m_backColor));
    m_painter->setPen(afxwin::ToQColor(m_textColor));
    if (!(nFormat & DT_NOCLIP))
        m_painter->setClipRect(area);
    m_painter->drawText(area, flags, text);
    m_painter->setClipping(false);
    return needed.height();
}

CSize CDC::GetTextExtent(const CString& str) const {
    afxwin::GdiRecord* font = afxwin::GdiTable::Find(m_font);
    QFontMetrics metrics(font != nullptr ? font->font : QFont());
    QString text = afxwin::ToQString(static_cast<LPCSTR>(str));
    return CSize(metrics.horizontalAdvance(text), metrics.height());
}

CPoint CDC::MoveTo(int x, int y) {
    CPoint previous = m_position;
    m_position = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    if (!m_painter)
        return FALSE;
    afxwin::GdiRecord* pen = afxwin::GdiTable::Find(m_pen);
    m_painter->setPen(pen != nullptr ? pen->pen : QPen());
    // Win32 leaves the end point out; Qt's cosmetic line would draw it.
    QPoint from(m_position.x, m_position.y);
    QPoint to(x, y);
    QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    if (to != from)
        m_painter->drawLine(from, to - step);
    m_position = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    if (!m_painter)
        return FALSE;
    afxwin::GdiRecord* pen = afxwin::GdiTable::Find(m_pen);
    afxwin::GdiRecord* brush = afxwin::GdiTable::Find(m_brush);
    QRect area(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (brush != nullptr)
        m_painter->fillRect(area, brush->brush);
    if (pen != nullptr && pen->pen.style() != Qt::NoPen) {
        m_painter->setPen(pen->pen);
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    return TRUE;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    afxwin::GdiRecord* brush = pBrush != nullptr ? afxwin::GdiTable::Find(pBrush->m_hObject) : nullptr;
    if (m_painter && lpRect != nullptr && brush != nullptr)
        m_painter->fillRect(ToQRect(*lpRect), brush->brush);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    if (m_painter && lpRect != nullptr)
        m_painter->fillRect(ToQRect(*lpRect), afxwin::ToQColor(clr));
    SetBkColor(clr); // Win32 leaves the colour as the background colour
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) {
    if (lpRect == nullptr)
        return FALSE;
    struct Ring {
        UINT raised;
        UINT sunken;
        int outer;
        int inner;
    };
    // Outer ring: light/dark shadow; inner ring: 3D light/shadow, as the classic scheme draws them.
    const Ring rings[] = {{BDR_RAISEDOUTER, BDR_SUNKENOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW},
                          {BDR_RAISEDINNER, BDR_SUNKENINNER, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}};
    CRect area(*lpRect);
    for (const Ring& ring : rings) {
        if (!(nEdge & (ring.raised | ring.sunken)))
            continue;
        const bool raised = (nEdge & ring.raised) != 0;
        COLORREF light = GetSysColor(raised ? ring.outer : ring.inner);
        COLORREF dark = GetSysColor(raised ? ring.inner : ring.outer);
        if (&ring == &rings[0] && !raised) {
            light = GetSysColor(COLOR_BTNSHADOW);
            dark = GetSysColor(COLOR_BTNHIGHLIGHT);
        }
        if (nFlags & BF_TOP)
            FillSolidRect(area.left, area.top, area.Width(), 1, light);
        if (nFlags & BF_LEFT)
            FillSolidRect(area.left, area.top, 1, area.Height(), light);
        if (nFlags & BF_BOTTOM)
            FillSolidRect(area.left, area.bottom - 1, area.Width(), 1, dark);
        if (nFlags & BF_RIGHT)
            FillSolidRect(area.right - 1, area.top, 1, area.Height(), dark);
        area.DeflateRect(1, 1);
    }
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT lpRect) {
    if (!m_painter || lpRect == nullptr)
        return;
    // A dotted frame drawn by inversion, so that drawing it twice removes it.
    m_painter->save();
    m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white, 1, Qt::DotLine);
    pen.setCosmetic(true);
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(ToQRect(*lpRect).adjusted(0, 0, -1, -1));
    m_painter->restore();
}

COLORREF CDC::GetPixel(int x, int y) const {
    if (m_image == nullptr || !m_image->rect().contains(x, y))
        return static_cast<COLORREF>(-1); // CLR_INVALID
    QColor color = m_image->pixelColor(x, y);
    return RGB(color.red(), color.green(), color.blue());
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    End(); // drawing waits for a bitmap to be selected
    return TRUE;
}

BOOL CDC::DeleteDC() {
    End();
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    if (!m_painter || pSrcDC == nullptr || pSrcDC->m_image == nullptr || dwRop != SRCCOPY)
        return FALSE;
    m_painter->save();
    m_painter->setCompositionMode(QPainter::CompositionMode_Source);
    m_painter->drawImage(QPoint(x, y), *pSrcDC->m_image, QRect(xSrc, ySrc, nWidth, nHeight));
    m_painter->restore();
    return TRUE;
}

namespace afxwin {

CDC* OpenWindowDC(HWND hWnd) {
    return CWnd::FromHandle(hWnd) != nullptr ? new CClientDC(CWnd::FromHandle(hWnd)) : nullptr;
}

int CloseWindowDC(HWND, CDC* dc) {
    delete dc;
    return dc != nullptr ? 1 : 0;
}

} // namespace afxwin
