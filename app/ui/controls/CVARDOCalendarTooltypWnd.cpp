#include "app/ui/controls/CVARDOCalendarTooltypWnd.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOCalendarCtrl.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/window/RegisterWndClass.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char kImageMark = 7;
constexpr char kSeparatorMark = '\r';
constexpr int kShadow = 5;

// The 8 × 8 dither of the shadow, made once for every tooltip of the process.
CBrush* ShadowBrush() {
    static CBrush* brush = [] {
        // Word-aligned rows of 8 pixels: the rows 0xAA, 0x00, 0x55, 0x00, … from top to bottom.
        static const DWORD pattern[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        CBitmap bitmap;
        auto* made = new CBrush; // lives as long as the process, as the class does
        if (bitmap.CreateBitmap(8, 8, 1, 1, pattern))
            made->CreatePatternBrush(&bitmap);
        return made;
    }();
    return brush;
}

LPCSTR TooltipClass() {
    static LPCSTR name = []() -> LPCSTR {
        auto* background = new CBrush; // the class keeps it
        if (!background->CreateSolidBrush(GetSysColor(COLOR_INFOBK)))
            return nullptr;
        return AfxRegisterWndClass(CS_BYTEALIGNCLIENT | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                   static_cast<HBRUSH>(background->m_hObject), nullptr);
    }();
    return name;
}

} // namespace

BEGIN_MESSAGE_MAP(CVARDOCalendarTooltypWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CVARDOCalendarTooltypWnd::CVARDOCalendarTooltypWnd() = default;

CVARDOCalendarTooltypWnd::~CVARDOCalendarTooltypWnd() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CVARDOCalendarTooltypWnd::Create(CVARDOCalendarCtrl* pOwner, BOOL bShadow) {
    return vardo::Guarded("CVARDOCalendarTooltypWnd::Create", FALSE, [&]() -> BOOL {
        m_bShadow = bShadow;
        LPCSTR className = TooltipClass();
        if (className == nullptr)
            return FALSE;
        if (!CreateEx(0, className, "", WS_POPUP, CRect(0, 0, 0, 0), pOwner, 0))
            return FALSE;
        return ShadowBrush()->m_hObject != nullptr;
    });
}

BOOL CVARDOCalendarTooltypWnd::SetImageList(UINT nBitmapID, int cx, COLORREF crMask) {
    return vardo::Guarded("CVARDOCalendarTooltypWnd::SetImageList", FALSE, [&]() -> BOOL {
        m_images.DeleteImageList();
        if (!m_images.Create(nBitmapID, cx, 0, crMask))
            return FALSE;
        IMAGEINFO info{};
        m_images.GetImageInfo(0, &info);
        m_iTextIndent = (info.rcImage.right - info.rcImage.left) + 3;
        m_iImageHeight = info.rcImage.bottom - info.rcImage.top;
        return TRUE;
    });
}

CString CVARDOCalendarTooltypWnd::WithoutImageMark(const CString& line) {
    return !line.IsEmpty() && line[0] == kImageMark ? line.Mid(std::min(3, line.GetLength())) : line;
}

LRESULT CVARDOCalendarTooltypWnd::OnSetText(WPARAM, LPARAM lParam) {
    vardo::Guarded("CVARDOCalendarTooltypWnd::OnSetText", [&] {
        const CString text = lParam != 0 ? CString(reinterpret_cast<LPCSTR>(lParam)) : CString();
        m_uAlign = DT_CENTER;
        m_lines.RemoveAll();
        CClientDC dc(this);
        CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        m_iLineHeight = std::max<int>(m_iImageHeight, metrics.tmHeight + metrics.tmExternalLeading);
        int extraHeight = 0;
        for (int i = 0; i < text.GetLength(); ++i)
            if (text[i] == kSeparatorMark)
                extraHeight += 5;
        int width = 0;
        int height = 6 * GetSystemMetrics(SM_CYBORDER);
        int start = 0;
        for (;;) {
            const int end = text.Find('\n', start);
            if (end >= 0)
                m_uAlign = DT_LEFT;
            CString piece = end >= 0 ? text.Mid(start, end - start) : text.Mid(start);
            if (piece.IsEmpty())
                piece = " ";
            m_lines.AddTail(piece);
            width = std::max<int>(width, m_iTextIndent + dc.GetTextExtent(WithoutImageMark(piece)).cx);
            height += m_iLineHeight;
            if (end < 0)
                break;
            start = end + 1;
        }
        dc.SelectObject(oldFont);
        CRect window;
        GetWindowRect(window);
        const int shadow = m_bShadow ? kShadow : 0;
        window.right = window.left + width + 6 * GetSystemMetrics(SM_CXBORDER) + 10 + shadow;
        window.bottom = window.top + height + extraHeight + shadow;
        MoveWindow(window, TRUE);
    });
    return Default();
}

BOOL CVARDOCalendarTooltypWnd::OnEraseBkgnd(CDC*) {
    return TRUE; // the painting covers the window
}

void CVARDOCalendarTooltypWnd::OnPaint() {
    CPaintDC dc(this);
    vardo::Guarded("CVARDOCalendarTooltypWnd::OnPaint", [&] {
        CRect box;
        GetClientRect(box);
        if (m_bShadow) {
            box.right -= kShadow;
            box.bottom -= kShadow;
        }
        dc.FillSolidRect(box, GetSysColor(COLOR_INFOBK));
        dc.Draw3dRect(box, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_3DDKSHADOW));
        CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        const int x = m_iTextIndent + 5;
        int y = box.top + 3 * GetSystemMetrics(SM_CYBORDER);
        for (POSITION pos = m_lines.GetHeadPosition(); pos != nullptr;) {
            CString line = m_lines.GetNext(pos);
            if (!line.IsEmpty() && line[0] == kSeparatorMark) {
                CGdiObject* oldPen = dc.SelectStockObject(WHITE_PEN);
                dc.MoveTo(x, y);
                dc.LineTo(box.right - x, y);
                dc.SelectStockObject(BLACK_PEN);
                dc.MoveTo(x, y + 1);
                dc.LineTo(box.right - 5, y + 1);
                dc.SelectObject(oldPen);
                line = line.Mid(1);
                y += 5;
            }
            if (!line.IsEmpty() && line[0] == kImageMark && m_images.m_hImageList != nullptr) {
                m_images.Draw(&dc, std::atoi(line.Mid(1, 2)), CPoint(3, y), ILD_NORMAL);
                line = WithoutImageMark(line);
            }
            CRect row(x, y, box.right, y + metrics.tmHeight + metrics.tmExternalLeading);
            dc.DrawText(line, row, m_uAlign | DT_VCENTER | DT_SINGLELINE);
            y += m_iLineHeight;
        }
        dc.SelectObject(oldFont);
        if (m_bShadow)
            DrawShadow(dc, box);
    });
}

