/*
 * Paints the panes of a status bar from one XPaneInfo per pane. The setters change that record and
 * invalidate the bar; the repaint runs through OnPaint into DrawItem, which draws background and
 * content for the pane's on or off state. Scrolling has no clock of its own: drawing a scrolling
 * pane moves its offset by a pixel, and a timer only asks for repaints while the last drawings
 * found such a pane. m_panes and m_animated are indexed by pane and get their size in
 * SetIndicators, so texts, colours, fonts and modes can be set only after that call.
 */
#include "XStatusBar.h"

#include "afxwin/dialogs/CDialog.h"
#include "afxwin/gdi/CBitmap.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CDC.h"
#include "afxwin/gdi/CFont.h"
#include "afxwin/gdi/CPen.h"
#include "afxwin/window/MessageBox.h"

#include <algorithm>
#include <functional>

BEGIN_MESSAGE_MAP(XStatusBar, CStatusBar)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

#ifndef PBS_SMOOTH
#define PBS_SMOOTH 0x01u
#endif

// No RGB value equals it, because RGB leaves the top byte zero.
constexpr COLORREF kDefaultColor = static_cast<COLORREF>(-1);
constexpr int kGripLines = 17;
constexpr UINT kProgressId = 1;
constexpr int kSystemFontSize = 80; // tenths of a point
constexpr UINT kAlignFlags = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM;

bool IsMouseMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

// One step of a scroll offset: forward by a pixel, back to `restart` past `extent`.
void Advance(int& offset, int extent, int restart) {
    // Both ends are shown: with extent 50 and restart 1 the offsets run 49, 50, 1.
    if (++offset > extent)
        offset = restart;
}

// Calls `draw` at each place of a tiling of `rect` by `step`: across the pane, down it, or both;
// once when neither.
void ForEachTile(const CRect& rect, CSize step, bool across, bool down, const std::function<void(int, int)>& draw) {
    // A step of zero would never reach the edge, and the loops would not end.
    if (step.cx <= 0 || step.cy <= 0)
        return;
    // The row and column counters stop an unwanted direction after one pass. A rect 100 wide with
    // a step of 40 is drawn at 0, 40 and 80 from its left, and the last tile sticks out.
    for (int y = rect.top, row = 0; y < rect.bottom && (down || row == 0); y += step.cy, ++row)
        for (int x = rect.left, column = 0; x < rect.right && (across || column == 0); x += step.cx, ++column)
            draw(x, y);
}

} // namespace

XStatusBar::XStatusBar() {
    m_saved.InitHashTable(10);
}

XStatusBar::~XStatusBar() {
    // The map holds bare pointers, so panes saved and not restored are freed here.
    POSITION position = m_saved.GetStartPosition();
    while (position != nullptr) {
        int index = 0;
        XPaneInfo* saved = nullptr;
        m_saved.GetNextAssoc(position, index, saved);
        delete saved;
    }
}

BOOL XStatusBar::Create(CWnd* pParent, const UINT* lpIDArray, int nIDCount, UINT nPane0Style) {
    m_pOwner = pParent;
    if (!CStatusBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !SetIndicators(lpIDArray, nIDCount)) {
        AfxMessageBox("Unable to create Statusbar.");
        return FALSE;
    }
    SetStyle(0, nPane0Style);
    return TRUE;
}

// Every pane is painted here; SBT_OWNERDRAW hands each one to DrawItem.
BOOL XStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    const BOOL all = CStatusBar::SetIndicators(lpIDArray, nIDCount);
    m_panes.clear();
    for (int i = 0; i < nIDCount; ++i)
        m_panes.push_back(std::make_unique<XPaneInfo>());
    // Same length as m_panes, which lets DrawItem index it after checking only the pane.
    m_animated.assign(static_cast<std::size_t>(nIDCount), false);
    for (int i = 0; i < nIDCount; ++i)
        SetStyle(i, CStatusBar::GetPaneStyle(i));
    // A FALSE from the library is let through as long as the bar has the number of panes asked
    // for.
    return all || GetCount() == nIDCount;
}

// Null for an index outside the panes; the callers that change or draw a pane then do nothing.
XPaneInfo* XStatusBar::Pane(int nIndex) {
    return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_panes.size()
               ? m_panes[static_cast<std::size_t>(nIndex)].get()
               : nullptr;
}

const XPaneInfo* XStatusBar::PaneInfo(int nIndex) const {
    return const_cast<XStatusBar*>(this)->Pane(nIndex);
}

// Only marks the bar for repainting, and without erasing, since DrawItem fills each pane's
// background itself.
void XStatusBar::Changed() {
    InvalidateRect(nullptr, FALSE);
}

