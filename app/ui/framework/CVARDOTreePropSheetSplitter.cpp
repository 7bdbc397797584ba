#include "app/ui/framework/CVARDOTreePropSheetSplitter.h"

#include "afxwin/gdi/CBrush.h"
#include "afxwin/gdi/CClientDC.h"
#include "afxwin/gdi/CPaintDC.h"
#include "afxwin/window/Cursors.h"
#include "afxwin/window/LoadImage.h"
#include "afxwin/window/MoreUserCodes.h"
#include "afxwin/window/RegisterWndClass.h"
#include "app/ui/framework/WindowRectIn.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

BEGIN_MESSAGE_MAP(CVARDOTreePropSheetSplitter, CWnd)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
ON_MESSAGE(WM_WINDOWPOSCHANGING, OnWindowPosChanging)
END_MESSAGE_MAP()

namespace {

// The shared system cursor, at the size the bars were drawn for.
HCURSOR SharedCursor(LPCSTR name) {
    return static_cast<HCURSOR>(::LoadImage(nullptr, name, IMAGE_CURSOR, 64, 64, LR_SHARED));
}

} // namespace

CVARDOTreePropSheetSplitter::CVARDOTreePropSheetSplitter(int nPanes, UINT nOrientation, int nMinSize, int nBarThickness)
    : m_nPanes(std::max(nPanes, 1)) {
    m_minSizes.assign(static_cast<std::size_t>(m_nPanes), nMinSize);
    Init(nOrientation, nBarThickness);
}

CVARDOTreePropSheetSplitter::CVARDOTreePropSheetSplitter(int nPanes, UINT nOrientation, const int* pMinSizes,
                                                         int nBarThickness)
    : m_nPanes(std::max(nPanes, 1)) {
    m_minSizes.assign(pMinSizes, pMinSizes + m_nPanes);
    Init(nOrientation, nBarThickness);
}

void CVARDOTreePropSheetSplitter::Init(UINT nOrientation, int nBarThickness) {
    const auto panes = static_cast<std::size_t>(m_nPanes);
    m_nOrientation = nOrientation;
    m_nBarThickness = nBarThickness;
    m_panes.assign(panes, nullptr);
    m_frozen.assign(panes, false);
    m_positions.assign(panes + 1, 0);
    m_weights.assign(panes, (m_nPanes / 2 + kWeightTotal) / m_nPanes);
    m_weights.back() = kWeightTotal - (m_nPanes - 1) * m_weights.front();
}

int CVARDOTreePropSheetSplitter::ScaleRounded(int a, int b, int c) {
    // Wide enough that a weight times a screen size never overflows.
    return static_cast<int>((static_cast<std::int64_t>(a) * b + c / 2) / c);
}

HCURSOR CVARDOTreePropSheetSplitter::Cursor() const {
    if (!m_bDraggable)
        return SharedCursor(IDC_ARROW);
    return SharedCursor(SideBySide() ? IDC_SIZEWE : IDC_SIZENS);
}

BOOL CVARDOTreePropSheetSplitter::Create(CWnd* pParent, const RECT& rect, UINT nID) {
    LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, Cursor(), nullptr);
    if (pParent == nullptr || windowClass == nullptr ||
        !CreateEx(0, windowClass, "", WS_CHILD | WS_VISIBLE, rect, pParent, nID))
        return FALSE;
    // The panes draw their own edges; the parent's would frame the whole splitter.
    pParent->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    RecalcLayout();
    return TRUE;
}

BOOL CVARDOTreePropSheetSplitter::Create(CWnd* pParent, UINT nID) {
    if (pParent == nullptr)
        return FALSE;
    CRect client;
    pParent->GetClientRect(&client);
    return Create(pParent, client, nID);
}

CRect CVARDOTreePropSheetSplitter::RectInParent() const {
    return WindowRectIn(GetParent(), this);
}

int CVARDOTreePropSheetSplitter::SpaceFor(const CRect& rect) const {
    return (SideBySide() ? rect.Width() : rect.Height()) - (m_nPanes - 1) * m_nBarThickness;
}

int CVARDOTreePropSheetSplitter::GetPaneWeight(int nIndex) const {
    return nIndex >= 0 && nIndex < m_nPanes ? m_weights[static_cast<std::size_t>(nIndex)] : 0;
}

