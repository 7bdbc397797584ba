/*
 * Keeps a list of tab items beside the control's tabs, an item's place in the list being its tab
 * index. The two CreatePane forms make a page window and hand it to addTab; with
 * m_bLaterPagesWhenShown set, pages after the first stay objects without a window until MakePage
 * sends the private message that creates them. Activation runs from SetActiveTab through
 * SetActivePane, which hides the old page, makes and shows the new one and lets updateFrame choose
 * the frame's active view. RemoveAllItems frees the items, from OnDestroy or from the destructor.
 */
#include "app/ui/controls/CVARDOTabWnd.h"

#include "app/core/Guard.h"
#include "app/ui/controls/CVARDOTabItem.h"
#include "app/ui/controls/IVARDOTabPage.h"

#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CSplitterWnd.h"
#include "afxwin/docview/CView.h"
#include "afxwin/docview/DocViewCodes.h"

namespace {

// A page made later is made inside this message of the tab window's own: what the page's
// creation leaves to the default handling (the calibration view calls its sizing handler itself)
// then meets a message without a default action, not the one that asked for the page, such as
// the close command.
constexpr UINT kMakePageMessage = WM_APP + 0x0A11;
// Pages made from a class get ids from here on, one more for each page before them.
constexpr UINT kFirstPageId = 13576;
// The page area leaves the top of the tab window's client area to the tab strip.
constexpr int kPageTop = 32;

} // namespace

IMPLEMENT_DYNCREATE(CVARDOTabWnd, CMFCTabCtrl)

BEGIN_MESSAGE_MAP(CVARDOTabWnd, CMFCTabCtrl)
ON_WM_DESTROY()
ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdate)
ON_MESSAGE(kMakePageMessage, OnMakePage)
END_MESSAGE_MAP()

CVARDOTabWnd::CVARDOTabWnd() {
    ModifyTabStyle(STYLE_3D_ONENOTE);
    EnableActiveTabCloseButton(FALSE);
}

// TRUE leaves the tab control itself untouched, as its window may be gone by now. After OnDestroy
// the list is already empty and the call finds nothing to free.
CVARDOTabWnd::~CVARDOTabWnd() {
    RemoveAllItems(TRUE);
}

BOOL CVARDOTabWnd::Create(LPCSTR, LPCSTR, DWORD, const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID) {
    return CMFCTabCtrl::Create(GetTabStyle(), rect, pParentWnd, nID, m_bTabsAtBottom ? LOCATION_BOTTOM : LOCATION_TOP,
                               FALSE);
}

BOOL CVARDOTabWnd::Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return vardo::Guarded("CVARDOTabWnd::Create", FALSE, [&]() -> BOOL {
        if (pParentWnd == nullptr)
            return FALSE;
        m_bTabsAtBottom = TRUE;
        if (!CMFCTabCtrl::Create(style, rect, pParentWnd, nID, LOCATION_BOTTOM, FALSE)) {
            vardo::LogFailure("CVARDOTabWnd::Create - Failed to create tabled window");
            return FALSE;
        }
        if (auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd)) {
            // Taking away the sunken edge changes the frame's client area, so the layout is
            // computed again afterwards.
            frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
            frame->RecalcLayout();
        }
        return TRUE;
    });
}

CVARDOTabItem* CVARDOTabWnd::CreatePane(LPCSTR lpszCaption, CRuntimeClass* pClass, CCreateContext* pContext,
                                        HICON hIcon) {
    return createClassPane("CVARDOTabWnd", lpszCaption, pClass, pContext, hIcon, TRUE);
}

