#include "app/ui/framework/CVARDOTreePropSheetEx.h"

#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/window/MoreUserCodes.h"
#include "app/ui/framework/CVARDOTreePropSheetResizableLibHook.h"
#include "app/ui/framework/CVARDOTreePropSheetSplitter.h"
#include "app/ui/framework/WindowRectIn.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVARDOTreePropSheetEx, CVARDOTreePropSheetBase)

BEGIN_MESSAGE_MAP(CVARDOTreePropSheetEx, CVARDOTreePropSheetBase)
ON_WM_CREATE()
ON_MESSAGE(WM_CONTEXTMENU, OnContextMenu)
ON_MESSAGE(WM_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

const CSize kNotSet(-1, -1);

} // namespace

CVARDOTreePropSheetEx::CVARDOTreePropSheetEx() {
    Defaults();
}

CVARDOTreePropSheetEx::CVARDOTreePropSheetEx(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CVARDOTreePropSheetBase(nIDCaption, pParentWnd, iSelectPage) {
    Defaults();
}

CVARDOTreePropSheetEx::CVARDOTreePropSheetEx(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CVARDOTreePropSheetBase(pszCaption, pParentWnd, iSelectPage) {
    Defaults();
}

// The hook leaves the sheet's window before the sheet's members go.
CVARDOTreePropSheetEx::~CVARDOTreePropSheetEx() {
    m_pResizableHook.reset();
}

void CVARDOTreePropSheetEx::Defaults() {
    m_psh.dwFlags &= ~PSH_HASHELP;
    SetSkipItemsWithoutPage(false);
}

bool CVARDOTreePropSheetEx::SetResizable(bool bResizable) {
    if (GetSafeHwnd() != nullptr)
        return false;
    m_bResizable = bResizable;
    return true;
}

bool CVARDOTreePropSheetEx::SetPaneMinimumSizes(int nTree, int nFrame) {
    if (GetSafeHwnd() != nullptr)
        return false;
    m_nPaneMinimumTree = nTree;
    m_nPaneMinimumFrame = nFrame;
    return true;
}

void CVARDOTreePropSheetEx::GetPaneMinimumSizes(int* pTree, int* pFrame) const {
    if (pTree != nullptr)
        *pTree = m_nPaneMinimumTree;
    if (pFrame != nullptr)
        *pFrame = m_nPaneMinimumFrame;
}

bool CVARDOTreePropSheetEx::SetSplitterBarWidth(int nWidth) {
    if (GetSafeHwnd() != nullptr)
        return false;
    m_nSplitterBarWidth = nWidth;
    return true;
}

bool CVARDOTreePropSheetEx::SetPageTreeWidth(int nWidth) {
    if (nWidth < 0 || (GetSafeHwnd() != nullptr && !m_bResizable))
        return false;
    if (GetSafeHwnd() == nullptr || m_pSplitter == nullptr)
        return GetSafeHwnd() == nullptr ? CVARDOTreePropSheetBase::SetPageTreeWidth(nWidth) : true;
    // The frame takes what the tree leaves of both panes.
    const int both = m_pSplitter->GetPaneRect(0).Width() + m_pSplitter->GetPaneRect(1).Width();
    const int sizes[] = {nWidth, std::max(0, both - nWidth)};
    m_pSplitter->SetPaneSizes(sizes);
    return true;
}

void CVARDOTreePropSheetEx::SetMinimumSize(CSize size) {
    m_sizeMinimum = size;
    ApplyTrackSizes();
}

void CVARDOTreePropSheetEx::SetMaximumSize(CSize size) {
    m_sizeMaximum = size;
    ApplyTrackSizes();
}

void CVARDOTreePropSheetEx::SetSplitterDraggable(bool bDraggable) {
    m_bSplitterDraggable = bDraggable;
    if (m_pSplitter != nullptr)
        m_pSplitter->SetDraggable(bDraggable);
}

void CVARDOTreePropSheetEx::SetTreeResizesWithSheet(bool bResizes) {
    m_bTreeResizesWithSheet = bResizes;
    if (m_pSplitter != nullptr) {
        const bool frozen[] = {!bResizes, false};
        m_pSplitter->SetFrozenPanes(frozen);
    }
}

void CVARDOTreePropSheetEx::SetLiveSplitter(bool bLive) {
    m_bLiveSplitter = bLive;
    if (m_pSplitter != nullptr)
        m_pSplitter->SetLiveDrag(bLive);
}

CVARDOTreePropSheetSplitter* CVARDOTreePropSheetEx::CreateSplitter() {
    const int minimums[] = {m_nPaneMinimumTree, m_nPaneMinimumFrame};
    return new CVARDOTreePropSheetSplitter(2, CVARDOTreePropSheetSplitter::kSideBySide, minimums, m_nSplitterBarWidth);
}

CVARDOTreePropSheetResizableLibHook* CVARDOTreePropSheetEx::CreateResizableHook() {
    return new CVARDOTreePropSheetResizableLibHook(this);
}

// A resizable pop-up sheet gets a sizing frame around the client area it has.
int CVARDOTreePropSheetEx::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CVARDOTreePropSheetBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_bResizable || !(GetStyle() & WS_POPUP))
        return 0;
    CRect rect;
    GetClientRect(&rect);
    ModifyStyle(DS_MODALFRAME, WS_POPUP | WS_THICKFRAME);
    ::AdjustWindowRectEx(&rect, GetStyle(), GetMenuHandle() != nullptr, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return 0;
}

BOOL CVARDOTreePropSheetEx::OnInitDialog() {
    CVARDOTreePropSheetBase::OnInitDialog();
    if (IsTreeMode() && m_bResizable && GetPageTree() != nullptr && GetPageFrame() != nullptr)
        CreateSplitterOverTreeAndFrame();
    if (m_bResizable) {
        m_pResizableHook.reset(CreateResizableHook());
        if (m_pResizableHook != nullptr) {
            m_pResizableHook->Initialize();
            ApplyTrackSizes();
        }
    }
    return TRUE;
}

void CVARDOTreePropSheetEx::CreateSplitterOverTreeAndFrame() {
    CWnd* tree = GetPageTree();
    CWnd* frame = GetPageFrame()->GetFrameWindow();
    const CRect treeRect = WindowRectIn(this, tree);
    const CRect frameRect = WindowRectIn(this, frame);
    CRect both;
    both.UnionRect(&treeRect, &frameRect);
    m_pSplitter.reset(CreateSplitter());
    if (m_pSplitter == nullptr || !m_pSplitter->Create(this, both, CVARDOTreePropSheetSplitter::kFirstPaneId))
        return;
    // Under the panes it lays out, so that they take their clicks and it shows only between them.
    ::SetWindowPos(m_pSplitter->GetSafeHwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_pSplitter->SetPane(0, tree);
    m_pSplitter->SetPane(1, frame);
    const int sizes[] = {treeRect.Width(), frameRect.Width()};
    m_pSplitter->SetPaneSizes(sizes);
    SetTreeResizesWithSheet(m_bTreeResizesWithSheet);
    SetLiveSplitter(m_bLiveSplitter);
    SetSplitterDraggable(m_bSplitterDraggable);
}

// The least size leaves both panes their minimum beside the bar; the largest is never below it.
void CVARDOTreePropSheetEx::ApplyTrackSizes() {
    if (GetSafeHwnd() == nullptr || m_pResizableHook == nullptr)
        return;
    CSize minimum = m_sizeMinimum;
    if (minimum != kNotSet) {
        minimum.cx =
            std::max(minimum.cx, static_cast<LONG>(m_nPaneMinimumTree + m_nPaneMinimumFrame + m_nSplitterBarWidth));
        m_pResizableHook->SetMinTrackSize(minimum);
    }
    if (m_sizeMaximum != kNotSet)
        m_pResizableHook->SetMaxTrackSize(
            CSize(std::max(m_sizeMaximum.cx, minimum.cx), std::max(m_sizeMaximum.cy, minimum.cy)));
}

bool CVARDOTreePropSheetEx::IsOver(CWnd* pWnd, CPoint point) {
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr)
        return false;
    CRect rect;
    pWnd->GetWindowRect(&rect);
    return rect.PtInRect(point) != FALSE;
}

LRESULT CVARDOTreePropSheetEx::OnContextMenu(WPARAM, LPARAM lParam) {
    switch (m_nContextMenuMode) {
    case kContextMenuNone:
        return 0;
    case kContextMenuNotOverTreeOrFrame: {
        const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        CVARDOPropPageFrame* frame = GetPageFrame();
        if (IsOver(GetPageTree(), point) || (frame != nullptr && IsOver(frame->GetFrameWindow(), point)))
            return 0;
        return Default();
    }
    default:
        return Default();
    }
}

LRESULT CVARDOTreePropSheetEx::OnHelp(WPARAM wParam, LPARAM lParam) {
    CPropertyPage* page = GetActivePage();
    if (page == nullptr || page->GetSafeHwnd() == nullptr)
        return Default();
    page->SendMessage(WM_HELP, wParam, lParam);
    return TRUE;
}
