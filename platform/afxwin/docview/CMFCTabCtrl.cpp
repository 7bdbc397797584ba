/*
 * Keeps a QTabBar and a list of page window handles in step, so that one index names a tab in
 * both. A user's click comes in through the bar's signal and code calls SetActiveTab directly;
 * both end in ShowActivePage, which shows one page and hides the others. Changes made here to the
 * bar's tabs or current tab run with its signals blocked, so they do not come back as activations.
 * RecalcLayout places strip and pages and finishes with ShowActivePage, which is how added,
 * removed or hidden tabs take effect.
 */
#include "afxwin/docview/CMFCTabCtrl.h"

#include "afxwin/window/Cursors.h"
#include "afxwin/window/InputState.h"
#include "afxwin/window/QtText.h"
#include "afxwin/window/WindowHost.h"
#include "afxwin/window/WindowTable.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <vector>

IMPLEMENT_DYNCREATE(CMFCTabCtrl, CWnd)

BEGIN_MESSAGE_MAP(CMFCTabCtrl, CWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

struct CMFCTabCtrl::Impl {
    QTabBar* bar = nullptr;
    // Handles only; an entry is null while its page object has no window yet.
    std::vector<HWND> pages; // by tab index

    // A valid index also means the bar exists, because AddTab stores no page without one. Methods
    // that pass this check therefore use the bar without testing it.
    bool Valid(int index) const { return index >= 0 && static_cast<std::size_t>(index) < pages.size(); }
};

CMFCTabCtrl::CMFCTabCtrl() : m_impl(std::make_unique<Impl>()) {}

CMFCTabCtrl::~CMFCTabCtrl() = default;

BOOL CMFCTabCtrl::Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID, Location location, BOOL bCloseBtn) {
    if (pParentWnd == nullptr ||
        !CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParentWnd, nID))
        return FALSE;
    m_style = style;
    m_bCloseButton = bCloseBtn;
    afxwin::WindowRecord* record = afxwin::FindWindowRecord(m_hWnd);
    m_impl->bar = new QTabBar(record->widget);
    // The tab strip is no window of its own: a click on a tab is the tab window's mouse input,
    // so that a tab window class sees the button's release after the tab it activated.
    record->host->WatchMouseOf(m_impl->bar);
    m_impl->bar->setDrawBase(true);
    m_impl->bar->setExpanding(false);
    QObject::connect(m_impl->bar, &QTabBar::currentChanged, m_impl->bar, [this](int index) {
        // QTabBar reports -1 when no tab is current, and then there is no page to activate.
        if (index >= 0)
            SetActiveTab(index);
    });
    SetLocation(location);
    m_impl->bar->show();
    return TRUE;
}

void CMFCTabCtrl::AddTab(CWnd* pTabWnd, LPCSTR lpszTabLabel, UINT, BOOL) {
    if (pTabWnd == nullptr || m_impl->bar == nullptr)
        return;
    if (pTabWnd->m_hWnd != nullptr && (pTabWnd->GetParent() == nullptr || pTabWnd->GetParent()->m_hWnd != m_hWnd))
        pTabWnd->SetParent(this);
    m_impl->pages.push_back(pTabWnd->m_hWnd);
    // The first tab added becomes current at once and would signal; blocked, it becomes active
    // without a call to SetActiveTab, and RecalcLayout shows its page.
    const QSignalBlocker quiet(m_impl->bar);
    m_impl->bar->addTab(afxwin::ToQString(lpszTabLabel != nullptr ? lpszTabLabel : ""));
    if (m_impl->bar->currentIndex() < 0)
        m_impl->bar->setCurrentIndex(0);
    RecalcLayout();
}

BOOL CMFCTabCtrl::SetTabWnd(int iTab, CWnd* pTabWnd) {
    if (!m_impl->Valid(iTab) || pTabWnd == nullptr || pTabWnd->m_hWnd == nullptr)
        return FALSE;
    if (pTabWnd->GetParent() == nullptr || pTabWnd->GetParent()->m_hWnd != m_hWnd)
        pTabWnd->SetParent(this);
    m_impl->pages[static_cast<std::size_t>(iTab)] = pTabWnd->m_hWnd;
    RecalcLayout();
    return TRUE;
}

