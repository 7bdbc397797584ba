#include "app/ui/framework/CVARDOResizableSheetHook.h"

#include "afxwin/controls/CTabCtrl.h"
#include "afxwin/dialogs/DialogCodes.h"
#include "afxwin/docview/CWinApp.h"
#include "afxwin/window/MoreUserCodes.h"
#include "app/ui/framework/WindowRectIn.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVARDOResizableSheetHook, CVARDOHookWnd)

namespace {

// OK, Cancel, Apply, Help, Back, Next, Finish.
constexpr UINT kButtons[] = {IDOK, IDCANCEL, 0x3021, IDHELP, 0x3023, 0x3024, 0x3025};
constexpr UINT kWizardSeparator = 0x3026;

} // namespace

CVARDOResizableSheetHook::CVARDOResizableSheetHook(CPropertySheet* pSheet) : m_pSheet(pSheet) {}

CVARDOResizableSheetHook::~CVARDOResizableSheetHook() = default;

BOOL CVARDOResizableSheetHook::IsWizardSheet() const {
    return (m_pSheet->m_psh.dwFlags & PSH_WIZARD) != 0;
}

BOOL CVARDOResizableSheetHook::Initialize() {
    HookWindow(m_pSheet);
    if (m_pSheet->GetStyle() & WS_POPUP)
        CreateGripEx(TRUE, TRUE, FALSE);
    CRect rect;
    m_pSheet->GetWindowRect(&rect);
    SetMinTrackSize(rect.Size());
    PresetLayout();
    if (CWnd* tab = m_pSheet->GetTabControl())
        tab->ModifyStyle(0, WS_CLIPSIBLINGS);
    return TRUE;
}

CRect CVARDOResizableSheetHook::RectInSheet(CWnd* pChild) const {
    return WindowRectIn(m_pSheet, pChild);
}

void CVARDOResizableSheetHook::PresetLayout() {
    AnchorTabRow();
    MeasurePageOffsets();
    AnchorButtons();
}

void CVARDOResizableSheetHook::AnchorTabRow() {
    if (InWizardMode()) {
        if (CWnd* tab = m_pSheet->GetTabControl())
            tab->ShowWindow(SW_HIDE);
        AddAnchor(kWizardSeparator, AnchorBottomLeft, AnchorBottomRight);
    } else {
        AddAnchor(AFX_IDC_TAB_CONTROL, AnchorTopLeft, AnchorBottomRight);
    }
    AddAnchorCallback(kActivePageCallback);
}

void CVARDOResizableSheetHook::MeasurePageOffsets() {
    CRect client;
    GetTotalClientRect(&client);
    if (CPropertyPage* page = m_pSheet->GetActivePage(); page != nullptr && page->GetSafeHwnd() != nullptr) {
        const CRect rect = RectInSheet(page);
        m_sizePageTL = rect.TopLeft() - client.TopLeft();
        m_sizePageBR = rect.BottomRight() - client.BottomRight();
    }
}

void CVARDOResizableSheetHook::AnchorButtons() {
    for (const UINT id : kButtons)
        if (m_pSheet->GetDlgItem(static_cast<int>(id)) != nullptr)
            AddAnchor(id, AnchorBottomRight);
}

BOOL CVARDOResizableSheetHook::ResolveCallbackAnchor(LayoutInfo& layout) {
    if (layout.nCallbackID != kActivePageCallback)
        return CVARDOResizableLayout::ResolveCallbackAnchor(layout);
    CPropertyPage* page = m_pSheet->GetActivePage();
    if (page == nullptr || page->GetSafeHwnd() == nullptr)
        return FALSE;
    layout.hWnd = page->GetSafeHwnd();
    layout.sizeTypeTL = AnchorTopLeft;
    layout.sizeTypeBR = AnchorBottomRight;
    CTabCtrl* tab = m_pSheet->GetTabControl();
    if (InWizardMode() || tab == nullptr) {
        layout.sizeMarginTL = m_sizePageTL;
        layout.sizeMarginBR = m_sizePageBR;
        return TRUE;
    }
    CRect client;
    GetTotalClientRect(&client);
    CRect display = RectInSheet(tab);
    tab->AdjustRect(FALSE, &display);
    layout.sizeMarginTL = display.TopLeft() - client.TopLeft();
    layout.sizeMarginBR = display.BottomRight() - client.BottomRight();
    return TRUE;
}

void CVARDOResizableSheetHook::EnableSaveRestore(LPCSTR pszSection, BOOL bRectOnly, BOOL bWithPage) {
    m_strSection = pszSection;
    m_bEnableSaveRestore = TRUE;
    m_bRectOnly = bRectOnly;
    m_bSavePage = bWithPage;
    LoadWindowPlacement(m_strSection, m_bRectOnly);
    const int page = static_cast<int>(AfxGetApp()->GetProfileInt(m_strSection, kActivePageEntry, 0));
    // A page the sheet does not have (a saved number from another set of pages) is no choice.
    if (m_bSavePage && page >= 0 && page < m_pSheet->GetPageCount()) {
        m_pSheet->SetActivePage(page);
        ArrangeLayout();
    }
}

void CVARDOResizableSheetHook::SavePlacement() {
    SaveWindowPlacement(m_strSection, m_bRectOnly);
    if (!m_bSavePage)
        return;
    CTabCtrl* tab = m_pSheet->GetTabControl();
    const int current = tab != nullptr ? tab->GetCurSel() : 0;
    AfxGetApp()->WriteProfileInt(m_strSection, kActivePageEntry, current < 0 ? 0 : current);
}

int CVARDOResizableSheetHook::GetMinimumWidth() {
    CRect client;
    m_pSheet->GetClientRect(&client);
    int farthestLeft = 0;
    int nearestRight = client.Width();
    bool any = false;
    for (const UINT id : kButtons) {
        CWnd* button = m_pSheet->GetDlgItem(static_cast<int>(id));
        if (button == nullptr || !button->IsWindowVisible())
            continue;
        const CRect rect = RectInSheet(button);
        farthestLeft = std::max(farthestLeft, client.right - rect.left);
        nearestRight = std::min(nearestRight, static_cast<int>(client.right - rect.right));
        any = true;
    }
    return (any ? farthestLeft + nearestRight : 0) + 2 * ::GetSystemMetrics(SM_CXFRAME) /* the sizing frame */;
}

void CVARDOResizableSheetHook::OnSize(UINT nType) {
    if (nType == SIZE_MAXIMIZED)
        ReleaseGripShow(&m_dwGripTempState, 1);
    else if (nType == SIZE_MAXSHOW || nType == SIZE_MAXHIDE)
        return; // another window was maximised or restored: nothing of this one changed
    else
        RequestGripShow(&m_dwGripTempState, 1);
    if (m_wndGrip.GetSafeHwnd() != nullptr)
        UpdateGrip();
    ArrangeLayout();
}

LRESULT CVARDOResizableSheetHook::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        if (m_bEnableSaveRestore)
            SavePlacement();
        RemoveAllAnchors();
        return Default();
    case WM_SIZE: {
        const LRESULT result = Default();
        OnSize(static_cast<UINT>(wParam));
        return result;
    }
    case WM_ERASEBKGND:
        if (wParam != 0)
            EraseBackground(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        return 0;
    case WM_GETMINMAXINFO:
        FillMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return Default();
    default:
        return Default();
    }
}