// Makes the page object, then its window unless the page may wait, then the tab. The page count is
// taken before the tab is added, so it is both the new page's index and the test for the first
// page, which gets its window at once and stays visible.
CVARDOTabItem* CVARDOTabWnd::createClassPane(const char* className, LPCSTR lpszCaption, CRuntimeClass* pClass,
                                             CCreateContext* pContext, HICON hIcon, BOOL bEnableLater) {
    const CString where = vardo::Where(className, "CreatePane");
    return vardo::Guarded(where, static_cast<CVARDOTabItem*>(nullptr), [&]() -> CVARDOTabItem* {
        CObject* object = pClass != nullptr ? pClass->CreateObject() : nullptr;
        // A null class gives a null object, and casting null gives null, so both failures end in
        // the same branch; deleting null there does nothing.
        auto* page = dynamic_cast<CWnd*>(object);
        if (page == nullptr) {
            delete object;
            vardo::LogFailure(where + " - Failed to create object");
            return nullptr;
        }
        const int before = GetItemCount();
        const BOOL later = before > 0 && m_bLaterPagesWhenShown;
        if (later) {
            // The context is copied because the caller's may be gone when the page gets its
            // window. The first one given is kept for the later pages that follow.
            if (pContext != nullptr && !m_laterContext)
                m_laterContext = *pContext;
        } else if (!createPageWindow(where, page, before, pContext)) {
            return nullptr;
        }
        CVARDOTabItem* item = addTab(page, lpszCaption, hIcon);
        if (item == nullptr) {
            // A waiting page has no window that could take it along, so it is deleted here when no
            // tab holds it.
            if (later)
                delete page;
            vardo::LogFailure(where + " - Failed to add tab");
            return nullptr;
        }
        if (later) {
            // OnMakePage finishes the work from these values: whether to enable the page before
            // hiding it, and which class name begins the failure lines.
            item->m_bWindowLater = TRUE;
            item->m_bEnableLater = bEnableLater;
            item->m_strMaker = className;
        } else if (before > 0) {
            if (bEnableLater)
                page->EnableWindow(TRUE);
            // The window was created with WS_VISIBLE in the same rectangle as the first page and
            // would cover it.
            page->ShowWindow(SW_HIDE);
        }
        return item;
    });
}

// On failure the page must not be used again by the caller: it is deleted here or has its deletion
// left to its own class.
BOOL CVARDOTabWnd::createPageWindow(const CString& where, CWnd* page, int index, CCreateContext* pContext) {
    CRect client;
    GetClientRect(&client);
    // With a client area of 400 by 300 the page covers 0, 32 to 400, 300; the page at index 2 gets
    // the id 13578.
    const CRect rect(0, kPageTop, client.right, client.bottom);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER;
    if (dynamic_cast<CSplitterWnd*>(GetParent()) != nullptr)
        style &= ~static_cast<DWORD>(WS_BORDER);
    // A view, a frame (the tree panes) or a tab window may delete itself when its creation
    // fails; any other window is ours.
    const bool deletesItself = dynamic_cast<CView*>(page) != nullptr || dynamic_cast<CFrameWnd*>(page) != nullptr ||
                               dynamic_cast<CVARDOTabWnd*>(page) != nullptr;
    if (!page->Create(nullptr, nullptr, style, rect, this, kFirstPageId + static_cast<UINT>(index), pContext)) {
        if (!deletesItself)
            delete page;
        vardo::LogFailure(where + " - Failed to create client area for tab view");
        return FALSE;
    }
    if (auto* tabs = dynamic_cast<CVARDOTabWnd*>(page))
        tabs->m_bAutoDelete = TRUE;
    return TRUE;
}

// Returns an existing page at once. For a waiting one SendMessage runs OnMakePage to its end
// before it returns, so the page pointer can travel back as the message result.
CWnd* CVARDOTabWnd::MakePage(int nIndex) {
    CVARDOTabItem* item = findTabItem(nIndex);
    if (item == nullptr || !item->m_bWindowLater)
        return item != nullptr ? item->GetWnd() : nullptr;
    return reinterpret_cast<CWnd*>(SendMessage(kMakePageMessage, static_cast<WPARAM>(nIndex), 0));
}

