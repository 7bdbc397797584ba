/*
 * Builds the main window in two stages: OnCreateClient fills the client area with a splitter,
 * views and tabs, and OnCreate adds the tool bar and status bar with a control embedded in each.
 * The embedded controls are children of their bars, so their positions come from the bars' item
 * rectangles. The progress bar is placed again on each resize, and the count pane reads the
 * application's counter.
 */
#include "GalleryFrame.h"

#include "DocGalleryResource.h"
#include "GalleryApp.h"
#include "GalleryForm.h"
#include "GalleryView.h"
#include "afxwin/docview/CCreateContext.h"
#include "afxwin/window/CCmdUI.h"
#include "afxwin/window/CMenu.h"

IMPLEMENT_DYNCREATE(GalleryFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(GalleryFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_NOTIFY(TBN_DROPDOWN, AFX_IDW_TOOLBAR, OnToolBarDropDown)
ON_UPDATE_COMMAND_UI(ID_INDICATOR_COUNT, OnUpdateCount)
END_MESSAGE_MAP()

namespace {

// The second entry is the pane at kProgressPane, a separator without text of its own; the third
// gets its text from OnUpdateCount.
const UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_COUNT, ID_INDICATOR_CAPS};

} // namespace

int GalleryFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!toolBar.CreateEx(this, TBSTYLE_FLAT,
                          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                              CBRS_SIZE_DYNAMIC) ||
        !toolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    toolBar.SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    // The arrow drawn for this style sends TBN_DROPDOWN, which ends up in OnToolBarDropDown.
    toolBar.SetButtonStyle(toolBar.CommandToIndex(ID_FILE_OPEN), TBSTYLE_DROPDOWN);
    // The zoom box sits on the last button's slot.
    toolBar.SetButtonInfo(kZoomIndex, ID_ZOOM, TBBS_SEPARATOR, kZoomWidth);
    // The rectangle is read after the slot got its 80 pixel width, otherwise the combo would take
    // the old button's size.
    CRect slot;
    toolBar.GetItemRect(kZoomIndex, &slot);
    // A drop-down combo's height includes its opened list, hence 200 pixels rather than the
    // button's height.
    slot.bottom = slot.top + 200;
    if (!zoom.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, slot, &toolBar, IDC_ZOOM_COMBO))
        return -1;
    for (const char* level : {"50 %", "75 %", "100 %", "150 %"})
        zoom.AddString(level);
    // Index 2 is "100 %".
    zoom.SetCurSel(2);

    if (!statusBar.Create(this) || !statusBar.SetIndicators(kIndicators, 4))
        return -1;
    statusBar.SetPaneInfo(kProgressPane, ID_SEPARATOR, SBPS_NORMAL, 120);
    statusBar.SetTipText(kProgressPane, "Fortschritt");
    // Created empty, since PlaceProgress gives it its real rectangle once the bars are docked.
    if (!progress.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &statusBar, IDC_PROGRESS))
        return -1;
    progress.SetRange32(0, 100);
    progress.SetPos(40);
    EnableDocking(CBRS_ALIGN_ANY);
    toolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&toolBar);
    PlaceProgress();
    return 0;
}

// The progress bar covers its pane, wherever the bar's layout put the pane.
void GalleryFrame::PlaceProgress() {
    CRect pane;
    statusBar.GetItemRect(kProgressPane, &pane);
    progress.MoveWindow(&pane);
}

void GalleryFrame::OnSize(UINT nType, int cx, int cy) {
    CFrameWnd::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before OnCreate has made the progress bar. The base class runs first so
    // that the pane's rectangle is already the new one.
    if (progress.m_hWnd != nullptr)
        PlaceProgress();
}

// Left the document's main view, right a tab window with two more views of the document.
BOOL GalleryFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (!splitter.CreateStatic(this, 1, 2))
        return FALSE;
    if (!splitter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(220, 200), pContext))
        return FALSE;
    // The id computed for row 0, column 1 is what makes the splitter treat the tab window as that
    // pane.
    if (!tabs.Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 200, 200), &splitter, splitter.IdFromRowCol(0, 1)))
        return FALSE;
    const char* names[] = {"Karte A", "Karte B"};
    for (int i = 0; i < 2; ++i) {
        auto* view = static_cast<GalleryView*>(RUNTIME_CLASS(GalleryView)->CreateObject());
        view->name = names[i];
        // The views get ids 100 and 101, the form below 102, so siblings in the tab window stay
        // distinct.
        if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &tabs, 100 + i, pContext))
            return FALSE;
        tabs.AddTab(view, names[i]);
        tabViews[i] = view;
    }
    form = static_cast<GalleryForm*>(RUNTIME_CLASS(GalleryForm)->CreateObject());
    if (!form->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &tabs, 102, pContext))
        return FALSE;
    tabs.AddTab(form, "Formular");
    splitter.RecalcLayout();
    // Commands are routed through the active view, so the left pane receives them at first.
    SetActiveView(static_cast<CView*>(splitter.GetPane(0, 0)));
    return TRUE;
}

// The Open button's arrow offers a menu; its chosen command runs as if from the menu bar.
void GalleryFrame::OnToolBarDropDown(NMHDR* pNotifyStruct, LRESULT* pResult) {
    auto* notify = reinterpret_cast<NMTOOLBAR*>(pNotifyStruct);
    droppedDownCommand = static_cast<UINT>(notify->iItem);
    CMenu menu;
    if (menu.LoadMenu(IDR_RECENT_POPUP)) {
        CRect button;
        toolBar.GetItemRect(toolBar.CommandToIndex(droppedDownCommand), &button);
        // Item rectangles are in the bar's client coordinates, while the pop-up menu expects
        // screen coordinates.
        toolBar.ClientToScreen(&button);
        const UINT chosen = static_cast<UINT>(
            menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, button.left, button.bottom, this));
        // With TPM_RETURNCMD the menu only returns the id, so the command is sent here; 0 means
        // the menu was dismissed.
        if (chosen != 0)
            SendMessage(WM_COMMAND, chosen, 0);
    }
    *pResult = 0;
}

void GalleryFrame::OnUpdateCount(CCmdUI* pCmdUI) {
    CString text;
    text.Format("Befehle: %d", GalleryTheApp()->commandCount);
    pCmdUI->SetText(text);
    pCmdUI->Enable(TRUE);
}
