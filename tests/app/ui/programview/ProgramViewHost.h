// What hosts the program view outside the program, for the tests and the benchmarks: the frame
// that stands for the program frame, and the view answering for the tab strip where it has none.
#pragma once

#include "afxwin/docview/CWinApp.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/frame/CVARDOMainToolBar.h"
#include "app/ui/frame/CVARDOProgramFrameWnd.h"
#include "app/ui/frame/CVARDOProgramToolBar.h"
#include "app/document/CVARDODrawInputTableItem.h"
#include "app/ui/programview/CVARDOManagerView.h"

namespace programviewtest {

// The document with the members that tests connect to the server and the device set.
class FixtureDoc : public CVARDOManagerDoc {
public:
    using CVARDOManagerDoc::m_bConnected;
    using CVARDOManagerDoc::m_lookup;
    using CVARDOManagerDoc::m_nLinkPort;
    using CVARDOManagerDoc::m_pConnection;
    using CVARDOManagerDoc::m_pMainFrame;
    using CVARDOManagerDoc::m_pSession;
    using CVARDOManagerDoc::m_pVardo;
    using CVARDOManagerDoc::m_pView;
    using CVARDOManagerDoc::m_pWorkSpace;
    using CVARDOManagerDoc::m_strLinkAddress;
};

// The main frame's place with only a frame window's creation and client: the layout of the
// real one and its client panes are the main frame's work, not the view's. It is the
// application's main frame while it exists, and the program frame in its client is its
// programs frame.
class HostFrame : public CMainFrame {
public:
    using CMainFrame::m_pView;
    CVARDOProgramFrameWnd* GetProgramsFrame() override { return programsFrame; }
    CVARDOProgramFrameWnd* programsFrame = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    DECLARE_MESSAGE_MAP()
};

// The program view. The tests host it with the program tool bar's tab strip, and the strip's
// answers hold; the benchmark hosts it without one, and the view then answers as if the tab
// `activeTab` were active.
class SheetView : public CVARDOManagerView {
    DECLARE_DYNCREATE(SheetView)
public:
    int GetActiveFolderTabItem() override;
    CString GetActiveFolderTabItemPosition() override;
    // The clones of whole collections fail from the `clonesLeft`-th on when it is not negative.
    CVARDOWorkTableCollection* GetProgramCollectionClone(CVARDOWorkTableCollection* source) override;
    int clonesLeft = -1;
    using CVARDOManagerView::ContextMenuAt;
    using CVARDOManagerView::m_bActive;
    using CVARDOManagerView::m_crGrid;
    using CVARDOManagerView::m_imageEntries;
    using CVARDOManagerView::m_imageVE24Entries;
    using CVARDOManagerView::m_infoEntries;
    using CVARDOManagerView::m_infoVE24Entries;
    using CVARDOManagerView::m_pPrograms;
    using CVARDOManagerView::m_rcCells;
    using CVARDOManagerView::m_strClipboardId;
    using CVARDOManagerView::ShowDeviceProgramsAgain;
    int activeTab = 0;
};

// The program frame making the tests' kind of program view.
class SheetFrame : public CVARDOProgramFrameWnd {
protected:
    CRuntimeClass* ProgramViewClass() const override { return RUNTIME_CLASS(SheetView); }
};

// The windows around the view as the program shows them: the host frame with the main tool bar
// and its zoom box at the top and, as its client, the program frame with the entry tool bars at
// the top, the view and the program tool bar with its folder tab strip at the bottom. Without a
// tab strip the view is the host frame's client itself. The frames and the view delete
// themselves with their windows.
class ViewHost {
public:
    // Makes them with a view client area of `client` pixels under `app` with `doc`, and runs the
    // view's initial update; false when a window could not be made. The profile is read then.
    // `made` is the frame to host in, when the caller makes its own kind.
    bool Open(CWinApp& app, CVARDOManagerDoc& doc, CSize client, bool withTabStrip, HostFrame* made = nullptr);
    // Destroys the windows the last Open made; the application's main window is cleared.
    void Close(CWinApp& app);
    CVARDOProgramToolBar& ProgramToolBar() { return programFrame->GetProgramToolBar(); }

    HostFrame* frame = nullptr;
    SheetFrame* programFrame = nullptr;
    SheetView* view = nullptr;
    CVARDOMainToolBar mainToolBar;

private:
    // Grows the frame until the view's client area has the asked size.
    void FitClient(CSize client);
};

// A box of the program `program` on cell `cell` as the sheet's rebuild makes it, added to the
// document; its table ID is unique per program and cell.
CVARDODrawInputTableItem* AddEntryBox(CVARDOManagerDoc& doc, SheetView& view, int cell, int program, BOOL active,
                                      BOOL flash);

} // namespace programviewtest