void CVARDOCalendarTooltypWnd::DrawShadow(CDC& dc, const CRect& box) {
    // The pattern's 1 bits keep what is there, its 0 bits darken it to the text colour.
    dc.SetBkColor(RGB(255, 255, 255));
    CBrush* brush = ShadowBrush();
    brush->UnrealizeObject();
    CBrush* oldBrush = dc.SelectObject(brush);
    dc.PatBlt(box.left + kShadow, box.bottom, box.Width(), kShadow, PATAND);
    dc.PatBlt(box.right, box.top + kShadow, kShadow, box.Height(), PATAND);
    dc.SelectObject(oldBrush);
}

void CVARDOCalendarTooltypWnd::Track(int x, int y, const CString& text) {
    vardo::Guarded("CVARDOCalendarTooltypWnd::Track", [&] {
        if (text == m_strLastText && CPoint(x, y) == m_ptLast)
            return;
        SetWindowText(text);
        SetWindowPos(nullptr, x + 30, y + 30, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        CRect window;
        GetWindowRect(window);
        if (window.right > GetSystemMetrics(SM_CXFULLSCREEN)) {
            x = GetSystemMetrics(SM_CXFULLSCREEN) - window.Width();
            SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
            GetWindowRect(window);
        }
        if (window.bottom > GetSystemMetrics(SM_CYFULLSCREEN) - 20) {
            y = GetSystemMetrics(SM_CYFULLSCREEN) - window.Height() - 20;
            SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        }
        ShowWindow(SW_SHOWNOACTIVATE);
        Invalidate();
        UpdateWindow();
        m_strLastText = text;
        m_ptLast = CPoint(x, y);
    });
}

void CVARDOCalendarTooltypWnd::Hide() {
    if (m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
    m_strLastText.Empty();
}
