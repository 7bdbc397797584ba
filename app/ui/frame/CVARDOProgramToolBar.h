// The tool bar at the bottom of the program frame: its first button's place holds the folder tab
// strip with one tab per program, the other buttons open the programs' properties and the find.
#pragma once

#include "afxwin/docview/CToolBar.h"
#include "app/ui/controls/CVARDOFolderTabCtrl.h"

class IVARDOApplication;
class CVARDOManagerDoc;
class CVARDOManagerView;

class CVARDOProgramToolBar : public CToolBar {
public:
    static constexpr int kPlaceholderWidth = 820;
    static constexpr int kTabHeight = 20;
    static constexpr int kWidthMargin = 60;

    CVARDOProgramToolBar();

    BOOL Initialize();
    // Button `nIndex` becomes a separator carrying `nID` with the tab strip over it, handed to
    // the program view.
    BOOL CreateFolderTabCtrl(int nIndex, UINT nID);
    // The strip and its place become `nWidth` minus the margin wide; FALSE without the strip.
    BOOL ResizeFolderTabCtrl(int nWidth);

    CVARDOFolderTabCtrl& GetFolderTabCtrl() { return m_folderTab; }

private:
    CVARDOFolderTabCtrl m_folderTab;
    int m_nPlaceholderIndex = 0;
    UINT m_nPlaceholderId = 0;
    BOOL m_bCreated = FALSE;
    IVARDOApplication* m_pApp = nullptr;
    CVARDOManagerDoc* m_pDocument = nullptr;
    CVARDOManagerView* m_pView = nullptr;
};
