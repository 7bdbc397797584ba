// The gallery's frame: a tool bar with a zoom combo on a button's slot and a drop-down Open
// button, a status bar with a progress bar in a pane, and a splitter whose right pane is a
// tab window of two more views.
#pragma once

#include "afxwin/controls/CComboBox.h"
#include "afxwin/controls/CProgressCtrl.h"
#include "afxwin/docview/CFrameWnd.h"
#include "afxwin/docview/CMFCTabCtrl.h"
#include "afxwin/docview/CSplitterWnd.h"
#include "afxwin/docview/CStatusBar.h"
#include "afxwin/docview/CToolBar.h"

class GalleryForm;
class GalleryView;

class GalleryFrame : public CFrameWnd {
    DECLARE_DYNCREATE(GalleryFrame)
public:
    CToolBar toolBar;
    CStatusBar statusBar;
    CComboBox zoom;
    CProgressCtrl progress;
    CSplitterWnd splitter;
    CMFCTabCtrl tabs;
    GalleryView* tabViews[2] = {nullptr, nullptr};
    GalleryForm* form = nullptr;
    UINT droppedDownCommand = 0;

    // Zoom slot and progress pane.
    static constexpr int kZoomIndex = 8;
    static constexpr int kZoomWidth = 80;
    static constexpr int kProgressPane = 1;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnToolBarDropDown(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnUpdateCount(CCmdUI* pCmdUI);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void PlaceProgress();
};
