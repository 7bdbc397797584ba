/*
 * Supplies the window class, size, drawing steps and placement for tooltip pop-ups. A pop-up
 * splits its text with SplitLines, passes the line count and height to FitWindow, and paints its
 * own lines between DrawBox and DrawShadow. The class name and the shadow brush are made once and
 * kept for the process; no other state is held here. The room FitWindow reserves has to match what
 * the drawing functions use.
 */
#include "app/ui/controls/CVARDOTooltipFrame.h"

#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/window/CWnd.h"
#include "afxwin/window/RegisterWndClass.h"

namespace {

// Rows 0xAA, 0x00, 0x55, 0x00 … as word-aligned rows of 8 pixels read from eight 32-bit values.
constexpr DWORD kDither[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
// The tooltip keeps this far above the screen's bottom edge.
constexpr int kBottomMargin = 20;

} // namespace

LPCSTR CVARDOTooltipFrame::WindowClass() {
    static auto& name = *new CString; // the class stays registered as long as the process
    if (name.IsEmpty()) {
        CBrush background;
        if (!background.CreateSolidBrush(GetSysColor(COLOR_INFOBK)))
            return nullptr;
        // Detach hands the brush to the window class; otherwise the CBrush destructor would delete
        // a handle the class still uses.
        LPCSTR registered = AfxRegisterWndClass(CS_BYTEALIGNCLIENT | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                                static_cast<HBRUSH>(background.Detach()), nullptr);
        if (registered == nullptr || *registered == '\0')
            return nullptr;
        // Copied, because MFC returns the name in a buffer that a later registration overwrites.
        // After a failure the name stays empty and the next call tries again.
        name = registered;
    }
    return name.GetString();
}

CBrush* CVARDOTooltipFrame::ShadowBrush() {
    static CBrush* brush = [] {
        CBitmap bitmap;
        auto* made = new CBrush; // lives as long as the process, as the pop-ups' class does
        if (bitmap.CreateBitmap(8, 8, 1, 1, kDither))
            made->CreatePatternBrush(&bitmap);
        return made;
    }();
    return brush;
}

// A line feed at the very end still adds a blank line and switches to left alignment. An empty
// text gives one centred blank.
UINT CVARDOTooltipFrame::SplitLines(const CString& text, CStringList& lines) {
    UINT alignment = DT_CENTER;
    lines.RemoveAll();
    for (int start = 0;;) {
        const int feed = text.Find('\n', start);
        CString line = feed < 0 ? text.Mid(start) : text.Mid(start, feed - start);
        if (line.IsEmpty())
            line = " ";
        lines.AddTail(line);
        if (feed < 0)
            return alignment;
        alignment = DT_LEFT;
        start = feed + 1;
    }
}

// Each separator mark adds height wherever it stands, while DrawSeparator reacts only to one at
// the start of a line, so marks belong only there. With borders of 1, a text width of 100, 3 lines
// of 16, one mark and the shadow, the window is 100 + 6 + 10 + 5 = 121 wide and 6 + 48 + 5 + 5 =
// 64 high.
void CVARDOTooltipFrame::FitWindow(CWnd& wnd, const CString& text, int textWidth, int lineCount, int lineHeight,
                                   BOOL shadow) {
    int separators = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == kSeparatorMark)
            separators += kSeparatorHeight;
    const int shadowRoom = shadow ? kShadow : 0;
    const int width = textWidth + 6 * GetSystemMetrics(SM_CXBORDER) + 10 + shadowRoom;
    const int height = 6 * GetSystemMetrics(SM_CYBORDER) + lineCount * lineHeight + separators + shadowRoom;
    wnd.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CRect CVARDOTooltipFrame::DrawBox(CDC& dc, const CRect& client, BOOL shadow) {
    CRect box = client;
    if (shadow) {
        box.right -= kShadow;
        box.bottom -= kShadow;
    }
    dc.FillSolidRect(box, GetSysColor(COLOR_INFOBK));
    dc.Draw3dRect(box, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_3DDKSHADOW));
    return box;
}

int CVARDOTooltipFrame::FirstLineTop(const CRect& box) {
    return box.top + 3 * GetSystemMetrics(SM_CYBORDER);
}

int CVARDOTooltipFrame::DrawSeparator(CDC& dc, CString& line, int x, int y, int right) {
    if (line.IsEmpty() || line[0] != kSeparatorMark)
        return y;
    // Etched: a white line with a black one below it.
    CGdiObject* oldPen = dc.SelectStockObject(WHITE_PEN);
    dc.MoveTo(x, y);
    dc.LineTo(right - x, y);
    dc.SelectStockObject(BLACK_PEN);
    dc.MoveTo(x, y + 1);
    dc.LineTo(right - 5, y + 1);
    if (oldPen != nullptr)
        dc.SelectObject(oldPen);
    line = line.Mid(1);
    return y + kSeparatorHeight;
}

void CVARDOTooltipFrame::DrawShadow(CDC& dc, const CRect& box) {
    // The pattern's 1 bits keep what is there, its 0 bits darken it to the text colour.
    dc.SetBkColor(RGB(255, 255, 255));
    CBrush* brush = ShadowBrush();
    // Resets the brush origin, which has to happen while the brush is not selected.
    brush->UnrealizeObject();
    CBrush* oldBrush = dc.SelectObject(brush);
    // The two strips overlap in the bottom right corner, where applying the same AND pattern twice
    // changes nothing more.
    dc.PatBlt(box.left + kShadow, box.bottom, box.Width(), kShadow, PATAND);
    dc.PatBlt(box.right, box.top + kShadow, kShadow, box.Height(), PATAND);
    dc.SelectObject(oldBrush);
}

// The window must already have its final size, since the corrections use its width and height. On
// a full-screen width of 1920, a window 200 wide asked for at x = 1800 lands at 1720. A correction
// places from x and y without the offset.
CPoint CVARDOTooltipFrame::ShowOnScreen(CWnd& wnd, int x, int y, int offset) {
    constexpr UINT kPlace = SWP_NOSIZE | SWP_NOACTIVATE;
    wnd.SetWindowPos(nullptr, x + offset, y + offset, 0, 0, kPlace);
    CRect window;
    wnd.GetWindowRect(window);
    if (window.right > GetSystemMetrics(SM_CXFULLSCREEN)) {
        x = GetSystemMetrics(SM_CXFULLSCREEN) - window.Width();
        wnd.SetWindowPos(nullptr, x, y, 0, 0, kPlace);
        wnd.GetWindowRect(window);
    }
    if (window.bottom > GetSystemMetrics(SM_CYFULLSCREEN) - kBottomMargin) {
        y = GetSystemMetrics(SM_CYFULLSCREEN) - window.Height() - kBottomMargin;
        wnd.SetWindowPos(nullptr, x, y, 0, 0, kPlace);
    }
    wnd.ShowWindow(SW_SHOWNOACTIVATE);
    wnd.Invalidate();
    wnd.UpdateWindow();
    return CPoint(x, y);
}
