#include "app/ui/framework/CVARDOResizableDlg.h"

#include "afxwin/gdi/CDC.h"
#include "afxwin/window/MoreUserCodes.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"

BEGIN_MESSAGE_MAP(CVARDOResizableDlg, CVARDOBaseDlg)
ON_WM_GETMINMAXINFO()
ON_WM_SIZE()
ON_WM_DESTROY()
ON_WM_CREATE()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CVARDOResizableDlg::CVARDOResizableDlg() {
    Initialize();
}

CVARDOResizableDlg::CVARDOResizableDlg(UINT nIDTemplate, CWnd* pParentWnd) : CVARDOBaseDlg(nIDTemplate, pParentWnd) {
    Initialize();
}

CVARDOResizableDlg::CVARDOResizableDlg(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : CVARDOBaseDlg(lpszTemplateName, pParentWnd) {
    Initialize();
}

CVARDOResizableDlg::~CVARDOResizableDlg() = default;

BOOL CVARDOResizableDlg::Initialize() {
    return vardo::Guarded("CVARDOResizableDlg::Initialize", FALSE, [&]() -> BOOL {
        m_pApp = IVARDOApplication::Running();
        if (m_pApp != nullptr)
            return TRUE;
        vardo::LogFailure("CVARDOResizableDlg::Initialize - Fasiled to get main application");
        return FALSE;
    });
}

int CVARDOResizableDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    return vardo::Guarded("CVARDOResizableDlg::OnCreate", -1, [&] {
        if (CVARDOBaseDlg::OnCreate(lpCreateStruct) == -1)
            return -1;
        CRect rect;
        GetClientRect(&rect);
        ModifyStyle(DS_MODALFRAME, WS_POPUP | WS_THICKFRAME);
        ::AdjustWindowRectEx(&rect, GetStyle(), GetMenuHandle() != nullptr, GetExStyle());
        SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
        return CreateGrip() ? 0 : -1;
    });
}

BOOL CVARDOResizableDlg::OnInitDialog() {
    return vardo::Guarded("CVARDOResizableDlg::OnInitDialog", FALSE, [&]() -> BOOL {
        CVARDOBaseDlg::OnInitDialog();
        CRect rect;
        GetWindowRect(&rect);
        SetMinTrackSize(rect.Size()); // never smaller than it opened
        PlaceGrip();
        m_bInitDone = TRUE;
        return TRUE;
    });
}

void CVARDOResizableDlg::OnSize(UINT nType, int cx, int cy) {
    CVARDOBaseDlg::OnSize(nType, cx, cy);
    vardo::Guarded("CVARDOResizableDlg::OnSize", false, [&] {
        // Another window maximised or restored: nothing of this one changed.
        if (nType == SIZE_MAXSHOW || nType == SIZE_MAXHIDE || !m_bInitDone)
            return true;
        PlaceGrip();
        ArrangeLayout();
        return true;
    });
}

void CVARDOResizableDlg::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    vardo::Guarded("CVARDOResizableDlg::OnGetMinMaxInfo", false, [&] {
        if (m_bInitDone)
            FillMinMaxInfo(lpMMI);
        return true;
    });
}

void CVARDOResizableDlg::LimitToDesktop(bool keepHeight) {
    constexpr int kMaximizedHeight = 100;
    CRect window;
    GetWindowRect(&window);
    CRect desktop;
    CWnd::GetDesktopWindow()->GetClientRect(&desktop);
    SetMaxTrackSize(CSize(desktop.Width(), keepHeight ? window.Height() : desktop.Height()));
    desktop.bottom = desktop.top + kMaximizedHeight;
    SetMaximizedRect(desktop);
}

void CVARDOResizableDlg::GrowInHeightOnly() {
    CRect window;
    GetWindowRect(&window);
    LimitToDesktop(false);
    CRect desktop;
    CWnd::GetDesktopWindow()->GetClientRect(&desktop);
    SetMaxTrackSize(CSize(window.Width(), desktop.Height()));
}

void CVARDOResizableDlg::EnableSaveRestore(LPCSTR pszSection, BOOL bRectOnly) {
    vardo::Guarded("CVARDOResizableDlg::EnableSaveRestore", false, [&] {
        m_strSection = pszSection;
        m_bEnableSaveRestore = TRUE;
        m_bRectOnly = bRectOnly;
        LoadWindowPlacement(m_strSection, m_bRectOnly);
        return true;
    });
}

void CVARDOResizableDlg::OnDestroy() {
    vardo::Guarded("CVARDOResizableDlg::OnDestroy", false, [&] {
        if (m_bEnableSaveRestore)
            SaveWindowPlacement(m_strSection, m_bRectOnly);
        RemoveAllAnchors();
        return true;
    });
    CVARDOBaseDlg::OnDestroy();
}

BOOL CVARDOResizableDlg::OnEraseBkgnd(CDC* pDC) {
    if (pDC != nullptr) // the layer may erase without a DC; there is nothing to clip then
        ClipChildren(pDC);
    return CVARDOBaseDlg::OnEraseBkgnd(pDC);
}
