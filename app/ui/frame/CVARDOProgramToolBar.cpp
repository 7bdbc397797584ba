/*
 * Puts the folder tab strip into the place of one tool bar button and connects it to the program
 * view. The constructor looks up the application and its document; CreateFolderTabCtrl makes the
 * strip, finds the view through the document and hands it the strip. The button's index and id are
 * kept, so that ResizeFolderTabCtrl can size the placeholder and the strip together.
 */
#include "app/ui/frame/CVARDOProgramToolBar.h"

#include "app/ui/framework/IVARDOProgramView.h"
#include "app/ui/framework/LoggedSteps.h"
#include "app/ui/framework/IVARDOApplication.h"
#include "app/core/Guard.h"
#include "app/document/CVARDOManagerDoc.h"
#include "app/ui/Resource.h"
#include "afxwin/window/Cursors.h"

CVARDOProgramToolBar::CVARDOProgramToolBar() {
    Initialize();
}

BOOL CVARDOProgramToolBar::Initialize() {
    return vardo::Guarded("CVARDOProgramToolBar::Initialize", FALSE, [&]() -> BOOL {
        // The document is looked up through m_pApp, so the order counts; without an application
        // the second step is skipped.
        return vardo::Kept(m_pApp, IVARDOApplication::Running(), "CVARDOProgramToolBar::Initialize",
                           "Failed to get main application") &&
               vardo::Kept(m_pDocument, CVARDOManagerDoc::Of(m_pApp), "CVARDOProgramToolBar::Initialize",
                           "Failed to get main document");
    });
}

BOOL CVARDOProgramToolBar::CreateFolderTabCtrl(int nIndex, UINT nID) {
    return vardo::Guarded("CVARDOProgramToolBar::CreateFolderTabCtrl", FALSE, [&]() -> BOOL {
        SetButtonInfo(nIndex, nID, TBBS_SEPARATOR, kPlaceholderWidth);
        // Created with no size; the strip gets its real one from ResizeFolderTabCtrl.
        if (!m_folderTab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_VARDO_FOLDER_TAB,
                                CVARDOFolderTabCtrl::kScrollButtons))
            return FALSE;
        m_folderTab.ShowWindow(SW_SHOW);
        m_bCreated = TRUE;
        m_folderTab.SetFonts(GetFont(), GetFont());
        m_folderTab.SetDragCursors(LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_VARDO_TAB_DRAG_MOVE)),
                                   LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_VARDO_TAB_DRAG_COPY)));
        if (m_pView == nullptr) {
            // A second try, for a bar constructed before the document was available.
            if (m_pDocument == nullptr)
                Initialize();
            if (!vardo::Kept(m_pView, CVARDOManagerView::OfDocument(m_pDocument),
                             "CVARDOProgramToolBar::CreateFolderTabCtrl", "Failed to get main view"))
                return FALSE;
        }
        // m_pView came from this document, whose interface accessor gives the same view.
        m_pDocument->GetProgramView()->SetFolderTabCtrl(&m_folderTab);
        m_nPlaceholderIndex = nIndex;
        m_nPlaceholderId = nID;
        return m_bCreated;
    });
}

BOOL CVARDOProgramToolBar::ResizeFolderTabCtrl(int nWidth) {
    return vardo::Guarded("CVARDOProgramToolBar::ResizeFolderTabCtrl", FALSE, [&]() -> BOOL {
        if (!::IsWindow(m_folderTab.m_hWnd))
            return FALSE;
        // A client width of 900 leaves 840 for the strip and its placeholder.
        const int width = nWidth - kWidthMargin;
        SetButtonInfo(m_nPlaceholderIndex, m_nPlaceholderId, TBBS_SEPARATOR, width);
        CRect rect;
        m_folderTab.GetWindowRect(&rect);
        // MoveWindow takes the parent's coordinates, so the strip's screen position is converted;
        // its left and top stay as they are.
        ScreenToClient(&rect);
        m_folderTab.MoveWindow(rect.left, rect.top, width, kTabHeight);
        Invalidate();
        return TRUE;
    });
}
