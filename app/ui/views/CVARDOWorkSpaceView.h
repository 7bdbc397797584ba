// The left pane's view: it holds the tab window of the three tree frames ("Netzwerk", "Daten",
// "OPC-Server"), keeps it filling the view and passes repaints on to it.
#pragma once

#include "app/ui/controls/CVARDOTabTree.h"

#include "afxwin/docview/CView.h"

class CVARDOWorkSpaceView : public CView {
    DECLARE_DYNCREATE(CVARDOWorkSpaceView)
public:
    static constexpr int kNetworkTreeTab = 0;
    static constexpr int kDataTreeTab = 1;
    static constexpr int kOpcServerTreeTab = 2;
    CVARDOWorkSpaceView() = default;

    // The tree tabs.
    virtual CVARDOTabWnd* GetTabWnd() { return &m_wndTab; }
    // WM_PAINT, then WM_SIZE, to the tab window; the program view's first update asks for it.
    BOOL UpdateTabTree();

protected:
    void OnDraw(CDC* pDC) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CVARDOTabTree m_wndTab;
};
