// A status bar that reserves panes by id for child windows: hosted controls or placeholders.
// The panes follow the message pane in the order of the child map (the class library's hash
// map), and each child window lies on its pane.
#pragma once

#include "afx/CMap.h"
#include "afxwin/docview/CStatusBar.h"

class CVARDOStatusBarChildWnd;

class CVARDOStatusBar : public CStatusBar {
    DECLARE_DYNAMIC(CVARDOStatusBar)
public:
    CVARDOStatusBar();
    ~CVARDOStatusBar() override;

    // FALSE when the pane id is taken already.
    BOOL AddChildWindow(UINT nPaneID, int nWidth);
    // The control named by its class identifier ("{...}") or program id, in the pane; FALSE when
    // the pane id is taken or the control cannot be created.
    BOOL AddChildControl(LPCSTR lpszControlName, UINT nPaneID, int nWidth, DWORD dwStyle);
    BOOL RemoveChildWindow(UINT nPaneID);
    CVARDOStatusBarChildWnd* GetChildWindow(UINT nPaneID) const;
    // One pane for the message line and one for each child, in map order.
    BOOL UpdateIndicators();

protected:
    BOOL _ResizeChildWindows();

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CMap<UINT, UINT, CVARDOStatusBarChildWnd*, CVARDOStatusBarChildWnd*> m_childMap;

private:
    void DeleteChildWindows();
};