void XStatusBar::SetFgColor(int nIndex, COLORREF crOn, COLORREF crOff) {
    if (XPaneInfo* pane = Pane(nIndex)) {
        // The default is looked up now and stored, so a later change of the system colours does
        // not reach the pane.
        pane->fgOn = crOn == kDefaultColor ? XPaneInfo::DefaultOnText() : crOn;
        pane->fgOff = crOff == kDefaultColor ? XPaneInfo::DefaultOffText() : crOff;
        Changed();
    }
}

void XStatusBar::SetBkColor(int nIndex, COLORREF crOn, COLORREF crOff) {
    if (XPaneInfo* pane = Pane(nIndex)) {
        pane->bkOn = crOn == kDefaultColor ? XPaneInfo::DefaultBackground() : crOn;
        pane->bkOff = crOff == kDefaultColor ? XPaneInfo::DefaultBackground() : crOff;
        Changed();
    }
}

void XStatusBar::SetText(int nIndex, LPCSTR lpszOn, LPCSTR lpszOff) {
    if (XPaneInfo* pane = Pane(nIndex)) {
        // A null text becomes an empty one, for which DrawItem shows the bar's own pane text in
        // the text and number modes.
        pane->textOn = lpszOn != nullptr ? lpszOn : "";
        pane->textOff = lpszOff != nullptr ? lpszOff : "";
        Changed();
    }
}

void XStatusBar::SetNumber(int nIndex, int nOn, int nOff) {
    CString on;
    CString off;
    on.Format("%d", nOn);
    off.Format("%d", nOff);
    SetText(nIndex, on, off);
}

void XStatusBar::SetFont(int nIndex, LPCSTR lpszFace, int nPointSize) {
    XPaneInfo* pane = Pane(nIndex);
    CFont font;
    // The "system" font is a raster font of one size: asked for a smaller one, it stays that size.
    const bool systemFont = lpszFace != nullptr && CString(lpszFace).CompareNoCase("system") == 0;
    // Sizes are in tenths of a point: 60 asked for becomes 80, which is 8 points.
    if (systemFont)
        nPointSize = std::max(nPointSize, kSystemFontSize);
    if (pane == nullptr || !font.CreatePointFont(nPointSize, lpszFace))
        return;
    font.GetLogFont(&pane->font);
    Changed();
}

void XStatusBar::SetMode(int nIndex, DWORD dwMode) {
    XPaneInfo* pane = Pane(nIndex);
    if (pane == nullptr)
        return;
    pane->mode = dwMode;
    // A control is made once and kept while the content stays progress, so SmoothProgress counts
    // at its creation.
    if ((dwMode & XPaneInfo::ContentMask) == XPaneInfo::ModeProgress) {
        if (pane->progress == nullptr) {
            pane->progress = std::make_unique<CProgressCtrl>();
            const DWORD style = WS_CHILD | WS_VISIBLE | ((dwMode & XPaneInfo::SmoothProgress) ? PBS_SMOOTH : 0u);
            // Zero size for now, as DrawProgress places it at each drawing. After a failure the
            // pointer is null again, and a later SetMode tries anew.
            if (!pane->progress->Create(style, CRect(0, 0, 0, 0), this, kProgressId))
                pane->progress.reset();
        }
    } else if (pane->progress != nullptr) {
        pane->progress->DestroyWindow();
        pane->progress.reset();
    }
    Changed();
}

void XStatusBar::SetStyle(int nIndex, UINT nStyle) {
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    // Reads the pane first, since SetPaneInfo writes id, style and width together.
    GetPaneInfo(nIndex, id, style, width);
    SetPaneInfo(nIndex, id, nStyle | SBT_OWNERDRAW, width);
    Changed();
}

void XStatusBar::SetWidth(int nIndex, int cxWidth) {
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    GetPaneInfo(nIndex, id, style, width);
    SetPaneInfo(nIndex, id, style, cxWidth);
    Changed();
}

UINT XStatusBar::GetID(int nIndex) const {
    return GetItemID(nIndex);
}

UINT XStatusBar::GetStyle(int nIndex) const {
    return GetPaneStyle(nIndex);
}

int XStatusBar::GetWidth(int nIndex) const {
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    GetPaneInfo(nIndex, id, style, width);
    return width;
}

void XStatusBar::SavePane(int nIndex) {
    XPaneInfo* saved = nullptr;
    XPaneInfo* pane = Pane(nIndex);
    // The first save wins: until RestorePane has removed the entry, further saves do not replace
    // it.
    if (pane != nullptr && !m_saved.Lookup(nIndex, saved))
        m_saved.SetAt(nIndex, new XPaneInfo(*pane));
}

void XStatusBar::RestorePane(int nIndex) {
    XPaneInfo* saved = nullptr;
    XPaneInfo* pane = Pane(nIndex);
    // A restore uses the saved copy up, so a second one has no effect until the next save.
    if (pane == nullptr || !m_saved.Lookup(nIndex, saved))
        return;
    *pane = *saved;
    delete saved;
    m_saved.RemoveKey(nIndex);
    Changed();
}

