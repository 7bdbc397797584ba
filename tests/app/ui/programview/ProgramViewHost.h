// What hosts the program view outside the program, for the tests and the benchmarks: the frame
// that stands for the main frame, and the view answering for the tab strip while it has none.
#pragma once

#include "app/ui/frame/CMainFrame.h"
#include "app/ui/programview/CVARDODrawInputTableItem.h"
#include "app/ui/programview/CVARDOManagerView.h"

namespace programviewtest {

// The main frame's place with only a frame window's creation: the layout of the real one is
// the main frame's work, not the view's.
class HostFrame : public CMainFrame {
protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};

// The program view. Until the program tool bar with its tab strip hosts it, the view answers
// for the strip as if the tab `activeTab` were active; with a strip the view's own answers hold.
class SheetView : public CVARDOManagerView {
public:
    int GetActiveFolderTabItem() override;
    CString GetActiveFolderTabItemPosition() override;
    using CVARDOManagerView::m_crGrid;
    using CVARDOManagerView::m_pPrograms;
    using CVARDOManagerView::m_rcCells;
    int activeTab = 0;
};

// A box of the program `program` on cell `cell` as the sheet's rebuild makes it, added to the
// document; its table ID is unique per program and cell.
CVARDODrawInputTableItem* AddEntryBox(CVARDOManagerDoc& doc, SheetView& view, int cell, int program, BOOL active,
                                      BOOL flash);

} // namespace programviewtest