CRect CVARDOTreePropSheetSplitter::GetPaneRect(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nPanes)
        return CRect();
    const CRect rect = RectInParent();
    const auto at = static_cast<std::size_t>(nIndex);
    const int begin = m_positions[at];
    const int end = std::max(begin, m_positions[at + 1] - m_nBarThickness);
    return SideBySide() ? CRect(begin, rect.top, end, rect.bottom) : CRect(rect.left, begin, rect.right, end);
}

CRect CVARDOTreePropSheetSplitter::GetBarRect(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_nPanes - 1)
        return CRect();
    const CRect rect = RectInParent();
    const int end = m_positions[static_cast<std::size_t>(nIndex) + 1];
    const int begin = end - m_nBarThickness;
    return SideBySide() ? CRect(begin, rect.top, end, rect.bottom) : CRect(rect.left, begin, rect.right, end);
}

BOOL CVARDOTreePropSheetSplitter::CreatePane(int nIndex, CWnd* pPaneWnd, DWORD dwStyle, DWORD dwExStyle,
                                             LPCSTR lpszClassName) {
    if (nIndex < 0 || nIndex >= m_nPanes || pPaneWnd == nullptr)
        return FALSE;
    CRect rect = GetPaneRect(nIndex);
    GetParent()->MapWindowPoints(this, &rect);
    if (!pPaneWnd->CreateEx(dwExStyle, lpszClassName, "", dwStyle | WS_CHILD | WS_VISIBLE, rect, this,
                            kFirstPaneId + static_cast<UINT>(nIndex)))
        return FALSE;
    m_panes[static_cast<std::size_t>(nIndex)] = pPaneWnd;
    return TRUE;
}

void CVARDOTreePropSheetSplitter::SetPane(int nIndex, CWnd* pPaneWnd) {
    if (nIndex < 0 || nIndex >= m_nPanes)
        return;
    m_panes[static_cast<std::size_t>(nIndex)] = pPaneWnd;
    MovePane(nIndex);
}