BOOL CMFCTabCtrl::RemoveTab(int iTab, BOOL bRecalcLayout) {
    if (!m_impl->Valid(iTab))
        return FALSE;
    // Both lists drop the same index, otherwise every later tab would show its neighbour's page.
    // The bar may pick a new current tab silently, so a caller that passes FALSE for bRecalcLayout
    // has to lay out afterwards to bring up its page.
    m_impl->pages.erase(m_impl->pages.begin() + iTab);
    {
        const QSignalBlocker quiet(m_impl->bar);
        m_impl->bar->removeTab(iTab);
    }
    if (bRecalcLayout)
        RecalcLayout();
    return TRUE;
}

void CMFCTabCtrl::RemoveAllTabs() {
    // Going from the last tab down leaves the remaining indices unchanged, and the layout runs
    // once at the end.
    while (!m_impl->pages.empty())
        RemoveTab(static_cast<int>(m_impl->pages.size()) - 1, FALSE);
    RecalcLayout();
}

int CMFCTabCtrl::GetTabsNum() const {
    return static_cast<int>(m_impl->pages.size());
}

int CMFCTabCtrl::GetVisibleTabsNum() const {
    int visible = 0;
    for (int i = 0; i < GetTabsNum(); ++i)
        visible += IsTabVisible(i) ? 1 : 0;
    return visible;
}

CWnd* CMFCTabCtrl::GetTabWnd(int iTab) const {
    return m_impl->Valid(iTab) ? CWnd::FromHandle(m_impl->pages[static_cast<std::size_t>(iTab)]) : nullptr;
}

int CMFCTabCtrl::GetTabFromHwnd(HWND hWnd) const {
    // A null handle must match nothing, since tabs still waiting for their window hold null too.
    for (int i = 0; i < GetTabsNum(); ++i)
        if (hWnd != nullptr && m_impl->pages[static_cast<std::size_t>(i)] == hWnd)
            return i;
    return -1;
}

int CMFCTabCtrl::GetActiveTab() const {
    return m_impl->bar != nullptr && !m_impl->pages.empty() ? m_impl->bar->currentIndex() : -1;
}

CWnd* CMFCTabCtrl::GetActiveWnd() const {
    return GetTabWnd(GetActiveTab());
}

BOOL CMFCTabCtrl::SetActiveTab(int iTab) {
    if (!m_impl->Valid(iTab))
        return FALSE;
    {
        // After a click the bar is already on this tab and setCurrentIndex changes nothing; after
        // a call from code the blocked signal keeps this method from being entered a second time.
        const QSignalBlocker quiet(m_impl->bar);
        m_impl->bar->setCurrentIndex(iTab);
    }
    ShowActivePage();
    return TRUE;
}

BOOL CMFCTabCtrl::ShowTab(int iTab, BOOL bShow, BOOL bRecalcLayout, BOOL bActivate) {
    if (!m_impl->Valid(iTab))
        return FALSE;
    {
        // Hiding the current tab makes the bar move to another one. With the signal blocked
        // SetActiveTab is not called for it, and the page follows in RecalcLayout.
        const QSignalBlocker quiet(m_impl->bar);
        m_impl->bar->setTabVisible(iTab, bShow != FALSE);
    }
    if (bShow && bActivate)
        SetActiveTab(iTab);
    if (bRecalcLayout)
        RecalcLayout();
    return TRUE;
}

BOOL CMFCTabCtrl::IsTabVisible(int iTab) const {
    return m_impl->Valid(iTab) && m_impl->bar->isTabVisible(iTab);
}

BOOL CMFCTabCtrl::SetTabLabel(int iTab, const CString& strLabel) {
    if (!m_impl->Valid(iTab))
        return FALSE;
    m_impl->bar->setTabText(iTab, afxwin::ToQString(static_cast<LPCSTR>(strLabel)));
    return TRUE;
}