LRESULT CVARDOTabWnd::OnMakePage(WPARAM wParam, LPARAM) {
    return vardo::Guarded("CVARDOTabWnd::MakePage", LRESULT{0}, [&]() -> LRESULT {
        const int index = static_cast<int>(wParam);
        CVARDOTabItem* item = findTabItem(index);
        if (item == nullptr || !item->m_bWindowLater)
            return 0;
        // Cleared before the window is created, so a request arriving during creation does not
        // start a second one, and RemoveAllItems does not delete a page whose creation has already
        // failed.
        item->m_bWindowLater = FALSE;
        CWnd* page = item->m_pPane;
        // A page that failed is gone: the tab keeps its caption without a page.
        item->m_pPane = nullptr;
        if (!createPageWindow(vardo::Where(item->m_strMaker, "CreatePane"), page, index,
                              m_laterContext ? &*m_laterContext : nullptr))
            return 0;
        item->m_pPane = page;
        SetTabWnd(index, page);
        // The frame's initial update has already passed and will not come for this page, so the
        // page and its child windows are sent their own.
        if (m_bInitialUpdateDone) {
            page->SendMessage(WM_INITIALUPDATE, 0, 0);
            page->SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        }
        // SetActivePane asks for the page before it changes m_nActiveTab, so a page being
        // activated is also hidden here and then shown by SetActivePane.
        if (index != m_nActiveTab) {
            if (item->m_bEnableLater)
                page->EnableWindow(TRUE);
            page->ShowWindow(SW_HIDE);
        }
        return reinterpret_cast<LRESULT>(page);
    });
}

LRESULT CVARDOTabWnd::OnInitialUpdate(WPARAM, LPARAM) {
    m_bInitialUpdateDone = TRUE;
    return 0;
}

// The splitter comes from the caller and is not deleted here on failure. Its panes are the
// caller's to create.
CVARDOTabItem* CVARDOTabWnd::CreatePane(LPCSTR lpszCaption, int nRows, int nCols, CSplitterWnd* pSplitter, HICON hIcon,
                                        UINT nID) {
    return vardo::Guarded("CVARDOTabWnd::CreatePane", static_cast<CVARDOTabItem*>(nullptr), [&]() -> CVARDOTabItem* {
        if (pSplitter == nullptr)
            return nullptr;
        const int before = GetItemCount();
        if (!pSplitter->CreateStatic(this, nRows, nCols, WS_CHILD | WS_VISIBLE, nID)) {
            vardo::LogFailure("CVARDOTabWnd::CreatePane - FAiled to create client area for tab view");
            return nullptr;
        }
        CVARDOTabItem* item = addTab(pSplitter, lpszCaption, hIcon);
        if (item == nullptr) {
            vardo::LogFailure("CVARDOTabWnd::CreatePane - Failed to add tab");
            return nullptr;
        }
        if (before > 0) {
            pSplitter->EnableWindow(TRUE);
            pSplitter->ShowWindow(SW_HIDE);
        }
        return item;
    });
}

// Appends the item and the tab together, which keeps the list position and the tab index the same.
// The list owns the item; a null window or caption is refused before anything is added.
CVARDOTabItem* CVARDOTabWnd::addTab(CWnd* pWnd, LPCSTR lpszCaption, HICON hIcon) {
    return vardo::Guarded("CVARDOTabWnd::addTab", static_cast<CVARDOTabItem*>(nullptr), [&]() -> CVARDOTabItem* {
        if (pWnd == nullptr || lpszCaption == nullptr)
            return nullptr;
        auto* item = new CVARDOTabItem(this, lpszCaption);
        item->m_pPane = pWnd;
        m_items.AddTail(item);
        AddTab(pWnd, lpszCaption, static_cast<UINT>(-1), FALSE);
        const int index = GetItemCount() - 1;
        if (hIcon != nullptr)
            SetTabHicon(index, hIcon);
        item->m_nIndex = index;
        // Read back from the control, which may have made the new tab its active one without going
        // through SetActivePane.
        m_nActiveTab = CMFCTabCtrl::GetActiveTab();
        return item;
    });
}

CVARDOTabItem* CVARDOTabWnd::findTabItem(int nIndex) const {
    return vardo::Guarded("CVARDOTabWnd::findTabItem", static_cast<CVARDOTabItem*>(nullptr), [&]() -> CVARDOTabItem* {
        // The range is tested first because FindIndex gives a null position outside it, which
        // GetAt must not receive.
        if (nIndex < 0 || nIndex >= m_items.GetCount())
            return nullptr;
        return m_items.GetAt(m_items.FindIndex(nIndex));
    });
}

