#include "app/ui/controls/CVARDOTimeIntervalTooltypWnd.h"

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/gdi/TextMetrics.h"
#include "afxwin/window/RegisterWndClass.h"

#include <algorithm>

namespace {

// Rows 0xAA, 0x00, 0x55, 0x00 … as word-aligned rows of 8 pixels read from eight 32-bit values.
constexpr DWORD kDither[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
constexpr int kSeparatorHeight = 5;

} // namespace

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

CString& CVARDOTimeIntervalTooltypWnd::ClassName() {
    static auto& name = *new CString; // the class stays registered as long as the process
    return name;
}

CBrush* CVARDOTimeIntervalTooltypWnd::ShadowBrush() {
    static CBrush* brush = [] {
        auto* bitmap = new CBitmap;
        auto* made = new CBrush;
        if (bitmap->CreateBitmap(8, 8, 1, 1, kDither))
            made->CreatePatternBrush(bitmap);
        return made;
    }();
    return brush;
}

BOOL CVARDOTimeIntervalTooltypWnd::Create(CWnd* pOwner, BOOL bShadow) {
    m_shadow = bShadow;
    if (ClassName().IsEmpty()) {
        CBrush background;
        if (!background.CreateSolidBrush(GetSysColor(COLOR_INFOBK)))
            return FALSE;
        LPCSTR name = AfxRegisterWndClass(CS_BYTEALIGNCLIENT | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                          static_cast<HBRUSH>(background.Detach()), nullptr);
        if (name == nullptr || *name == '\0')
            return FALSE;
        ClassName() = name;
    }
    if (!CreateEx(0, ClassName(), "", WS_POPUP, 0, 0, 0, 0, CWnd::SafeHwnd(pOwner), nullptr))
        return FALSE;
    ShadowBrush();
    return TRUE;
}

LRESULT CVARDOTimeIntervalTooltypWnd::OnSetText(WPARAM, LPARAM lParam) {
    const CString text = lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "";
    m_alignment = DT_CENTER;
    m_lines.RemoveAll();
    CClientDC dc(this);
    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    m_lineHeight = metrics.tmHeight + metrics.tmExternalLeading;

    int extraHeight = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == '\r')
            extraHeight += kSeparatorHeight;
    int textWidth = 0;
    for (int start = 0;;) {
        const int feed = text.Find('\n', start);
        CString line = feed < 0 ? text.Mid(start) : text.Mid(start, feed - start);
        if (line.IsEmpty())
            line = " ";
        m_lines.AddTail(line);
        textWidth = std::max(textWidth, static_cast<int>(dc.GetTextExtent(line).cx));
        if (feed < 0)
            break;
        m_alignment = 0;
        start = feed + 1;
    }
    const int shadow = m_shadow ? kShadow : 0;
    const int width = textWidth + 6 * GetSystemMetrics(SM_CXBORDER) + 10 + shadow;
    const int height =
        6 * GetSystemMetrics(SM_CYBORDER) + static_cast<int>(m_lines.GetCount()) * m_lineHeight + extraHeight + shadow;
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
    return Default();
}

BOOL CVARDOTimeIntervalTooltypWnd::OnEraseBkgnd(CDC*) {
    return TRUE; // painting covers the whole window
}

void CVARDOTimeIntervalTooltypWnd::OnPaint() {
    CPaintDC dc(this);
    CRect box;
    GetClientRect(&box);
    if (m_shadow) {
        box.right -= kShadow;
        box.bottom -= kShadow;
    }
    dc.FillSolidRect(&box, GetSysColor(COLOR_INFOBK));
    dc.Draw3dRect(&box, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_3DDKSHADOW));

    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    CGdiObject* oldPen = dc.SelectStockObject(WHITE_PEN);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    const int x = 5;
    int y = box.top + 3 * GetSystemMetrics(SM_CYBORDER);
    for (POSITION position = m_lines.GetHeadPosition(); position != nullptr;) {
        CString line = m_lines.GetNext(position);
        if (!line.IsEmpty() && line[0] == '\r') {
            // An etched separator above the line.
            dc.SelectStockObject(WHITE_PEN);
            dc.MoveTo(x, y);
            dc.LineTo(box.right - x, y);
            dc.SelectStockObject(BLACK_PEN);
            dc.MoveTo(x, y + 1);
            dc.LineTo(box.right - 5, y + 1);
            line = line.Mid(1);
            y += kSeparatorHeight;
        }
        CRect lineRect(x, y, box.right, y + metrics.tmHeight + metrics.tmExternalLeading);
        dc.DrawText(line, &lineRect, m_alignment | DT_VCENTER | DT_SINGLELINE);
        y += m_lineHeight;
    }
    if (m_shadow) {
        // The pattern's 1 bits keep what is there, its 0 bits darken it to the text colour.
        dc.SetBkColor(RGB(255, 255, 255));
        CBrush* brush = ShadowBrush();
        brush->UnrealizeObject();
        CBrush* oldBrush = dc.SelectObject(brush);
        dc.PatBlt(box.left + kShadow, box.bottom, box.Width(), kShadow, PATAND);
        dc.PatBlt(box.right, box.top + kShadow, kShadow, box.Height(), PATAND);
        dc.SelectObject(oldBrush);
    }
    dc.SetBkMode(oldMode);
    if (oldPen != nullptr)
        dc.SelectObject(oldPen);
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
}

void CVARDOTimeIntervalTooltypWnd::Track(int x, int y, const CString& text) {
    if (text == m_shownText && CPoint(x, y) == m_shownPosition)
        return;
    SetWindowText(text);
    ::SetWindowPos(m_hWnd, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    CRect window;
    GetWindowRect(&window);
    if (window.right > GetSystemMetrics(SM_CXFULLSCREEN)) {
        x = GetSystemMetrics(SM_CXFULLSCREEN) - window.Width();
        ::SetWindowPos(m_hWnd, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    GetWindowRect(&window);
    if (window.bottom > GetSystemMetrics(SM_CYFULLSCREEN) - 20) {
        y = GetSystemMetrics(SM_CYFULLSCREEN) - window.Height() - 20;
        ::SetWindowPos(m_hWnd, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    ShowWindow(SW_SHOWNOACTIVATE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    m_shownText = text;
    m_shownPosition = CPoint(x, y);
}

void CVARDOTimeIntervalTooltypWnd::Hide() {
    ShowWindow(SW_HIDE);
    m_shownText.Empty();
}
