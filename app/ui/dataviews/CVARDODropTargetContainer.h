// The drop target of the program view and of the chart view. Items dragged from the workspace
// pane's trees arrive as plain text: a device identifier from the network tree, a data object
// identifier from the data tree. The target asks its view whether it takes the text, offers the
// link effect over the view's drop area while it does, and hands the text over on the drop.
#pragma once

#include "afxwin/gdi/GdiTypes.h"
#include "afxwin/ole/COleDropTarget.h"

class IVARDOViewsFrame;
class IVARDOApplication;
class IVARDOProgramView;

class CVARDODropTargetContainer : public COleDropTarget {
public:
    static constexpr int kNetworkTree = 0;
    static constexpr int kDataTree = 1;

    CVARDODropTargetContainer();

    // Clears the accepted flag and takes the application and its main frame; FALSE (logged)
    // without either.
    BOOL Initialize();
    // The program view makes itself the owner; the chart view's target has none.
    void SetManagerView(IVARDOProgramView* pView) { m_pManagerView = pView; }

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

    // Where a drop is possible, in the owner view's client coordinates; the view keeps it.
    CRect m_rectDrop;

protected:
    // The CF_TEXT the data object offers (the last such format wins); empty without one.
    static CString ReadDraggedText(COleDataObject* pDataObject);

    int m_nDragSource = -1;
    CString m_strDragText;
    BOOL m_bAccepted = FALSE;
    IVARDOApplication* m_pApp = nullptr;
    IVARDOProgramView* m_pManagerView = nullptr;
    IVARDOViewsFrame* m_pMainFrame = nullptr;
};
