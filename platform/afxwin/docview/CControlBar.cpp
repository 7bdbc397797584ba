/*
 * Docks bars along the sides of a frame and passes their items' messages on. Creation enters the
 * bar in the frame's list, and destruction takes it out again. In a layout pass each shown bar
 * receives the same AFX_SIZEPARENTPARAMS, cuts its own strip from the rectangle left in it and
 * leaves the rest to the next bar. Bars sharing a row depend on that order: the leader has to be
 * placed first, because its follower starts from the rectangle the leader stored.
 */
#include "afxwin/docview/CControlBar.h"

#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/window/WindowTable.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() {
    // Covers a bar still listed when its object goes. After OnDestroy the dock site is already
    // null and the call does nothing.
    LeaveDockSite();
}

// Out of the frame's list, and no bar of it stays docked after this one.
void CControlBar::LeaveDockSite() {
    if (m_pDockSite == nullptr)
        return;
    auto& bars = m_pDockSite->m_listControlBars;
    bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    // The remaining bars hold plain pointers to their leader, which would dangle once this bar is
    // gone.
    for (CControlBar* bar : bars)
        if (bar->m_pDockRowLeader == this)
            bar->m_pDockRowLeader = nullptr;
    m_pDockSite = nullptr;
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    m_dwStyle = dwStyle & CBRS_ALL;
}

