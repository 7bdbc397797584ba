#include "app/ui/controls/CVARDOCalendarTooltypWnd.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOCalendarCtrl.h"
#include "app/ui/controls/CVARDOTooltipFrame.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/TextMetrics.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char kImageMark = 7;
// The calendar shows its tooltip this far right of and below the point it gives.
constexpr int kOffset = 30;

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
        LPCSTR className = CVARDOTooltipFrame::WindowClass();
        if (className == nullptr)
            return FALSE;
        if (!CreateEx(0, className, "", WS_POPUP, CRect(0, 0, 0, 0), pOwner, 0))
            return FALSE;
        return CVARDOTooltipFrame::ShadowBrush()->m_hObject != nullptr;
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
        m_uAlign = CVARDOTooltipFrame::SplitLines(text, m_lines);
        CClientDC dc(this);
        CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        m_iLineHeight = std::max<int>(m_iImageHeight, metrics.tmHeight + metrics.tmExternalLeading);
        int width = 0;
        for (POSITION pos = m_lines.GetHeadPosition(); pos != nullptr;)
            width = std::max<int>(width, m_iTextIndent + dc.GetTextExtent(WithoutImageMark(m_lines.GetNext(pos))).cx);
        dc.SelectObject(oldFont);
        CVARDOTooltipFrame::FitWindow(*this, text, width, static_cast<int>(m_lines.GetCount()), m_iLineHeight,
                                      m_bShadow);
    });
    return Default();
}

BOOL CVARDOCalendarTooltypWnd::OnEraseBkgnd(CDC*) {
    return TRUE; // the painting covers the window
}

void CVARDOCalendarTooltypWnd::OnPaint() {
    CPaintDC dc(this);
    vardo::Guarded("CVARDOCalendarTooltypWnd::OnPaint", [&] {
        CRect client;
        GetClientRect(client);
        const CRect box = CVARDOTooltipFrame::DrawBox(dc, client, m_bShadow);
        CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        const int x = m_iTextIndent + 5;
        int y = CVARDOTooltipFrame::FirstLineTop(box);
        for (POSITION pos = m_lines.GetHeadPosition(); pos != nullptr;) {
            CString line = m_lines.GetNext(pos);
            y = CVARDOTooltipFrame::DrawSeparator(dc, line, x, y, box.right);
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
            CVARDOTooltipFrame::DrawShadow(dc, box);
    });
}

void CVARDOCalendarTooltypWnd::Track(int x, int y, const CString& text) {
    vardo::Guarded("CVARDOCalendarTooltypWnd::Track", [&] {
        if (text == m_strLastText && CPoint(x, y) == m_ptLast)
            return;
        SetWindowText(text);
        m_ptLast = CVARDOTooltipFrame::ShowOnScreen(*this, x, y, kOffset);
        m_strLastText = text;
    });
}

void CVARDOCalendarTooltypWnd::Hide() {
    if (m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
    m_strLastText.Empty();
}