int CVARDOTabWnd::GetTabIndex(CWnd* pWnd) const {
    return vardo::Guarded("CVARDOTabWnd::GetTabIndex", -1, [&]() -> int {
        // A tab whose page failed to get its window holds a null pane, so a search for null would
        // otherwise find that tab. Unlike GetTabWnd, the search compares the stored pane and so
        // also finds a page still waiting for its window.
        if (pWnd == nullptr)
            return -1;
        int index = 0;
        for (POSITION position = m_items.GetHeadPosition(); position != nullptr; ++index)
            if (m_items.GetNext(position)->m_pPane == pWnd)
                return index;
        return -1;
    });
}

CWnd* CVARDOTabWnd::GetTabWnd(int nIndex) const {
    const CVARDOTabItem* item = findTabItem(nIndex);
    return item != nullptr ? item->GetWnd() : nullptr;
}

int CVARDOTabWnd::GetItemCount() const {
    return static_cast<int>(m_items.GetCount());
}

int CVARDOTabWnd::GetActiveTab() const {
    return m_nActiveTab;
}

int CVARDOTabWnd::GetActiveTabIndex() {
    return GetActiveTab();
}

// Asking for the tab already active succeeds without touching focus or frame; a disabled tab is
// refused before the shown page is hidden.
BOOL CVARDOTabWnd::SetActivePane(int nIndex, BOOL bFrameUpdate) {
    return vardo::Guarded("CVARDOTabWnd::SetActivePane", FALSE, [&]() -> BOOL {
        CVARDOTabItem* item = findTabItem(nIndex);
        if (item == nullptr)
            return FALSE;
        if (nIndex == m_nActiveTab)
            return TRUE;
        if (!item->m_bEnabled)
            return FALSE;
        if (CWnd* shown = GetTabWnd(m_nActiveTab))
            shown->ShowWindow(SW_HIDE);
        // The result may be null when the page could not be made. The tab is still activated then,
        // with an empty page area.
        CWnd* page = MakePage(nIndex);
        if (page != nullptr) {
            page->EnableWindow(TRUE);
            page->ShowWindow(SW_SHOW);
            page->SetFocus();
        }
        if (bFrameUpdate) {
            // Climbs to the nearest frame above; without one the loop ends at null, which
            // updateFrame refuses.
            CWnd* ancestor = GetParent();
            while (ancestor != nullptr && dynamic_cast<CFrameWnd*>(ancestor) == nullptr)
                ancestor = ancestor->GetParent();
            updateFrame(static_cast<CFrameWnd*>(ancestor), page);
        }
        // The base version is named on purpose: the override calls SetActivePane and would lead
        // back here.
        if (!CMFCTabCtrl::SetActiveTab(nIndex))
            return FALSE;
        m_nActiveTab = nIndex;
        return TRUE;
    });
}

BOOL CVARDOTabWnd::SetActiveTab(int iTab) {
    if (SetActivePane(iTab, TRUE))
        return TRUE;
    // A click moves the tab strip before it asks: a refused tab must not stay marked.
    if (m_nActiveTab >= 0 && CMFCTabCtrl::GetActiveTab() != m_nActiveTab)
        CMFCTabCtrl::SetActiveTab(m_nActiveTab);
    return FALSE;
}

CString CVARDOTabWnd::GetTabCaption(int nIndex) const {
    const CVARDOTabItem* item = findTabItem(nIndex);
    return item != nullptr ? item->GetCaption() : CString();
}

CString CVARDOTabWnd::GetActiveTabLabel() const {
    return GetTabCaption(GetActiveTab());
}

void CVARDOTabWnd::SetTabCaption(int nIndex, LPCSTR lpszText) {
    if (lpszText == nullptr || findTabItem(nIndex) == nullptr)
        return;
    SetTabLabel(nIndex, lpszText);
}

