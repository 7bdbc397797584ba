// A tab window (over a QTabBar): tabs at the bottom or top, each with a page window that fills
// the rest; only the active page shows. A click on a tab calls SetActiveTab, so a derived tab
// window that replaces it sees every activation. Tabs are shown, hidden and labelled by index.
// Ctrl+Tab and Ctrl+Shift+Tab, pressed inside the tab window, activate the next or previous
// shown tab the same way.
#pragma once

#include "afx/CString.h"
#include "afxwin/window/CWnd.h"

#include <memory>

class CMFCTabCtrl : public CWnd {
    DECLARE_DYNCREATE(CMFCTabCtrl)
public:
    enum Style {
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_3D_ONENOTE = 4,
        STYLE_3D_VS2005 = 5,
        STYLE_3D_ROUNDED = 6,
        STYLE_3D_ROUNDED_SCROLL = 7,
    };
    enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

    CMFCTabCtrl();
    ~CMFCTabCtrl() override;

    BOOL Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID, Location location = LOCATION_BOTTOM,
                BOOL bCloseBtn = FALSE);
    // The page window becomes the tab's; the first tab becomes the active one. A page object
    // whose window is not made yet holds the tab until SetTabWnd gives it the window.
    void AddTab(CWnd* pTabWnd, LPCSTR lpszTabLabel, UINT uiImageId = static_cast<UINT>(-1), BOOL bDetachable = TRUE);
    // The tab's page window from now on, placed and shown as the tab's page is.
    BOOL SetTabWnd(int iTab, CWnd* pTabWnd);
    BOOL RemoveTab(int iTab, BOOL bRecalcLayout = TRUE);
    void RemoveAllTabs();

    int GetTabsNum() const;
    int GetVisibleTabsNum() const;
    CWnd* GetTabWnd(int iTab) const;
    int GetTabFromHwnd(HWND hWnd) const;
    int GetActiveTab() const;
    CWnd* GetActiveWnd() const;
    virtual BOOL SetActiveTab(int iTab);
    BOOL ShowTab(int iTab, BOOL bShow = TRUE, BOOL bRecalcLayout = TRUE, BOOL bActivate = FALSE);
    BOOL IsTabVisible(int iTab) const;
    BOOL SetTabLabel(int iTab, const CString& strLabel);
    BOOL GetTabLabel(int iTab, CString& strLabel) const;
    BOOL SetTabHicon(int iTab, HICON hIcon);
    void SetLocation(Location location);
    Location GetLocation() const { return m_location; }
    void ModifyTabStyle(Style style) { m_style = style; }
    Style GetTabStyle() const { return m_style; }
    void EnableActiveTabCloseButton(BOOL bEnable = TRUE) { m_bCloseButton = bEnable; }
    // Places the tab bar and the active page in the client area.
    virtual void RecalcLayout();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    struct Impl;
    void ShowActivePage();
    // The shown tab `step` tabs away from the active one, wrapping round; -1 when none is shown.
    int ShownTabFrom(int step) const;

    std::unique_ptr<Impl> m_impl;
    Style m_style = STYLE_3D;
    Location m_location = LOCATION_BOTTOM;
    BOOL m_bCloseButton = FALSE;
};
