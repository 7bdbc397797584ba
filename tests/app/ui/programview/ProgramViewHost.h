// What hosts the program view outside the program, for the tests and the benchmarks: the frame
// that stands for the program frame, and the view answering for the tab strip where it has none.
#pragma once

#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDODrawInputTableItem.h"
#include "app/ui/programview/CVARDOManagerView.h"

namespace programviewtest {

// The document with the members that tests connect to the server and the device set.
class FixtureDoc : public CVARDOManagerDoc {
public:
    using CVARDOManagerDoc::m_bConnected;
    using CVARDOManagerDoc::m_lookup;
    using CVARDOManagerDoc::m_pConnection;
    using CVARDOManagerDoc::m_pMainFrame;
    using CVARDOManagerDoc::m_pVardo;
    using CVARDOManagerDoc::m_pView;
    using CVARDOManagerDoc::m_pWorkSpace;
};


// The main frame's place with only a frame window's creation and client: the layout of the
// real one and its client panes are the main frame's work, not the view's.
class HostFrame : public CMainFrame {
protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    DECLARE_MESSAGE_MAP()
};

// The program view. The tests host it with the program tool bar's tab strip, and the strip's
// answers hold; the benchmark hosts it without one, and the view then answers as if the tab
// `activeTab` were active.
class SheetView : public CVARDOManagerView {
public:
    int GetActiveFolderTabItem() override;
    CString GetActiveFolderTabItemPosition() override;
    using CVARDOManagerView::m_crGrid;
    using CVARDOManagerView::m_imageEntries;
    using CVARDOManagerView::m_imageVE24Entries;
    using CVARDOManagerView::m_infoEntries;
    using CVARDOManagerView::m_infoVE24Entries;
    using CVARDOManagerView::m_pPrograms;
    using CVARDOManagerView::m_rcCells;
    int activeTab = 0;
};

// A box of the program `program` on cell `cell` as the sheet's rebuild makes it, added to the
// document; its table ID is unique per program and cell.
CVARDODrawInputTableItem* AddEntryBox(CVARDOManagerDoc& doc, SheetView& view, int cell, int program, BOOL active,
                                      BOOL flash);

} // namespace programviewtest
