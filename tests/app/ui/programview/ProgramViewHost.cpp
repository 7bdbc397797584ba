/*
 * Builds the windows around a program view and takes them down again. Open makes the host frame
 * and main tool bar, then either a program frame that brings its own view or a bare view, sizes
 * the result and runs the initial update. Close destroys the windows and clears the pointers, so
 * Open can follow again. AddEntryBox places boxes on the sheet and needs a view that is already
 * open.
 */
#include "ProgramViewHost.h"

#include "afx/AfxResource.h"
#include "afxwin/docview/DocViewCodes.h"
#include "afxwin/window/PeekMessage.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/shell/CVARDOManagerApp.h"
#include "app/ui/Resource.h"

namespace programviewtest {

// OnCreate is reached through this map; messages without an entry here go on to the map of
// CMainFrame.
BEGIN_MESSAGE_MAP(HostFrame, CMainFrame)
ON_WM_CREATE()
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(SheetView, CVARDOManagerView)

int HostFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Registered before the base call, so code that runs during creation already finds this frame.
    if (CVARDOManagerApp* app = CVARDOManagerApp::Running())
        app->SetMainFrame(this);
    return CFrameWnd::OnCreate(lpCreateStruct);
}


BOOL HostFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
    return CFrameWnd::OnCreateClient(lpcs, pContext);
}

int SheetView::GetActiveFolderTabItem() {
    return m_pFolderTab != nullptr ? CVARDOManagerView::GetActiveFolderTabItem() : activeTab;
}

CString SheetView::GetActiveFolderTabItemPosition() {
    if (m_pFolderTab != nullptr)
        return CVARDOManagerView::GetActiveFolderTabItemPosition();
    CString position;
    // Tabs count from 0 and positions from 1: tab 0 gives "1".
    position.Format("%i", activeTab + 1);
    return position;
}

CVARDOWorkTableCollection* SheetView::GetProgramCollectionClone(CVARDOWorkTableCollection* source) {
    // With 2, two calls clone and count down to 0, then each later call returns null; a negative
    // value never counts down.
    if (clonesLeft == 0)
        return nullptr;
    if (clonesLeft > 0)
        --clonesLeft;
    return CVARDOManagerView::GetProgramCollectionClone(source);
}

bool ViewHost::Open(CWinApp& app, CVARDOManagerDoc& doc, CSize client, bool withTabStrip, HostFrame* made) {
    frame = made != nullptr ? made : new HostFrame;
    if (!frame->Create(nullptr, "Programme", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1, 1)))
        return false;
    app.m_pMainWnd = frame;
    if (!mainToolBar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
        !mainToolBar.LoadToolBar(IDR_MAINFRAME) ||
        !mainToolBar.CreateComboBox(mainToolBar.GetZoomComboBox(), 19, ID_VARDO_ZOOM, 50, 200))
        return false;
    if (withTabStrip) {
        // The program frame as the layout makes it: a page window from its class.
        programFrame = new SheetFrame;
        // Called through CWnd to get the Create that takes a parent and a child ID, unlike the
        // frame's call above.
        CWnd* page = programFrame;
        if (!page->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, client.cx, client.cy), frame,
                          AFX_IDW_PANE_FIRST, nullptr)) {
            programFrame = nullptr;
            return false;
        }
        frame->programsFrame = programFrame;
        // Null when the program frame holds no view or one of another class.
        view = dynamic_cast<SheetView*>(programFrame->GetView());
        if (view == nullptr)
            return false;
    } else {
        view = new SheetView;
        // Only this branch attaches the document itself, and does so before the window is created.
        doc.AddView(view);
        if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, client.cx, client.cy), frame,
                          AFX_IDW_PANE_FIRST))
            return false;
    }
    frame->SetActiveView(view);
    frame->ShowWindow(SW_SHOW);
    // The size is settled first, so the initial update works with the final client area.
    FitClient(client);
    view->OnInitialUpdate();
    view->UpdateWindow();
    return true;
}

void ViewHost::FitClient(CSize client) {
    // Each round adds the missing pixels to the outer size: asked for 600 with 560 there, an outer
    // width of 580 becomes 620. A new size can change the layout of the bars, hence the repeats;
    // the result is not checked.
    for (int round = 0; round < 3; ++round) {
        frame->RecalcLayout();
        CRect now;
        view->GetClientRect(&now);
        CRect outer;
        frame->GetWindowRect(&outer);
        frame->SetWindowPos(nullptr, 0, 0, outer.Width() + client.cx - now.Width(),
                            outer.Height() + client.cy - now.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }
    frame->RecalcLayout();
}

void ViewHost::Close(CWinApp& app) {
    // The main frame's destruction takes its children out of it rather than along.
    if (programFrame != nullptr)
        programFrame->DestroyWindow();
    if (frame != nullptr)
        frame->DestroyWindow();
    // The objects delete themselves with their windows, so these pointers must not outlive them; a
    // second Close then skips both frames.
    frame = nullptr;
    programFrame = nullptr;
    view = nullptr;
    app.m_pMainWnd = nullptr;
    if (CVARDOManagerApp* running = CVARDOManagerApp::Running())
        running->SetMainFrame(nullptr);
    // The main window's end posts the program's quit; the next test's pumps are not to meet it.
    MSG quit{};
    while (::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

CVARDODrawInputTableItem* AddEntryBox(CVARDOManagerDoc& doc, SheetView& view, int cell, int program, BOOL active,
                                      BOOL flash) {
    view.CalculateTableItem();
    auto* box = new CVARDODrawInputTableItem(view.GetCellRect(cell), "DEF_UNDEFINED");
    box->SetDocument(&doc);
    box->SetView(&view);
    box->SetCellNumber(cell);
    box->SetPositionZoom(view.m_nZoom);
    box->SetColumn(cell % 8);
    box->SetRow(cell / 8);
    box->SetProgramIndex(program);
    box->SetObjectType("TYPE_INPUT");
    box->SetDrawKind(CVARDODrawRect::kInput);
    box->SetActive(active);
    box->SetFlash(flash);
    CString tableId;
    // Program 1, cell 16 gives "1017". IDs of different programs stay apart as long as cells are
    // below 1000.
    tableId.Format("%i", 1000 * program + cell + 1);
    box->SetTableId(tableId);
    doc.Add(box);
    return box;
}

} // namespace programviewtest
