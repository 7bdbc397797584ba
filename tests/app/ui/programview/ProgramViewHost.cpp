#include "ProgramViewHost.h"

#include "app/document/CVARDOManagerDoc.h"

namespace programviewtest {

BEGIN_MESSAGE_MAP(HostFrame, CMainFrame)
ON_WM_CREATE()
END_MESSAGE_MAP()

int HostFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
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
    position.Format("%i", activeTab + 1);
    return position;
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
    tableId.Format("%i", 1000 * program + cell + 1);
    box->SetTableId(tableId);
    doc.Add(box);
    return box;
}

} // namespace programviewtest