int XStatusBar::HitTest(CPoint point) const {
    // With a dialog as owner the point is in the dialog's client coordinates and goes through the
    // screen to the bar's; with another owner it is taken as the bar's already.
    if (m_pOwner != nullptr && m_pOwner->IsKindOf(RUNTIME_CLASS(CDialog))) {
        m_pOwner->ClientToScreen(&point);
        ScreenToClient(&point);
    }
    for (int i = 0; i < GetCount(); ++i) {
        CRect pane;
        GetItemRect(i, &pane);
        if (pane.PtInRect(point))
            return i;
    }
    return -1;
}

LRESULT XStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The owner gets the message first, with lParam unchanged, so a position in it is still
    // relative to the bar.
    if (IsMouseMessage(message) && m_pOwner != nullptr && m_pOwner->m_hWnd != nullptr)
        m_pOwner->SendMessage(message, wParam, lParam);
    return CStatusBar::WindowProc(message, wParam, lParam);
}

void XStatusBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kAnimationTimer)
        Changed();
    else
        CStatusBar::OnTimer(nIDEvent);
}

void XStatusBar::OnDestroy() {
    // The timer is stopped while its window still exists; the zero makes AnimationRunning answer
    // false.
    if (m_animationTimer != 0)
        KillTimer(m_animationTimer);
    m_animationTimer = 0;
    CStatusBar::OnDestroy();
}

// One pane, inside its borders: the state's background, then its content. The bar hands each
// pane a surface of the pane's inside, which clips what is drawn to it.
void XStatusBar::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const int index = static_cast<int>(lpDrawItemStruct->itemID);
    XPaneInfo* pane = Pane(index);
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (pane == nullptr || dc == nullptr)
        return;
    m_drawingOn = (lpDrawItemStruct->itemState & ODS_DISABLED) == 0;
    const CRect rect(lpDrawItemStruct->rcItem);
    const int saved = dc->SaveDC();
    dc->FillSolidRect(&rect, m_drawingOn ? pane->bkOn : pane->bkOff);
    const CString& text = m_drawingOn ? pane->textOn : pane->textOff;
    switch (pane->mode & XPaneInfo::ContentMask) {
    case XPaneInfo::ModeText:
    case XPaneInfo::ModeNumber:
        DrawText(*dc, *pane, text.IsEmpty() ? GetPaneText(index) : text, rect);
        break;
    case XPaneInfo::ModeBitmap:
        // For a bitmap pane the text is the name of the bitmap resource.
        DrawBitmap(*dc, *pane, text, rect);
        break;
    case XPaneInfo::ModeProgress:
        DrawProgress(*pane, rect);
        break;
    default:
        break;
    }
    dc->RestoreDC(saved);
    // Noted at each drawing, so a mode set by SetMode starts or stops the timer with the next
    // repaint.
    m_animated[static_cast<std::size_t>(index)] = (pane->mode & XPaneInfo::AnimatedMask) != 0;
    UpdateAnimation();
}

void XStatusBar::OnPaint() {
    // The library paints the panes first, so that the grip ends up on top. Default has used up the
    // paint request by then, hence a client DC.
    Default();
    CClientDC dc(this);
    DrawSizeGrip(dc);
}

void XStatusBar::DrawText(CDC& dc, XPaneInfo& pane, const CString& shown, CRect rect) {
    if (shown.IsEmpty())
        return;
    CFont font;
    font.CreateFontIndirect(&pane.font);
    CFont* previous = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_drawingOn ? pane.fgOn : pane.fgOff);
    const bool horizontal = (pane.mode & XPaneInfo::ScrollHorizontal) != 0;
    const bool vertical = (pane.mode & XPaneInfo::ScrollVertical) != 0;
    UINT flags = pane.mode & XPaneInfo::DrawTextMask;
    // Only the left edge moves while scrolling, so centred text would move by half the distance
    // and right-aligned text not at all.
    if (horizontal)
        flags &= ~(DT_CENTER | DT_RIGHT);
    if (pane.mode & XPaneInfo::Repeat) {
        const CString text = shown + "  ";
        const CSize size = dc.GetTextExtent(text);
        if (horizontal) {
            // An offset of a whole tile looks like no offset, so going from size.cx to 1 continues
            // the movement without a jump.
            Advance(pane.hScroll, size.cx, 1);
            rect.left -= pane.hScroll;
        }
        if (vertical) {
            Advance(pane.vScroll, size.cy, 1);
            rect.top -= pane.vScroll;
        }
        ForEachTile(rect, size, horizontal, vertical, [&](int x, int y) {
            CRect cell(x, y, rect.right, rect.bottom);
            dc.DrawText(text, &cell, flags);
        });
    } else {
        const CSize size = dc.GetTextExtent(shown);
        if (horizontal) {
            // The text comes in at the right edge and goes out at the left: with a pane 100 wide
            // and a text of 40 the offset runs from -100 to 40, then starts over.
            Advance(pane.hScroll, size.cx, -rect.Width());
            rect.left -= pane.hScroll;
        }
        if (vertical) {
            Advance(pane.vScroll, size.cy, -rect.Height());
            rect.top -= pane.vScroll;
        }
        dc.DrawText(shown, &rect, flags);
    }
    // The local font must be out of the DC before it is destroyed.
    dc.SelectObject(previous);
}

