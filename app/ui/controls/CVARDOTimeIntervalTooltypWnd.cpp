/*
 * Sizes and draws a tooltip pop-up whose lines come from the window text. Track passes the text
 * through SetWindowText, so OnSetText splits, measures and resizes before the window is placed and
 * shown. OnPaint then works from the lines, alignment and line height that OnSetText left behind.
 */
#include "app/ui/controls/CVARDOTimeIntervalTooltypWnd.h"

#include "app/ui/controls/CVARDOTooltipFrame.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/TextMetrics.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CVARDOTimeIntervalTooltypWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CVARDOTimeIntervalTooltypWnd::CVARDOTimeIntervalTooltypWnd() : m_lines(10), m_alignment(DT_CENTER) {}

CVARDOTimeIntervalTooltypWnd::~CVARDOTimeIntervalTooltypWnd() {
    m_lines.RemoveAll();
    m_shownText.Empty();
}

// The window starts hidden and without a size; the first text gives it one. m_shadow has to be set
// before a text arrives, because OnSetText reserves the shadow's room by it.
BOOL CVARDOTimeIntervalTooltypWnd::Create(CWnd* pOwner, BOOL bShadow) {
    m_shadow = bShadow;
    LPCSTR className = CVARDOTooltipFrame::WindowClass();
    if (className == nullptr)
        return FALSE;
    if (!CreateEx(0, className, "", WS_POPUP, 0, 0, 0, 0, CWnd::SafeHwnd(pOwner), nullptr))
        return FALSE;
    CVARDOTooltipFrame::ShadowBrush();
    return TRUE;
}

LRESULT CVARDOTimeIntervalTooltypWnd::OnSetText(WPARAM, LPARAM lParam) {
    const CString text = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
    m_alignment = CVARDOTooltipFrame::SplitLines(text, m_lines);
    CClientDC dc(this);
    // Measuring uses the same stock font as OnPaint; with another one the lines would not fit the
    // width found here.
    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    m_lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    int textWidth = 0;
    for (POSITION position = m_lines.GetHeadPosition(); position != nullptr;)
        textWidth = std::max(textWidth, static_cast<int>(dc.GetTextExtent(m_lines.GetNext(position)).cx));
    CVARDOTooltipFrame::FitWindow(*this, text, textWidth, static_cast<int>(m_lines.GetCount()), m_lineHeight, m_shadow);
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
    // The default handler stores the text as the window's own, so that GetWindowText returns it.
    return Default();
}

BOOL CVARDOTimeIntervalTooltypWnd::OnEraseBkgnd(CDC*) {
    return TRUE; // painting covers the whole window
}

void CVARDOTimeIntervalTooltypWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect box = CVARDOTooltipFrame::DrawBox(dc, client, m_shadow);

    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int x = 5;
    int y = CVARDOTooltipFrame::FirstLineTop(box);
    for (POSITION position = m_lines.GetHeadPosition(); position != nullptr;) {
        // A copy, because DrawSeparator strips the mark from it; m_lines keeps the mark for the
        // next repaint.
        CString line = m_lines.GetNext(position);
        y = CVARDOTooltipFrame::DrawSeparator(dc, line, x, y, box.right);
        CRect lineRect(x, y, box.right, y + metrics.tmHeight + metrics.tmExternalLeading);
        dc.DrawText(line, &lineRect, m_alignment | DT_VCENTER | DT_SINGLELINE);
        y += m_lineHeight;
    }
    if (m_shadow)
        CVARDOTooltipFrame::DrawShadow(dc, box);
    dc.SetBkMode(oldMode);
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
}

void CVARDOTimeIntervalTooltypWnd::Track(int x, int y, const CString& text) {
    if (text == m_shownText && CPoint(x, y) == m_shownPosition)
        return;
    SetWindowText(text);
    m_shownPosition = CVARDOTooltipFrame::ShowOnScreen(*this, x, y, 0);
    m_shownText = text;
}

void CVARDOTimeIntervalTooltypWnd::Hide() {
    ShowWindow(SW_HIDE);
    // With the shown text forgotten, the next Track with a non-empty text shows the window again,
    // even at the same point.
    m_shownText.Empty();
}