void CVARDOTreePropSheetSplitter::MovePane(int nIndex) {
    CWnd* pane = m_panes[static_cast<std::size_t>(nIndex)];
    if (GetSafeHwnd() == nullptr || pane == nullptr || pane->GetSafeHwnd() == nullptr)
        return;
    CRect rect = GetPaneRect(nIndex);
    GetParent()->MapWindowPoints(pane->GetParent(), &rect);
    pane->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

CWnd* CVARDOTreePropSheetSplitter::GetPane(int nIndex) const {
    return nIndex >= 0 && nIndex < m_nPanes ? m_panes[static_cast<std::size_t>(nIndex)] : nullptr;
}

void CVARDOTreePropSheetSplitter::SetActivePane(int nIndex) {
    if (CWnd* pane = GetPane(nIndex); pane != nullptr && pane->GetSafeHwnd() != nullptr)
        pane->SetFocus();
}

void CVARDOTreePropSheetSplitter::SetPaneSizes(const int* sizes) {
    const int sum = std::accumulate(sizes, sizes + m_nPanes, 0);
    if (sum != 0) { // a size sum of 0 (a minimised sheet) has no proportions to take
        int given = 0;
        for (int i = 0; i < m_nPanes - 1; ++i)
            given += m_weights[static_cast<std::size_t>(i)] = ScaleRounded(sizes[i], kWeightTotal, sum);
        m_weights.back() = kWeightTotal - given;
    }
    RecalcLayout();
    ResizePanes();
}

void CVARDOTreePropSheetSplitter::SetFrozenPanes(const bool* frozen) {
    m_frozen.assign(frozen, frozen + m_nPanes);
}

void CVARDOTreePropSheetSplitter::ClearFrozenPanes() {
    m_frozen.assign(m_frozen.size(), false);
}

void CVARDOTreePropSheetSplitter::SetDraggable(bool bDraggable) {
    m_bDraggable = bDraggable;
}

// Frozen panes keep their pixels and the others share the change equally. Nothing is
// redistributed against a previous or new space of 0.
bool CVARDOTreePropSheetSplitter::RedistributeFrozen(int nSpace) {
    const auto frozenCount = static_cast<int>(std::count(m_frozen.begin(), m_frozen.end(), true));
    if (frozenCount == 0 || frozenCount == m_nPanes)
        return false;
    const int previous = m_positions.back() - m_positions.front() - m_nPanes * m_nBarThickness;
    if (previous <= 0 || nSpace <= 0)
        return false;
    const int unfrozen = m_nPanes - frozenCount;
    const int share = ScaleRounded(nSpace - previous, kWeightTotal, nSpace * unfrozen);
    int given = 0;
    for (int i = 0; i < m_nPanes - 1; ++i) {
        int& weight = m_weights[static_cast<std::size_t>(i)];
        weight = ScaleRounded(weight, previous, nSpace) + (m_frozen[static_cast<std::size_t>(i)] ? 0 : share);
        given += weight;
    }
    m_weights.back() = kWeightTotal - given;
    return true;
}

// Panes at or below their minimum are pinned there and the others share what is left; when the
// pinned panes need all the space, each gets its minimum in pane order while weight is left.
void CVARDOTreePropSheetSplitter::KeepMinimumSizes(int nSpace) {
    std::vector<bool> pinned(m_weights.size(), false);
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < m_weights.size(); ++i) {
            const int size = SizeOf(static_cast<int>(i), nSpace);
            if (pinned[i] || size > m_minSizes[i])
                continue;
            pinned[i] = true;
            changed = true;
            if (size < m_minSizes[i])
                m_weights[i] =
                    nSpace < m_minSizes[i] ? kWeightTotal : ScaleRounded(m_minSizes[i], kWeightTotal, nSpace);
        }
        int pinnedWeight = 0;
        int freeWeight = 0;
        for (std::size_t i = 0; i < m_weights.size(); ++i)
            (pinned[i] ? pinnedWeight : freeWeight) += m_weights[i];
        if (pinnedWeight >= kWeightTotal) {
            int left = kWeightTotal;
            for (std::size_t i = 0; i < m_weights.size(); ++i) {
                m_weights[i] = std::min(ScaleRounded(m_minSizes[i], kWeightTotal, nSpace), left);
                left -= m_weights[i];
            }
            return;
        }
        if (changed && freeWeight > 0)
            for (std::size_t i = 0; i < m_weights.size(); ++i)
                if (!pinned[i])
                    m_weights[i] = ScaleRounded(m_weights[i], kWeightTotal - pinnedWeight, freeWeight);
    }
}

void CVARDOTreePropSheetSplitter::RecalcLayout() {
    if (GetSafeHwnd() == nullptr)
        return;
    const CRect rect = RectInParent();
    const int space = SpaceFor(rect);
    // A minimised or very small splitter has no space to share: the weights stay as they are.
    if (space > 0) {
        const bool redistributed = RedistributeFrozen(space);
        bool allAtMinimum = true;
        for (int i = 0; i < m_nPanes; ++i)
            allAtMinimum = allAtMinimum && SizeOf(i, space) <= m_minSizes[static_cast<std::size_t>(i)];
        if (!(redistributed && allAtMinimum))
            KeepMinimumSizes(space);
    }
    const int first = SideBySide() ? rect.left : rect.top;
    m_positions.front() = first;
    for (std::size_t i = 0; i + 1 < m_weights.size(); ++i)
        m_positions[i + 1] = m_positions[i] + std::max(0, SizeOf(static_cast<int>(i), space)) + m_nBarThickness;
    m_positions.back() = first + space + m_nPanes * m_nBarThickness;
}

void CVARDOTreePropSheetSplitter::ResizePanes() {
    if (GetSafeHwnd() == nullptr)
        return;
    for (int i = 0; i < m_nPanes; ++i)
        MovePane(i);
    RefreshRect(RectInParent());
}

void CVARDOTreePropSheetSplitter::RefreshRect(const RECT& rect) {
    if (CWnd* parent = GetParent())
        parent->RedrawWindow(&rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);
}

void CVARDOTreePropSheetSplitter::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
    ResizePanes();
}