BOOL CMFCTabCtrl::GetTabLabel(int iTab, CString& strLabel) const {
    if (!m_impl->Valid(iTab))
        return FALSE;
    strLabel = afxwin::FromQString(m_impl->bar->tabText(iTab)).c_str();
    return TRUE;
}

BOOL CMFCTabCtrl::SetTabHicon(int iTab, HICON hIcon) {
    if (!m_impl->Valid(iTab))
        return FALSE;
    m_impl->bar->setTabIcon(iTab, hIcon != nullptr ? afxwin::IconOf(hIcon) : QIcon());
    return TRUE;
}

void CMFCTabCtrl::SetLocation(Location location) {
    m_location = location;
    if (m_impl->bar != nullptr)
        m_impl->bar->setShape(location == LOCATION_BOTTOM ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
    RecalcLayout();
}

void CMFCTabCtrl::RecalcLayout() {
    if (m_impl->bar == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int height = m_impl->bar->sizeHint().height();
    // With a client height of 200 and a strip of 24, a bottom strip starts at 176 and the pages
    // fill 0 to 176; a top strip starts at 0 and the pages at 24.
    const int barTop = m_location == LOCATION_BOTTOM ? client.Height() - height : 0;
    m_impl->bar->setGeometry(0, barTop, client.Width(), height);
    const int pageTop = m_location == LOCATION_BOTTOM ? 0 : height;
    // Hidden pages are sized as well, so switching tabs only has to change visibility. A client
    // area lower than the strip gives pages of height 0, not a negative one.
    for (HWND page : m_impl->pages)
        ::SetWindowPos(page, nullptr, 0, pageTop, client.Width(), std::max(client.Height() - height, 0),
                       SWP_NOZORDER | SWP_NOACTIVATE);
    ShowActivePage();
}

void CMFCTabCtrl::ShowActivePage() {
    const int active = GetActiveTab();
    // With no active tab the index is -1 and every page is hidden. SW_SHOWNA shows the page
    // without activating it, so the focus is moved separately where that is wanted.
    for (int i = 0; i < GetTabsNum(); ++i)
        ::ShowWindow(m_impl->pages[static_cast<std::size_t>(i)], i == active ? SW_SHOWNA : SW_HIDE);
}

void CMFCTabCtrl::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

BOOL CMFCTabCtrl::PreTranslateMessage(MSG* pMsg) {
    const afxwin::InputState& input = afxwin::InputState::Instance();
    // A negative key state means the key is down.
    if (pMsg->message != WM_KEYDOWN || pMsg->wParam != VK_TAB || input.KeyState(VK_CONTROL) >= 0)
        return CWnd::PreTranslateMessage(pMsg);
    const int next = ShownTabFrom(input.KeyState(VK_SHIFT) < 0 ? -1 : 1);
    if (next < 0)
        return FALSE;
    // When the active tab is the only one shown, the search comes back to it: nothing is
    // activated, but the key is still consumed and the page gets the focus.
    if (next != GetActiveTab())
        SetActiveTab(next);
    // The page that had the focus may be hidden now: the keys go on in the page shown.
    if (CWnd* page = GetActiveWnd())
        page->SetFocus();
    return TRUE;
}

int CMFCTabCtrl::ShownTabFrom(int step) const {
    const int count = GetTabsNum();
    const int active = GetActiveTab();
    // The last distance, count, lands on the active tab itself, so it is tried after all others.
    // Without tabs the loop never runs and nothing is divided by zero.
    for (int distance = 1; distance <= count; ++distance) {
        // The remainder of a negative number is negative in C++, hence the added count: from tab 0
        // of 4 with step -1, -1 % 4 is -1, plus 4 gives 3, the last tab.
        const int index = ((active + step * distance) % count + count) % count;
        if (IsTabVisible(index))
            return index;
    }
    return -1;
}