// The last two arguments ask for a new layout and for no activation of the tab being shown.
BOOL CVARDOTabWnd::ShowTabItem(int nIndex, BOOL bShow) {
    return ShowTab(nIndex, bShow, TRUE, FALSE);
}

// Enabling means showing here: FALSE hides the tab, and m_bEnabled, which IsTabEnabled and
// SetActivePane read, stays as it was.
void CVARDOTabWnd::EnableTabItem(int nIndex, BOOL bEnable) {
    if (findTabItem(nIndex) != nullptr)
        ShowTabItem(nIndex, bEnable);
}

BOOL CVARDOTabWnd::IsTabEnabled(int nIndex) const {
    const CVARDOTabItem* item = findTabItem(nIndex);
    return item != nullptr ? item->m_bEnabled : FALSE;
}

void CVARDOTabWnd::SetTabsAtBottom(BOOL bBottom) {
    m_bTabsAtBottom = bBottom;
    SetLocation(bBottom ? LOCATION_BOTTOM : LOCATION_TOP);
}

BOOL CVARDOTabWnd::RemoveAllItems(BOOL bKeepTabs) {
    return vardo::Guarded("CVARDOTabWnd::RemoveAllItems", FALSE, [&]() -> BOOL {
        if (!bKeepTabs) {
            RemoveAllTabs();
            m_nActiveTab = -1;
        }
        // A page that never got its window has no window to delete it: it goes with its item.
        for (POSITION position = m_items.GetHeadPosition(); position != nullptr;) {
            // GetNext moves the position on before the item is deleted, so the walk does not read
            // a freed item.
            CVARDOTabItem* item = m_items.GetNext(position);
            if (item->m_bWindowLater)
                delete item->m_pPane;
            delete item;
        }
        m_items.RemoveAll();
        return TRUE;
    });
}

// Descends until it meets a view: through a splitter's panes, through the active page of a nested
// tab window, or by asking a page that implements IVARDOTabPage.
BOOL CVARDOTabWnd::updateFrame(CFrameWnd* pFrame, CWnd* pWnd) {
    return vardo::Guarded("CVARDOTabWnd::updateFrame", FALSE, [&]() -> BOOL {
        if (pFrame == nullptr || pWnd == nullptr)
            return FALSE;
        if (auto* view = dynamic_cast<CView*>(pWnd)) {
            pFrame->SetActiveView(view, TRUE);
            return TRUE;
        }
        if (auto* splitter = dynamic_cast<CSplitterWnd*>(pWnd)) {
            CWnd* pane = splitter->GetActivePane();
            // The search runs when the splitter has no active pane, row by row, and stops at the
            // first enabled pane that leads to a view.
            for (int row = 0; pane == nullptr && row < splitter->GetRowCount(); ++row)
                for (int col = 0; col < splitter->GetColumnCount(); ++col) {
                    CWnd* candidate = splitter->GetPane(row, col);
                    if (candidate != nullptr && candidate->IsWindowEnabled() && updateFrame(pFrame, candidate))
                        return TRUE;
                }
            if (pane == nullptr)
                pane = splitter->GetPane(0, 0);
            if (auto* view = dynamic_cast<CView*>(pane))
                pFrame->SetActiveView(view, TRUE);
            return FALSE;
        }
        if (auto* tabs = dynamic_cast<CVARDOTabWnd*>(pWnd)) {
            // GetTabWnd rather than MakePage, so a frame update does not create a waiting page.
            CWnd* page = tabs->GetTabWnd(tabs->GetActiveTab());
            return page != nullptr && tabs->updateFrame(pFrame, page);
        }
        if (auto* page = dynamic_cast<IVARDOTabPage*>(pWnd))
            return page->ActivateInFrame(pFrame);
        return FALSE;
    });
}

void CVARDOTabWnd::OnDestroy() {
    if (!RemoveAllItems(TRUE))
        vardo::LogFailure("CVARDOTabWnd::OnDestroy - Failed to remove all items");
    CMFCTabCtrl::OnDestroy();
}

// The last call the window makes on its object; nothing may touch the members after the delete.
void CVARDOTabWnd::PostNcDestroy() {
    if (m_bAutoDelete)
        delete this;
}