void XStatusBar::DrawBitmap(CDC& dc, XPaneInfo& pane, const CString& name, CRect rect) {
    CBitmap bitmap;
    if (name.IsEmpty() || !bitmap.LoadBitmap(name))
        return;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&bitmap);
    const bool horizontal = (pane.mode & XPaneInfo::ScrollHorizontal) != 0;
    const bool vertical = (pane.mode & XPaneInfo::ScrollVertical) != 0;
    const int width = info.bmWidth;
    const int height = info.bmHeight;
    // When several bits are set, Repeat goes before scrolling, scrolling before Stretch, and
    // Stretch before alignment.
    if ((pane.mode & XPaneInfo::Repeat) && width > 0 && height > 0) {
        if (horizontal) {
            Advance(pane.hScroll, width, 1);
            rect.left -= pane.hScroll;
        }
        if (vertical) {
            Advance(pane.vScroll, height, 1);
            rect.top -= pane.vScroll;
        }
        // Along the top or down the left edge when scrolling one way only, else over the pane.
        const bool across = horizontal || !vertical;
        const bool down = vertical || !horizontal;
        ForEachTile(rect, CSize(width, height), across, down,
                    [&](int x, int y) { dc.BitBlt(x, y, width, height, &memory, 0, 0, SRCCOPY); });
    } else if (horizontal || vertical) {
        if (horizontal) {
            Advance(pane.hScroll, width, -rect.Width());
            rect.left -= pane.hScroll;
        }
        if (vertical) {
            Advance(pane.vScroll, height, -rect.Height());
            rect.top -= pane.vScroll;
        }
        dc.BitBlt(rect.left, rect.top, width, height, &memory, 0, 0, SRCCOPY);
    } else if (pane.mode & XPaneInfo::Stretch) {
        dc.StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, width, height, SRCCOPY);
    } else {
        // Alignment by the text flags, right before centred (so centred wins), then bottom
        // before vertically centred.
        int x = rect.left;
        int y = rect.top;
        const UINT align = pane.mode & kAlignFlags;
        if (align & DT_RIGHT)
            x = rect.right - width;
        if (align & DT_CENTER)
            x = rect.left + (rect.Width() - width) / 2;
        if (align & DT_BOTTOM)
            y = rect.bottom - height;
        if (align & DT_VCENTER)
            y = rect.top + (rect.Height() - height) / 2;
        dc.BitBlt(x, y, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    }
    memory.SelectObject(previous);
}

void XStatusBar::DrawProgress(XPaneInfo& pane, CRect rect) {
    if (pane.progress == nullptr || pane.progress->m_hWnd == nullptr)
        return;
    rect.InflateRect(1, 1);
    // No repaint is asked for, as this runs inside the bar's own painting.
    pane.progress->MoveWindow(&rect, FALSE);
}

// Diagonal lines in the bottom right corner, unless the frame is maximised.
void XStatusBar::DrawSizeGrip(CDC& dc) {
    CWnd* top = GetTopLevelParent();
    if (top != nullptr && top->IsZoomed())
        return;
    CRect client;
    GetClientRect(&client);
    CPen highlight(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen* previous = dc.SelectObject(&highlight);
    for (int i = 1; i <= kGripLines; ++i) {
        // The lines come in groups of four from the corner: one highlight, one gap, two shadow. So
        // 1 and 17 are highlights, 2 is a gap, 3 and 4 are shadow.
        if (i % 4 == 2)
            continue;
        dc.SelectObject(i % 4 == 1 ? &highlight : &shadow);
        dc.MoveTo(client.right - i, client.bottom);
        dc.LineTo(client.right, client.bottom - i);
    }
    dc.SelectObject(previous);
}

void XStatusBar::UpdateAnimation() {
    bool animated = false;
    for (bool pane : m_animated)
        animated = animated || pane;
    // m_animationTimer is zero while no timer runs, so one timer serves however many panes scroll,
    // and it ends when the last one stops.
    if (animated && m_animationTimer == 0)
        m_animationTimer = SetTimer(kAnimationTimer, kAnimationPeriod, nullptr);
    else if (!animated && m_animationTimer != 0) {
        KillTimer(m_animationTimer);
        m_animationTimer = 0;
    }
}
