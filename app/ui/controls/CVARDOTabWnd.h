// The tab window of every pane: its own list of tab items, one per page; pages made from a
// class or taken from a splitter; activation with a frame update that makes the shown page's
// view the frame's active view; show, enable and caption by index. A tab window may leave the
// windows of its later pages to the first time they are shown or asked for.
#pragma once

#include "afx/CString.h"
#include "afx/CPtrList.h"
#include "afx/CTypedPtrList.h"
#include "afxwin/docview/CCreateContext.h"
#include "afxwin/docview/CMFCTabCtrl.h"

#include <optional>

class CFrameWnd;
class CSplitterWnd;
class CVARDOTabItem;

class CVARDOTabWnd : public CMFCTabCtrl {
    DECLARE_DYNCREATE(CVARDOTabWnd)
public:
    CVARDOTabWnd();
    ~CVARDOTabWnd() override;

    // The generic creation (a splitter cell or a page made from the class) keeps the style,
    // the tab position and the close button set at construction.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, LPVOID lpParam = nullptr) override;
    virtual BOOL Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL SetActivePane(int nIndex, BOOL bFrameUpdate);
    // A static splitter of rows × columns as a page.
    virtual CVARDOTabItem* CreatePane(LPCSTR lpszCaption, int nRows, int nCols, CSplitterWnd* pSplitter, HICON hIcon,
                                      UINT nID);
    // A page window made from the class.
    virtual CVARDOTabItem* CreatePane(LPCSTR lpszCaption, CRuntimeClass* pClass, CCreateContext* pContext, HICON hIcon);
    // Every activation by the tab control itself (a click, Ctrl+Tab) runs with a frame update.
    BOOL SetActiveTab(int iTab) override;

    CVARDOTabItem* addTab(CWnd* pWnd, LPCSTR lpszCaption, HICON hIcon);
    CVARDOTabItem* findTabItem(int nIndex) const;
    int GetTabIndex(CWnd* pWnd) const;
    // The page window while it lives; a page still waiting for its window has none.
    CWnd* GetTabWnd(int nIndex) const;
    // The page window, made now when the page still waits for it; null when there is none.
    CWnd* MakePage(int nIndex);
    int GetItemCount() const;
    int GetActiveTab() const;
    // The active tab, as the drop target asks it.
    virtual int GetActiveTabIndex();
    CString GetTabCaption(int nIndex) const;
    CString GetActiveTabLabel() const;
    void SetTabCaption(int nIndex, LPCSTR lpszText);
    BOOL ShowTabItem(int nIndex, BOOL bShow);
    void EnableTabItem(int nIndex, BOOL bEnable);
    BOOL IsTabEnabled(int nIndex) const;
    void SetTabsAtBottom(BOOL bBottom);
    BOOL RemoveAllItems(BOOL bKeepTabs);
    BOOL updateFrame(CFrameWnd* pFrame, CWnd* pWnd);
    // Whether the object deletes itself with its window.
    void SetAutoDelete(BOOL bAutoDelete) { m_bAutoDelete = bAutoDelete; }
    BOOL IsAutoDelete() const { return m_bAutoDelete; }

protected:
    void OnDestroy();
    LRESULT OnInitialUpdate(WPARAM wParam, LPARAM lParam);
    LRESULT OnMakePage(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override;
    // A tab window made from its class (a page, a splitter cell) has no other owner: it
    // deletes itself with its window, as views do.
    BOOL m_bAutoDelete = FALSE;
    // Pages after the first get their windows when first shown or asked for (MakePage).
    BOOL m_bLaterPagesWhenShown = FALSE;

    // The page window for CreatePane's class form; the class name begins the failure lines, and
    // a later page is enabled before it is hidden when asked.
    CVARDOTabItem* createClassPane(const char* className, LPCSTR lpszCaption, CRuntimeClass* pClass,
                                   CCreateContext* pContext, HICON hIcon, BOOL bEnableLater);

    // The window of a page made from its class, with the id and place of the page at `index`;
    // failures logged under `where`. A page that is not a window class deleting itself goes
    // when its window fails.
    BOOL createPageWindow(const CString& where, CWnd* page, int index, CCreateContext* pContext);

    CTypedPtrList<CPtrList, CVARDOTabItem*> m_items;
    // What the later pages are made with: the frame's context outlives none of its windows' creation.
    std::optional<CCreateContext> m_laterContext;
    // The frame's first update has reached this window: a page made afterwards gets its own.
    BOOL m_bInitialUpdateDone = FALSE;
    BOOL m_bTabsAtBottom = TRUE;
    // The active tab, kept beside the tab control's so that it holds before the window exists.
    int m_nActiveTab = -1;

    DECLARE_MESSAGE_MAP()
};