void CControlBar::EnableDocking(DWORD dwDockStyle) {
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

CFrameWnd* CControlBar::GetParentFrame() const {
    return CFrameWnd::ParentFrameOf(this);
}

CFrameWnd* CControlBar::GetDockingFrame() const {
    return m_pDockSite;
}

// Whether the bar is shown in its frame, also while the frame itself is hidden.
BOOL CControlBar::IsVisible() const {
    // Reads the bar's own style bit, which a hidden parent does not clear.
    return (GetStyle() & WS_VISIBLE) != 0;
}

BOOL CControlBar::CreateBar(LPCSTR lpszClass, CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID) {
    if (pParentWnd == nullptr)
        return FALSE;
    // Set before the window is made, so that handlers running during creation already find the
    // bar's side.
    m_dwStyle = dwStyle & CBRS_ALL;
    // The CBRS_* bits are taken out so that they are not read as window styles; the control's
    // style is added afterwards and keeps its low bits. For example, 0x50002800 gives the bar
    // style 0x2800 (CBRS_TOP) and leaves 0x50000000 for the window.
    const DWORD windowStyle = (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | dwCtrlStyle | WS_CHILD;
    if (!CWnd::CreateEx(0, lpszClass, nullptr, windowStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    SetOwner(pParentWnd);
    return TRUE;
}

// The bar's widget knows the size it needs.
CSize CControlBar::CalcFixedLayout(BOOL, BOOL bHorz) {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    const QSize hint = record != nullptr && record->widget
                           ? record->widget->sizeHint().expandedTo(record->widget->minimumSize())
                           : QSize(0, 0);
    // 32767 means as long as there is room. OnSizeParent uses only the other number, the bar's
    // thickness.
    return bHorz ? CSize(32767, hint.height()) : CSize(hint.width(), 32767);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pDockSite = GetParentFrame();
    // A bar with no parent frame, as in a dialog, joins no list and has no dock site.
    if (m_pDockSite != nullptr)
        m_pDockSite->m_listControlBars.push_back(this);
    return 0;
}

void CControlBar::OnDestroy() {
    LeaveDockSite();
    CWnd::OnDestroy();
}

// A shown bar takes its side of what is left of the frame's client area. On a top or bottom
// edge a bar docked after another shares that bar's row: the leader keeps the width its items
// need and the follower takes the rest of the row to its right.
LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam) {
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (layout == nullptr || !IsVisible())
        return 0;
    const DWORD side = m_dwStyle & CBRS_ALIGN_ANY;
    // A bar without an alignment is laid out as a top bar, by the last branch below.
    const BOOL horizontal = (side & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0 || side == 0;
    CRect area(layout->rect);
    const CSize size = CalcFixedLayout(layout->bStretch, horizontal);
    CRect place = area;
    // The leader has already cut its strip from the layout's rectangle, so the follower takes its
    // top or bottom from the leader's stored place and only its right end from the area left.
    if (const CControlBar* leader = horizontal ? PlacedRowLeader(layout) : nullptr) {
        const CRect& row = leader->m_rectLaidOut;
        place = CRect(row.right, row.top, area.right, row.top + size.cy);
        if (side & CBRS_ALIGN_BOTTOM) {
            place = CRect(row.right, row.bottom - size.cy, area.right, row.bottom);
            layout->rect.bottom = std::min(layout->rect.bottom, place.top);
        } else {
            // Only a follower thicker than its leader takes more room. With a leader at 0 to 300
            // across and 30 high in an area 800 wide, a follower 34 high gets (300, 0, 800, 34)
            // and the top moves from 30 to 34; one 26 high leaves it at 30.
            layout->rect.top = std::max(layout->rect.top, place.bottom);
        }
    } else if (side & CBRS_ALIGN_BOTTOM) {
        // The strip is held inside the area: a bar thicker than what is left gets just the rest,
        // not a place beyond the opposite edge.
        place.top = std::max(area.top, area.bottom - size.cy);
        layout->rect.bottom = place.top;
    } else if (side & CBRS_ALIGN_LEFT) {
        place.right = std::min(area.right, area.left + size.cx);
        layout->rect.left = place.right;
    } else if (side & CBRS_ALIGN_RIGHT) {
        place.left = std::max(area.left, area.right - size.cx);
        layout->rect.right = place.left;
    } else {
        place.bottom = std::min(area.bottom, area.top + size.cy);
        layout->rect.top = place.bottom;
    }
    // Without a shown follower the bar keeps the full width; with one, it gives up what its items
    // do not need.
    if (horizontal && place.Width() > 0 && HasShownRowFollower())
        place.right = std::min(place.right, place.left + NaturalWidth());
    // Stored for the followers that come later in this pass; the layout's address marks which pass
    // the place belongs to.
    m_rectLaidOut = place;
    m_pLastLayout = layout;
    // With no deferred positioning handle the space is still reckoned, but no window is moved.
    if (layout->hDWP != nullptr)
        layout->hDWP = ::DeferWindowPos(layout->hDWP, m_hWnd, nullptr, place.left, place.top, place.Width(),
                                        place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

CControlBar* CControlBar::PlacedRowLeader(const AFX_SIZEPARENTPARAMS* layout) const {
    CControlBar* leader = m_pDockRowLeader;
    // A leader that is hidden, moved to another edge or not yet placed in this pass gives no row
    // to share, and the caller then gives this bar a row of its own.
    if (leader == nullptr || leader->m_pLastLayout != layout || !::IsWindow(leader->m_hWnd) || !leader->IsVisible() ||
        (leader->m_dwStyle & CBRS_ALIGN_ANY) != (m_dwStyle & CBRS_ALIGN_ANY))
        return nullptr;
    return leader;
}

bool CControlBar::HasShownRowFollower() const {
    if (m_pDockSite == nullptr)
        return false;
    const auto& bars = m_pDockSite->m_listControlBars;
    return std::any_of(bars.begin(), bars.end(), [this](const CControlBar* bar) {
        // The same conditions of visibility and edge as in PlacedRowLeader, so the leader does not
        // shrink for a bar that will not join its row.
        return bar->m_pDockRowLeader == this && bar->IsVisible() &&
               (bar->m_dwStyle & CBRS_ALIGN_ANY) == (m_dwStyle & CBRS_ALIGN_ANY);
    });
}

int CControlBar::NaturalWidth() const {
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    return record != nullptr && record->widget ? record->widget->sizeHint().width() : 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    // An owner that is not a frame cannot be the target here; the parent frame takes its place.
    CFrameWnd* target = GetOwner() != nullptr ? dynamic_cast<CFrameWnd*>(GetOwner()) : nullptr;
    if (target == nullptr)
        target = GetParentFrame();
    if (target != nullptr && IsVisible())
        OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

// The notifications of the bar's children and its own commands go to its owner (the frame)
// when the bar's own map does not take them.
LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM: {
        LRESULT result = 0;
        // The bar's own map goes first; only what it leaves unhandled is sent on, and the owner's
        // answer is returned as the bar's.
        if (OnWndMsg(message, wParam, lParam, &result))
            return result;
        CWnd* owner = GetOwner() != nullptr ? GetOwner() : GetParent();
        return owner != nullptr ? owner->SendMessage(message, wParam, lParam) : 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