// The bars take the dialog's background, as the parent paints it.
void CVARDOTreePropSheetSplitter::OnPaint() {
    CPaintDC dc(this);
    CWnd* parent = GetParent();
    auto brush = reinterpret_cast<HBRUSH>(parent->SendMessage(WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc.m_hDC),
                                                              reinterpret_cast<LPARAM>(parent->m_hWnd)));
    if (brush == nullptr)
        brush = ::GetSysColorBrush(COLOR_BTNFACE);
    CRect clip;
    dc.GetClipBox(&clip);
    for (int i = 0; i < m_nPanes - 1; ++i) {
        CRect bar = GetBarRect(i);
        parent->MapWindowPoints(this, &bar);
        if (bar.IntersectRect(&bar, &clip))
            dc.FillRect(&bar, CBrush::FromHandle(brush));
    }
}

void CVARDOTreePropSheetSplitter::InvertTracker() {
    CRect rect = GetBarRect(m_nTrackIndex - 1);
    if (SideBySide())
        rect = CRect(m_nTrackPosition - m_nBarThickness, rect.top, m_nTrackPosition, rect.top + m_nTrackLength);
    else
        rect = CRect(rect.left, m_nTrackPosition - m_nBarThickness, rect.left + m_nTrackLength, m_nTrackPosition);
    GetParent()->MapWindowPoints(this, &rect);
    CClientDC dc(this);
    CBrush* previous = dc.SelectObject(CDC::GetHalftoneBrush());
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    dc.SelectObject(previous);
}

void CVARDOTreePropSheetSplitter::OnLButtonDown(UINT, CPoint point) {
    if (!m_bDraggable)
        return;
    MapWindowPoints(GetParent(), &point, 1);
    const int at = SideBySide() ? point.x : point.y;
    int bar = 1;
    while (bar < m_nPanes && m_positions[static_cast<std::size_t>(bar)] < at)
        ++bar;
    if (bar >= m_nPanes)
        return;
    SetCapture();
    m_nTrackIndex = bar;
    m_nTrackPosition = m_positions[static_cast<std::size_t>(bar)];
    m_nTrackDelta = at - m_nTrackPosition;
    const CRect rect = RectInParent();
    m_nTrackLength = SideBySide() ? rect.Height() : rect.Width();
    InvertTracker();
}

void CVARDOTreePropSheetSplitter::OnMouseMove(UINT, CPoint point) {
    if (m_nTrackIndex == 0 || GetCapture() != this)
        return;
    InvertTracker();
    MapWindowPoints(GetParent(), &point, 1);
    const auto bar = static_cast<std::size_t>(m_nTrackIndex);
    const int wanted = (SideBySide() ? point.x : point.y) - m_nTrackDelta;
    // The pane after the bar keeps its minimum, and so, first, does the pane before it.
    const int latest = m_positions[bar + 1] - m_nBarThickness - m_minSizes[bar];
    const int earliest = m_positions[bar - 1] + m_nBarThickness + m_minSizes[bar - 1];
    m_nTrackPosition = std::max(std::min(wanted, latest), earliest);
    InvertTracker();
    if (m_bLiveDrag) {
        m_positions[bar] = m_nTrackPosition;
        ResizePanes();
    }
}

void CVARDOTreePropSheetSplitter::OnLButtonUp(UINT, CPoint) {
    if (m_nTrackIndex == 0 || GetCapture() != this)
        return;
    InvertTracker();
    ::ReleaseCapture();
    const auto bar = static_cast<std::size_t>(m_nTrackIndex);
    m_nTrackIndex = 0;
    m_positions[bar] = m_nTrackPosition;
    const int space = SpaceFor(RectInParent());
    if (space > 0)
        for (const std::size_t pane : {bar - 1, bar})
            m_weights[pane] =
                ScaleRounded(m_positions[pane + 1] - m_nBarThickness - m_positions[pane], kWeightTotal, space);
    ResizePanes();
}

LRESULT CVARDOTreePropSheetSplitter::OnSetCursor(WPARAM, LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT)
        return Default();
    ::SetCursor(Cursor());
    return TRUE;
}

// The panes are laid out anew after every move: nothing of the old picture is worth keeping.
LRESULT CVARDOTreePropSheetSplitter::OnWindowPosChanging(WPARAM, LPARAM lParam) {
    if (auto* position = reinterpret_cast<WINDOWPOS*>(lParam))
        position->flags |= SWP_NOCOPYBITS;
    return Default();
}
