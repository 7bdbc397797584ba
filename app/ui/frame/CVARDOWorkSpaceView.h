// The left pane's view: the tab window with the network, data and OPC server trees.
#pragma once

#include "app/ui/frame/CVARDOTabWnd.h"

#include "afxwin/docview/CView.h"

class CVARDOWorkSpaceView : public CView {
public:
    static constexpr int kNetworkTreeTab = 0;
    static constexpr int kDataTreeTab = 1;
    CVARDOWorkSpaceView() = default;

    // The tree tabs.
    virtual CVARDOTabWnd* GetTabWnd() { return &m_wndTab; }

protected:
    void OnDraw(CDC*) override {}

    CVARDOTabWnd m_wndTab;
};
